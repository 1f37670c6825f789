#include "core/publish/script_tags.h"

#include "core/script/web_paths.h"
#include "core/support/text.h"

namespace qv {

// The address goes inside a quoted attribute of the user's page: a quote or an
// angle bracket from a hand-edited path would end the attribute or the tag, so
// they are written percent-encoded, which means the same in an address.
static std::string AttributeSafeAddress(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    for (char c : source) {
        if (c == '"') out += "%22";
        else if (c == '<') out += "%3C";
        else if (c == '>') out += "%3E";
        else out += c;
    }
    return out;
}

// The opening tag with src and the attributes that follow it, and the closing tag.
static std::string SourceTag(const std::string& source, std::string_view attributes = {}) {
    std::string open = kOpeningScriptTag;
    open.pop_back();  // the final ">"
    return open + " src=\"" + AttributeSafeAddress(source) + "\"" + std::string(attributes) + ">" + kClosingScriptTag;
}

// The hook's class comes off again when the run-time cannot be loaded, so the
// plain lists of links show.
constexpr std::string_view kDeferred = " defer onerror=\"document.documentElement.classList.remove('qvjs')\"";

std::string ScriptTag(std::string_view scriptPath) {
    return SourceTag(WebFolder(scriptPath) + kRuntimeFileName);
}

std::string DeferredScriptTag(std::string_view scriptPath) {
    return SourceTag(WebFolder(scriptPath) + kRuntimeFileName, kDeferred);
}

std::string HeadCode(std::string_view scriptPath, std::string_view lineBreak) {
    return kRunTimeHook + std::string(lineBreak) + DeferredScriptTag(scriptPath);
}

bool LoadsRunTime(std::string_view page, std::string_view scriptPath) {
    return page.find(ScriptTag(scriptPath)) != std::string_view::npos ||
           page.find(DeferredScriptTag(scriptPath)) != std::string_view::npos;
}

std::string IncludeTag(std::string_view includeFile, bool useScriptPath, std::string_view scriptPath) {
    std::string source;
    if (useScriptPath && !scriptPath.empty()) {
        source = std::string(scriptPath);
        if (source.back() != '/') source += '/';
    }
    return SourceTag(source + EncodeUrlPath(FileNamePart(includeFile)), " defer");
}

std::string BodyCode(const std::vector<std::string>& script, const std::string& markup) {
    return markup + kOpeningScriptTag + JoinLinesCrLf(script) + kClosingScriptTag + "\r\n";
}

std::string CopyCodeBody(const std::vector<std::string>& script, const std::string& markup) {
    return markup + kOpeningScriptTag + "\r\n" + JoinLinesCrLf(script) + kClosingScriptTag;
}

std::string IncludeFileText(const std::vector<std::string>& script) { return JoinLinesCrLf(script); }

}  // namespace qv
