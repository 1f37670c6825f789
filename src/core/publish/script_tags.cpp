#include "core/publish/script_tags.h"

#include "core/script/web_paths.h"
#include "core/support/text.h"

namespace qv {

static std::string SourceTag(const std::string& source) {
    std::string open = kOpeningScriptTag;
    open.pop_back();  // the final ">"
    return open + " src=\"" + source + "\">" + kClosingScriptTag;
}

std::string ScriptTag(std::string_view scriptPath) {
    return SourceTag(WebFolder(scriptPath) + kRuntimeFileName);
}

std::string IncludeTag(std::string_view includeFile, bool useScriptPath, std::string_view scriptPath) {
    std::string source;
    if (useScriptPath && !scriptPath.empty()) {
        source = std::string(scriptPath);
        if (source.back() != '/') source += '/';
    }
    return SourceTag(source + FileNamePart(includeFile));
}

std::string BodyCode(const std::vector<std::string>& script) {
    return kOpeningScriptTag + JoinLinesCrLf(script) + kClosingScriptTag + "\r\n";
}

std::string CopyCodeBody(const std::vector<std::string>& script) {
    return std::string(kOpeningScriptTag) + "\r\n" + JoinLinesCrLf(script) + kClosingScriptTag;
}

std::string IncludeFileText(const std::vector<std::string>& script) { return JoinLinesCrLf(script); }

}  // namespace qv
