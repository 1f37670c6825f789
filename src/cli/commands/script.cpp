/*
 * Prints a project's menu data script to stdout, each line ended with CRLF.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/script/menu_script_writer.h"

namespace qv::cli {

int CmdScript(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"--image-path", "--link-prefix"}, {"--publish", "--design"});
    if (!ParsedWithProject(p, kScriptUsage, io)) return 1;
    MenuProject project;
    if (!LoadMenuProject(p.positional()[0], project, io, installDir)) return 1;
    // Preview mode unless --publish is given; --design adds DesignMode to either mode.
    unsigned flags = p.has("--publish") ? PublishMode : PreviewMode;
    if (p.has("--design")) flags |= DesignMode;
    // The project's own image path and link prefix are used unless the options give others; the
    // image path matters in publish mode, where file references use it.
    const std::string imagePath = p.value("--image-path", project.paths.imagePath);
    const std::string linkPrefix = p.value("--link-prefix", project.paths.linkPrefix);
    for (const std::string& line : MenuScript(project, flags, imagePath, linkPrefix, installDir))
        io.out << line << "\r\n";
    return 0;
}

}  // namespace qv::cli
