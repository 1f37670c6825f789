/*
 * Implements check: exactly one path is taken, its form is tested with IsProjectFile, and then the
 * whole file is read and scanned for a damaged record, printing one confirmation line when none is
 * found.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/report_error.h"
#include "core/project/project_reader.h"

namespace qv::cli {

int CmdCheck(const std::vector<std::string>& args, const std::string&, Io& io) {
    ArgParser p(args, {}, {});
    // A parse error is printed as is; a clean parse with the wrong count prints the usage.
    if (!p.ok() || p.positional().size() != 1) {
        io.err << (p.ok() ? "usage: quorvane-cli check FILE" : p.error()) << "\n";
        return 1;
    }
    return RunReportingErrors(io, [&] {
        const std::string& path = p.positional()[0];
        if (!IsProjectFile(path)) {
            io.err << kInvalidProjectMessage << "\n";
            return 1;
        }
        const std::string damaged = DamagedRecordMessage(ReadProjectFile(path));
        // An empty message means no record was found damaged.
        if (!damaged.empty()) {
            io.err << path << ": " << damaged << "\n";
            return 1;
        }
        io.out << path << ": project file\n";
        return 0;
    });
}

}  // namespace qv::cli
