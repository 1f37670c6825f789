/*
 * Turns the program's first argument into a StartupRequest: a known switch sets its flag, and
 * otherwise the argument becomes the project path only when fileExists accepts it.
 */
#include "core/document/command_line.h"

#include "core/support/text.h"

namespace qv {

StartupRequest ParseFirstArgument(const std::string& firstArgument,
                                  const std::function<bool(const std::string&)>& fileExists) {
    StartupRequest request;
    // An empty argument gives the default request: no switch and a new menu.
    if (firstArgument.empty()) return request;
    request.templatesMode = firstArgument == "/TemplatesMode";
    request.langExport = firstArgument == "/LangExport";
    request.debug = EqualsNoCase(firstArgument, "/debug");
    if (!request.templatesMode && !request.langExport && !request.debug && fileExists(firstArgument))
        request.projectPath = firstArgument;
    return request;
}

}  // namespace qv
