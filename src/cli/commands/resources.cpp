/*
 * Lists on stdout, one per line, the files publishing would copy for a project: those its node
 * records name, then the run-time files from installDir. Fields naming files publishing would
 * refuse are reported on stderr and make the exit code 1.
 */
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
    // Parsed once and used both for the file list and for the refusal check.
    const std::vector<std::string> records = NodeRecordsOfProject(project.text);
    for (const std::string& f : ResourceFiles(records, installDir)) io.out << f << "\n";
    for (const std::string& f : RuntimeFiles(installDir)) io.out << f << "\n";
    // Files a field names that would not be published are told, and fail the command.
    const std::vector<RefusedResource> refused = RefusedResources(records);
    for (const RefusedResource& r : refused) io.err << r.message << "\n";
    return refused.empty() ? 0 : 1;
}

}  // namespace qv::cli
