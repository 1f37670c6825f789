/*
 * Builds a preview HTML page for one project and prints its address on stdout. The options are
 * parsed and checked first, and an output that names the project or the user's page is refused.
 * Only then is the project loaded, its preview-mode script generated, and the page written by
 * BuildPreviewPage.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/preview/preview_page.h"
#include "core/script/menu_script_writer.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

namespace qv::cli {

int CmdPage(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"-o", "--bg-color", "--left-margin", "--top-margin", "--user-page", "--line", "--column"},
                {"--design"});
    if (!ParsedWithProject(p, kPageUsage, io)) return 1;
    // ParsedWithProject covers parse errors and the single project argument only, so the required
    // output is checked here.
    if (!p.has("-o")) {
        io.err << "option -o OUT.htm is required\n";
        return 1;
    }
    PreviewPageOptions options;
    options.bgColor = p.value("--bg-color", options.bgColor);
    options.leftMargin = p.value("--left-margin", options.leftMargin);
    options.topMargin = p.value("--top-margin", options.topMargin);
    options.previewFile = p.value("--user-page");
    // Both default to "0", so leaving them out places the menu at 0,0; text that is not a whole
    // number stops the command with ParseNumberOption's line.
    if (!ParseNumberOption("--line", p.value("--line", "0"), options.posY, io) ||
        !ParseNumberOption("--column", p.value("--column", "0"), options.posX, io))
        return 1;
    // Writing over an input would destroy it (the project, or the user's own page).
    const std::string output = p.value("-o");
    // The project and the --user-page file are compared with the output; an empty entry (no
    // --user-page given) is skipped.
    for (const std::string& input : {p.positional()[0], options.previewFile}) {
        if (!input.empty() && SameFile(output, input)) {
            io.err << "the output \"" << output << "\" is the same file as \"" << input << "\"; name another file\n";
            return 1;
        }
    }
    MenuProject project;
    if (!LoadMenuProject(p.positional()[0], project, io, installDir)) return 1;
    // The preview treats the menu as floating only when the project's menu type reads exactly "1".
    options.floatingMenu = ReadMenuType(project.text) == "1";
    unsigned flags = PreviewMode | (p.has("--design") ? DesignMode : 0u);
    // The image path is empty because preview mode writes local file addresses instead of paths
    // under the web image folder.
    auto script = MenuScript(project, flags, "", project.paths.linkPrefix, installDir);
    std::string address, error;
    if (!BuildPreviewPage(script, JoinFolder(installDir, "res/"), p.value("-o"), options, address, error)) {
        io.err << error << "\n";
        return 1;
    }
    io.out << address << "\n";
    return 0;
}

}  // namespace qv::cli
