/*
 * Reads a project and saves it under another name: IN must pass IsProjectFile, is restored into a
 * fresh tree, has resource paths resolved against installDir with --resolve, and goes to OUT, as a
 * template with --template.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/report_error.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/model/template_form.h"

namespace qv::cli {

int CmdResave(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {}, {"--template", "--resolve"});
    if (!p.ok() || p.positional().size() != 2) {
        io.err << (p.ok() ? "usage: quorvane-cli resave IN OUT [--template] [--resolve]" : p.error()) << "\n";
        return 1;
    }
    return RunReportingErrors(io, [&] {
        MenuTree tree;
        ProjectPaths paths;
        IdCounter idCounter = 0;
        // Checked before RestoreTree, so a file that is not a project gets the fixed message
        // rather than a reader exception.
        if (!IsProjectFile(p.positional()[0])) {
            io.err << kInvalidProjectMessage << "\n";
            return 1;
        }
        RestoreTree(p.positional()[0], tree, paths, idCounter);
        if (p.has("--resolve")) ResolveResourcePaths(tree, installDir);
        SaveProjectTo(p.positional()[1], tree, paths, p.has("--template"));
        return 0;
    });
}

}  // namespace qv::cli
