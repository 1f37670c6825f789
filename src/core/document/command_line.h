#pragma once
// What the first command-line argument asks for. Only the first argument is
// looked at; it is either an existing project file or one switch.
#include <functional>
#include <string>

namespace qv {

struct StartupRequest {
    std::string projectPath;     // an existing file to open; "" for a new menu
    bool templatesMode = false;  // "/TemplatesMode", exact letter case
    bool langExport = false;     // "/LangExport", exact letter case
    bool debug = false;          // "/debug", any letter case
};

StartupRequest ParseFirstArgument(const std::string& firstArgument,
                                  const std::function<bool(const std::string&)>& fileExists);

}  // namespace qv
