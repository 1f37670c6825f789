#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/script/resources.h"

namespace qv::cli {

int CmdResources(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {}, {});
    if (!ParsedWithProject(p, kResourcesUsage, io)) return 1;
    MenuProject project;
    if (!LoadMenuProject(p.positional()[0], project, io, installDir)) return 1;
    for (const std::string& f : ResourceFiles(NodeRecordsOfProject(project.text), installDir)) io.out << f << "\n";
    for (const std::string& f : RuntimeFiles(installDir)) io.out << f << "\n";
    return 0;
}

}  // namespace qv::cli
