#pragma once
// The HTML pieces that put a menu into a web page.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr const char* kOpeningScriptTag = "<script type=\"text/javascript\" language=\"JavaScript1.2\">";
inline constexpr const char* kClosingScriptTag = "</script>";
inline constexpr const char* kRuntimeFileName = "menu.js";

// The tag that loads the run-time where it stands, before anything after it
// is parsed: source WebFolder(scriptPath) + "menu.js". The preview loads it
// so, and so did published pages of earlier versions.
std::string ScriptTag(std::string_view scriptPath);

// The same tag with defer, as published pages load the run-time: the page is
// drawn without waiting for it. Should the file fail to load, the page's
// plain lists of links unfold again (see kRunTimeHook).
std::string DeferredScriptTag(std::string_view scriptPath);

// The script that goes before the deferred tag: until menu.js runs, the data
// script's calls (BuildLayer ... HideDiv, and the marker _) wait in a queue
// that menu.js works through (name, arguments and, for BuildLayer, the script
// that made the call, which tells whose list the menu takes over; one after
// another), and the plain lists of links fold at once (the root element gets
// the class "qvjs"), so the page never shows them unfolded. It does nothing
// once menu.js has loaded (window.QuorvaneMenu is its namespace then).
inline constexpr const char* kRunTimeHook =
    "<script>window.QuorvaneMenu||function(w,d,q,m){d.documentElement.classList.add(\"qvjs\");w._=w._||m;"
    "w.QuorvaneMenu={queue:q,mark:m};[\"BuildLayer\",\"SwapDiv\",\"FreeLayer\",\"InitDiv\",\"HideDiv\"]"
    ".forEach(function(n){w[n]=function(){q.push(n,arguments,n==\"BuildLayer\"&&d.currentScript)}})}"
    "(window,document,[],{})</script>";

// What a published page has in its head: kRunTimeHook, lineBreak, DeferredScriptTag.
std::string HeadCode(std::string_view scriptPath, std::string_view lineBreak);

// True when the page loads the run-time from this folder with a tag of either
// kind (ScriptTag or DeferredScriptTag).
bool LoadsRunTime(std::string_view page, std::string_view scriptPath);

// The tag that loads an include file, with defer: its file name, preceded by
// scriptPath (with a "/" appended when missing, backslashes kept) when
// useScriptPath is set and scriptPath is not empty. Its calls wait for the
// run-time as the inline data script's do.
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
