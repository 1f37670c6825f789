#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/publish/page_lines.h"
#include "core/publish/script_tags.h"
#include "core/script/script_writer.h"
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
    if (!LoadMenuProject(p.positional()[0], project, io)) return 1;

    const std::string pageFile = p.value("--page");
    PageLines page;
    std::string error;
    if (!LoadPage(pageFile, page, error)) {
        io.err << error << "\n";
        return 1;
    }
    InsertBodyCode(page, MenuScript(project, PublishMode, project.paths.imagePath, project.paths.linkPrefix, installDir),
                   line, column);
    InsertHeadTag(page, ScriptTag(project.paths.scriptPath));
    if (!SavePage(pageFile, page, error)) {
        io.err << error << "\n";
        return 1;
    }

    std::vector<std::string> files = ResourceFiles(NodeRecordsOfProject(project.text), installDir);
    for (const std::string& f : RuntimeFiles(installDir)) files.push_back(f);
    CopyResult copied = CopyResources(ResourceEntries(files), p.value("--image-dir", kSamePathWithPage),
                                      p.value("--script-dir", kSamePathWithPage), pageFile);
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
