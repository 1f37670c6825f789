#pragma once
// Small conversions between local paths, file addresses and web folders.
#include <string>
#include <string_view>

namespace qv {

// The web-folder form of a path setting: "\" becomes "/" and a "/" is
// appended when missing; an empty text stays empty ("img\icons" -> "img/icons/").
std::string WebFolder(std::string_view text);

// A file name or path as it goes into an address: the characters that would
// end or change the address or do not belong in one are percent-encoded (the
// blank, "#", "?", "%", "(", ")", "'", control characters and every byte of a
// non-ASCII character's UTF-8 form), everything else is kept, "/" and ":"
// included. With keepEscapes, a "%" followed by two hexadecimal digits is
// kept, for web paths the user typed already encoded ("my%20pics/").
// Every address the menu script, the preview and published pages build from
// a file's name goes through here.
std::string EncodeUrlPath(std::string_view text, bool keepEscapes = false);

// The reverse of EncodeUrlPath: every "%" and two hexadecimal digits become
// the byte they stand for ("c%20d%25e%3F.gif" -> "c d%e?.gif"). False, with
// nothing decoded, for a "%" not followed by two hexadecimal digits, or for
// the NUL byte, written or escaped, which no file name holds.
bool DecodeUrlPath(std::string_view text, std::string& decoded);

// A local path as a file address: "\" becomes "/", the path is encoded by
// EncodeUrlPath, with barForColon the first ":" becomes "|", one leading "/"
// of a POSIX path is dropped, and "file:///" goes in front
// ("C:\Prog\res\" -> "file:///C|/Prog/res/", "/srv/a#1.gif" -> "file:///srv/a%231.gif").
std::string FileUrl(std::string_view path, bool barForColon);

// A local path as the designer's embedded preview addresses it on its own
// site (core/preview/preview_site.h), where a file's address is its path:
// "\" becomes "/", a relative path counts from the root as it does in a file
// address, "." and ".." steps are resolved by the text alone (as a browser
// resolves them in an address), and "//" counts as "/". A final "/" stays.
// SitePath gives the path ("/srv/pics/../a#1.gif" -> "/srv/a#1.gif",
// "C:\Prog\res\" -> "/C:/Prog/res/"), SiteAddress the same encoded by
// EncodeUrlPath ("/srv/a%231.gif"), an address without scheme and host that
// a page on the site resolves to the file.
std::string SitePath(std::string_view path);
std::string SiteAddress(std::string_view path);

// A local folder proposed for a web path: rootFolder followed by webPath,
// lexically normalized, when webPath is a single folder name (or "." / "..");
// otherwise rootFolder itself. Both texts use "/" here; either empty gives "".
std::string SuggestFolder(std::string_view rootFolder, std::string_view webPath);

}  // namespace qv
