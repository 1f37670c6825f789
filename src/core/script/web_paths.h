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

// A local path as a file address: "\" becomes "/", the path is encoded by
// EncodeUrlPath, with barForColon the first ":" becomes "|", one leading "/"
// of a POSIX path is dropped, and "file:///" goes in front
// ("C:\Prog\res\" -> "file:///C|/Prog/res/", "/srv/a#1.gif" -> "file:///srv/a%231.gif").
std::string FileUrl(std::string_view path, bool barForColon);

// A local folder proposed for a web path: rootFolder followed by webPath,
// lexically normalized, when webPath is a single folder name (or "." / "..");
// otherwise rootFolder itself. Both texts use "/" here; either empty gives "".
std::string SuggestFolder(std::string_view rootFolder, std::string_view webPath);

}  // namespace qv
