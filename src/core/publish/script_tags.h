#pragma once
// The HTML pieces that put a menu into a web page.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kOpeningScriptTag = "<script type=\"text/javascript\" language=\"JavaScript1.2\">";
inline constexpr const char* kClosingScriptTag = "</script>";
inline constexpr const char* kRuntimeFileName = "menu.js";

// The head tag that loads the run-time: source WebFolder(scriptPath) + "menu.js".
std::string ScriptTag(std::string_view scriptPath);

// The tag that loads an include file: its file name, preceded by scriptPath
// (with a "/" appended when missing, backslashes kept) when useScriptPath is
// set and scriptPath is not empty.
std::string IncludeTag(std::string_view includeFile, bool useScriptPath, std::string_view scriptPath);

// The menu's markup (NavMarkup, may be empty), then the opening tag, the
// script lines each followed by CR LF, closing tag, CR LF: the first call
// shares the opening tag's line.
std::string BodyCode(const std::vector<std::string>& script, const std::string& markup = {});

// For copying: the markup, the opening tag on its own line, the script,
// closing tag without a final line break.
std::string CopyCodeBody(const std::vector<std::string>& script, const std::string& markup = {});

// The JavaScript include file: the script lines each followed by CR LF.
std::string IncludeFileText(const std::vector<std::string>& script);

}  // namespace qv
