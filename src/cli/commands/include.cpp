/*
 * Implements include: the project is loaded, its menu script is built in publish mode with the
 * project's own image path and link prefix, and it is written to the -o file. The head code and
 * the include tag are then printed, each wrapped in markers carrying the menu's block name.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/publish/menu_block.h"
#include "core/publish/script_tags.h"
#include "core/script/menu_script_writer.h"
#include "core/support/file_io.h"

namespace qv::cli {

int CmdInclude(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"-o"}, {"--use-script-path"});
    if (!ParsedWithProject(p, kIncludeUsage, io)) return 1;
    if (!p.has("-o")) {
        io.err << "option -o FILE.js is required\n";
        return 1;
    }
    const std::string includeFile = p.value("-o");
    // Tested before loading, so an -o naming the project cannot replace it with script text.
    if (SameFile(includeFile, p.positional()[0])) {
        io.err << "the output \"" << includeFile << "\" is the project itself; name another file\n";
        return 1;
    }
    MenuProject project;
    if (!LoadMenuProject(p.positional()[0], project, io, installDir)) return 1;
    // PublishMode makes MenuScript turn the image path into a web folder.
    auto script = MenuScript(project, PublishMode, project.paths.imagePath, project.paths.linkPrefix, installDir);
    std::string error;
    if (!WriteFileAtomically(includeFile, IncludeFileText(script), error)) {
        io.err << error << "\n";
        return 1;
    }
    // The tags stand between the markers that let publishing find them again.
    const std::string name = MenuBlockName(project.path);
    // Drops the "\r" of each "\r\n"; the search resumes where the "\n" now stands, so "a\r\nb"
    // becomes "a\nb".
    auto lines = [](std::string block) {
        for (size_t at = block.find("\r\n"); at != std::string::npos; at = block.find("\r\n", at)) block.erase(at, 1);
        return block;
    };
    // The head code is printed first, then the include tag, each ending with a newline;
    // --use-script-path is passed to IncludeTag together with the project's script path.
    io.out << lines(MarkedHeadCode(name, project.paths.scriptPath)) << "\n"
           << lines(MarkedIncludeTag(
                  name, IncludeTag(includeFile, p.has("--use-script-path"), project.paths.scriptPath)))
           << "\n";
    return 0;
}

}  // namespace qv::cli
