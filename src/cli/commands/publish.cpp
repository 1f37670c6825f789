#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/lang/messages.h"
#include "core/publish/page_lines.h"
#include "core/publish/page_update.h"
#include "core/publish/resource_path_page.h"
#include "core/publish/script_tags.h"
#include "core/script/menu_script_writer.h"
#include "core/script/resources.h"

namespace qv::cli {

int CmdPublish(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"--page", "--line", "--column", "--image-dir", "--script-dir"}, {});
    if (!ParsedWithProject(p, kPublishUsage, io)) return 1;
    if (!p.has("--page") || !p.has("--line") || !p.has("--column")) {
        io.err << "options --page FILE, --line Y and --column X are required\n";
        return 1;
    }
    long line = 0, column = 0;
    if (!ParseNumberOption("--line", p.value("--line"), line, io) ||
        !ParseNumberOption("--column", p.value("--column"), column, io))
        return 1;
    MenuProject project;
    if (!LoadMenuProject(p.positional()[0], project, io, installDir)) return 1;
    // A field naming anything but a picture (a key, a password file) stops
    // the publish before the page or the site is touched.
    const std::vector<RefusedResource> refused = RefusedResources(NodeRecordsOfProject(project.text));
    for (const RefusedResource& r : refused) io.err << r.message << "\n";
    if (!refused.empty()) return 1;

    const std::string pageFile = p.value("--page");
    // Without folders, the files go where the page's references point.
    const std::string imageFolder =
        p.has("--image-dir") ? p.value("--image-dir") : DefaultPublishFolder(pageFile, project.paths.imagePath);
    const std::string scriptFolder =
        p.has("--script-dir") ? p.value("--script-dir") : DefaultPublishFolder(pageFile, project.paths.scriptPath);
    // Every destination folder exists before the page is touched, so a bad
    // folder never leaves a page that already holds the menu.
    if (!PrepareResourceFolders(imageFolder, scriptFolder)) {
        io.err << MessageText(Msg::DirCreateFail) << "\n";
        return 1;
    }
    const std::vector<std::string> script =
        MenuScript(project, PublishMode, project.paths.imagePath, project.paths.linkPrefix, installDir);
    std::string error;
    bool changed = ChangePage(pageFile, [&](PageLines& page) {
        InsertBodyCode(page, script, line, column);
        InsertHeadTag(page, ScriptTag(project.paths.scriptPath));
    }, error);
    if (!changed) {
        io.err << error << "\n";
        return 1;
    }

    std::vector<std::string> files = ResourceFiles(NodeRecordsOfProject(project.text), installDir);
    for (const std::string& f : RuntimeFiles(installDir)) files.push_back(f);
    CopyResult copied = CopyResources(ResourceEntries(files), imageFolder, scriptFolder, pageFile);
    if (!copied.ok) {
        io.err << copied.message << "\n";
        return 1;
    }
    io.out << "published into " << pageFile << "; copied " << files.size() - copied.failedCopies.size() << " of "
           << files.size() << " files\n";
    for (const std::string& f : copied.failedCopies) io.out << "not copied: " << f << "\n";
    return 0;
}

}  // namespace qv::cli
