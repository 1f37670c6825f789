/*
 * Writes a fresh menu project to the -o file: the default document is built in memory through a
 * TreeEditor and saved, and any exception becomes one stderr line with exit code 1.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/report_error.h"
#include "core/model/tree_editor.h"
#include "core/project/new_document.h"
#include "core/project/project_writer.h"

namespace qv::cli {

int CmdNew(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"-o"}, {});
    // A positional argument or a missing -o fails; the parser's own error is shown when parsing
    // failed, otherwise the usage line.
    if (!p.ok() || !p.positional().empty() || !p.has("-o")) {
        io.err << (p.ok() ? "usage: quorvane-cli new -o FILE" : p.error()) << "\n";
        return 1;
    }
    return RunReportingErrors(io, [&] {
        MenuTree tree;
        IdCounter idCounter = 0;
        CopyBuffer buffer;
        TreeEditor editor(tree, idCounter, buffer, installDir);
        ProjectPaths paths;
        NewDocument(editor, paths);
        SaveProjectTo(p.value("-o"), tree, paths, false);
        return 0;
    });
}

}  // namespace qv::cli
