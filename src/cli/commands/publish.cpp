/*
 * Publishes a project's menu into one page (--page) or into the pages of a site that already hold
 * its block (--site). CmdPublish checks option combinations, loads the project, stops on fields
 * naming files that are not pictures, and builds a MenuCode from the block name, script path and
 * publish-mode script. For one page it tests the page text with PublishIntoPage, copies the menu's
 * files, and only then rewrites the page through ChangePageText, testing again on the text read
 * there. For a site the files are copied once beside its index.htm and UpdateSitePages reports
 * each page.
 */
#include <ostream>

#include "cli/arg_parser.h"
#include "cli/commands/commands.h"
#include "cli/commands/menu_project.h"
#include "core/lang/messages.h"
#include "core/publish/menu_block.h"
#include "core/publish/page_update.h"
#include "core/publish/resource_path_page.h"
#include "core/publish/site_update.h"
#include "core/script/menu_script_writer.h"
#include "core/script/resources.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

namespace qv::cli {

namespace {

// Copies the menu's files into the two folders before any page is touched; on
// any failure one line goes to stderr and nothing else happens.
bool CopyMenuFiles(const MenuProject& project, const std::string& installDir, const std::string& imageFolder,
                   const std::string& scriptFolder, const std::string& pageFile, size_t& copied, Io& io) {
    // Both folders are made ready before any file is copied; a failure here stops with the
    // DirCreateFail text.
    if (!PrepareResourceFolders(imageFolder, scriptFolder)) {
        io.err << MessageText(Msg::DirCreateFail) << "\n";
        return false;
    }
    // The files the project's node records name come first, then the run-time files from
    // installDir.
    std::vector<std::string> files = ResourceFiles(NodeRecordsOfProject(project.text), installDir);
    for (const std::string& f : RuntimeFiles(installDir)) files.push_back(f);
    CopyResult result = CopyResources(ResourceEntries(files), imageFolder, scriptFolder, pageFile);
    if (!result.ok) {
        io.err << result.message << "\n";
        return false;
    }
    // Any file that failed to copy is listed on one line, names separated by commas, and the
    // publish stops.
    if (!result.failedCopies.empty()) {
        io.err << "not copied:";
        for (size_t i = 0; i < result.failedCopies.size(); ++i)
            io.err << (i ? ", " : " ") << result.failedCopies[i];
        io.err << "; no page was changed\n";
        return false;
    }
    // Set only on full success, so the count printed later is the size of the whole list.
    copied = files.size();
    return true;
}

// The line that says what went wrong when a page cannot take the menu.
std::string RefusalMessage(const PagePublish& outcome, const std::string& pageFile, const std::string& name) {
    // Results that Refused does not count as a refusal get an empty message.
    switch (outcome.result) {
        case PagePublishResult::NoBlock:
            return "The page \"" + pageFile + "\" holds no block of the menu \"" + name +
                   "\"; give --line and --column to place it.";
        case PagePublishResult::UnmarkedFound:
            return UnmarkedCodeMessage(pageFile, outcome.unmarkedLines) +
                   " (--beside-unmarked adds this menu all the same)";
        case PagePublishResult::Broken:
            return "The page \"" + pageFile + "\" cannot be updated: " + outcome.problem + ".";
        default:
            return {};
    }
}

// The same three results RefusalMessage has a text for; any other result lets the publish go on.
bool Refused(PagePublishResult result) {
    return result == PagePublishResult::NoBlock || result == PagePublishResult::UnmarkedFound ||
           result == PagePublishResult::Broken;
}

int PublishSite(const ArgParser& p, const MenuProject& project, const MenuCode& code, const std::string& installDir,
                Io& io) {
    const std::string site = p.value("--site");
    std::string error;
    size_t total = 0;
    // The site is counted before folders are made or files copied, so an unreadable site changes
    // nothing.
    if (!CountSitePages(site, total, error)) {
        io.err << error << "\n";
        return 1;
    }
    // The files go once to the folders the site's pages refer to, taken from
    // the site's top folder.
    const std::string topPage = JoinFolder(site, "index.htm");
    const std::string imageFolder =
        p.has("--image-dir") ? p.value("--image-dir") : DefaultPublishFolder(topPage, project.paths.imagePath);
    const std::string scriptFolder =
        p.has("--script-dir") ? p.value("--script-dir") : DefaultPublishFolder(topPage, project.paths.scriptPath);
    size_t copied = 0;
    if (!CopyMenuFiles(project, installDir, imageFolder, scriptFolder, topPage, copied, io)) return 1;

    // Indexed by int(page.result), so the order of SitePageResult has to match updated, unchanged,
    // skipped, failed.
    const char* words[] = {"updated", "unchanged", "skipped", "failed"};
    SiteSummary summary;
    // Each page prints "[index/total] word path"; a Failed page's message goes to stderr, any
    // other message indented to stdout.
    bool listed = UpdateSitePages(site, code, [&](const SitePage& page) {
        io.out << "[" << page.index << "/" << page.total << "] " << words[int(page.result)] << " " << page.path
               << "\n";
        if (!page.message.empty()) {
            if (page.result == SitePageResult::Failed)
                io.err << page.message << "\n";
            else
                io.out << "  " << page.message << "\n";
        }
        return true;
    }, summary, error);
    if (!listed) {
        io.err << error << "\n";
        return 1;
    }
    io.out << SiteSummaryLine(summary) << "; copied " << copied << " files\n";
    // Exit code 1 when any page failed, even if other pages were updated.
    return summary.failed ? 1 : 0;
}

}  // namespace

int CmdPublish(const std::vector<std::string>& args, const std::string& installDir, Io& io) {
    ArgParser p(args, {"--page", "--site", "--line", "--column", "--image-dir", "--script-dir"},
                {"--beside-unmarked"});
    if (!ParsedWithProject(p, kPublishUsage, io)) return 1;
    // Equal when both are given or neither is; exactly one is required.
    if (p.has("--page") == p.has("--site")) {
        io.err << "give either --page FILE or --site DIR\n";
        return 1;
    }
    // Either both coordinates or neither.
    if (p.has("--line") != p.has("--column")) {
        io.err << "options --line Y and --column X go together\n";
        return 1;
    }
    // Testing --line is enough for the coordinates, since the check above makes --column come with
    // it.
    if (p.has("--site") && (p.has("--line") || p.has("--beside-unmarked"))) {
        io.err << "--line, --column and --beside-unmarked place a menu in one page; --site only updates pages "
                  "that hold it\n";
        return 1;
    }
    BlockPlacement placement;
    // Parsed only when given; otherwise placement stays unused because options.placement is set to
    // nullptr.
    if (p.has("--line") && (!ParseNumberOption("--line", p.value("--line"), placement.line, io) ||
                            !ParseNumberOption("--column", p.value("--column"), placement.column, io)))
        return 1;
    MenuProject project;
    if (!LoadMenuProject(p.positional()[0], project, io, installDir)) return 1;
    // A field naming anything but a picture (a key, a password file) stops
    // the publish before the page or the site is touched.
    const std::vector<RefusedResource> refused = RefusedResources(NodeRecordsOfProject(project.text));
    for (const RefusedResource& r : refused) io.err << r.message << "\n";
    if (!refused.empty()) return 1;
    MenuCode code;
    // The block's name comes from the project's path.
    code.name = MenuBlockName(project.path);
    code.scriptPath = project.paths.scriptPath;
    code.script = MenuScript(project, PublishMode, project.paths.imagePath, project.paths.linkPrefix, installDir);
    // The site path returns here; everything below handles --page.
    if (p.has("--site")) return PublishSite(p, project, code, installDir, io);

    const std::string pageFile = p.value("--page");
    PagePublishOptions options;
    options.placement = p.has("--line") ? &placement : nullptr;
    options.besideUnmarked = p.has("--beside-unmarked");
    // Whether the page can take the menu is known before anything is copied;
    // it is decided again under the page's lock when the page is changed.
    std::string text, error;
    // A page that cannot be read or fails the encoding check stops the command before any file is
    // copied.
    if (!ReadWholeFile(pageFile, text, error) || !CheckPageEncoding(pageFile, text, error)) {
        io.err << error << "\n";
        return 1;
    }
    PagePublish outcome = PublishIntoPage(text, code, options);
    // A refused page stops here, before the folders are made or any file is copied.
    if (Refused(outcome.result)) {
        io.err << RefusalMessage(outcome, pageFile, code.name) << "\n";
        return 1;
    }

    // Without folders, the files go where the page's references point.
    const std::string imageFolder =
        p.has("--image-dir") ? p.value("--image-dir") : DefaultPublishFolder(pageFile, project.paths.imagePath);
    const std::string scriptFolder =
        p.has("--script-dir") ? p.value("--script-dir") : DefaultPublishFolder(pageFile, project.paths.scriptPath);
    // Files first: a page is changed only when everything it loads is in place.
    size_t copied = 0;
    if (!CopyMenuFiles(project, installDir, imageFolder, scriptFolder, pageFile, copied, io)) return 1;

    bool written = false;
    // The text handed in is tested again; when accepted it is replaced by outcome.text, and a
    // refusal puts its message into error, which is printed when ChangePageText reports failure.
    bool changed = ChangePageText(pageFile, [&](std::string& page) {
        outcome = PublishIntoPage(page, code, options);
        if (Refused(outcome.result)) {
            error = RefusalMessage(outcome, pageFile, code.name);
            return false;
        }
        page = outcome.text;
        return true;
    }, written, error);
    if (!changed) {
        io.err << error << "\n";
        return 1;
    }
    io.out << "published into " << pageFile << "; copied " << copied << " of " << copied << " files\n";
    return 0;
}

}  // namespace qv::cli
