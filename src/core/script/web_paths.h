#pragma once
// Small conversions between local paths, file addresses and web folders.
#include <string>
#include <string_view>

namespace qv {

// The web-folder form of a path setting: "\" becomes "/" and a "/" is
// appended when missing; an empty text stays empty ("img\icons" -> "img/icons/").
std::string WebFolder(std::string_view text);

// A local path as a file address: "\" becomes "/", with barForColon the first
// ":" becomes "|", one leading "/" of a POSIX path is dropped, and "file:///"
// goes in front ("C:\Prog\res\" -> "file:///C|/Prog/res/").
std::string FileUrl(std::string_view path, bool barForColon);

// A local folder proposed for a web path: rootFolder followed by webPath,
// lexically normalized, when webPath is a single folder name (or "." / "..");
// otherwise rootFolder itself. Both texts use "/" here; either empty gives "".
std::string SuggestFolder(std::string_view rootFolder, std::string_view webPath);

}  // namespace qv
