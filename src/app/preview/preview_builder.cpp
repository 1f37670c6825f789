/*
 * Turns a preview request into a page file. The project text comes from memory, or from the
 * temporary project file when the request carries none. The menu script writer then runs in
 * preview mode, a new page name is chosen from the current page, and the script lines are wrapped
 * with the stored page options and an optional user page before saving. When a site is asked for,
 * the same writer also produces site lines under a fresh prefix, which become the embedded
 * preview's site.
 */
#include "app/preview/preview_builder.h"

#include <random>

#include "core/preview/preview_page.h"
#include "core/script/menu_script_writer.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

namespace qv {

// Gives a number from 0 to 99 inclusive; NewPreviewPageName receives it as a callback when
// choosing the name of the new page.
static int RandomPageNumber() {
    // Reseeded for every name, as each refresh picks a fresh one.
    std::random_device seed;
    std::mt19937 generator(seed());
    return std::uniform_int_distribution<int>(0, 99)(generator);
}

PreviewPageOptions PageOptionsOf(const PreviewOptions& option) {
    PreviewPageOptions options;
    options.bgColor = option.bgColor;
    options.leftMargin = option.leftMargin;
    options.topMargin = option.topMargin;
    options.previewFile = option.previewFile;
    options.posX = option.posX;
    options.posY = option.posY;
    return options;
}

bool WritePreviewPage(const PreviewPageRequest& request, std::string& page, std::string& error,
                      std::shared_ptr<const PreviewSite>* site) {
    // An unreadable project file gives the script of an empty menu.
    std::string readText, readError;
    if (request.projectText.empty()) ReadWholeFile(request.tempProjectPath, readText, readError);
    const std::string& projectText = request.projectText.empty() ? readText : request.projectText;

    ScriptWriterSettings settings;
    settings.linkPrefix = request.linkPrefix;
    // PreviewMode is always set, and DesignMode is added only for design mode; with designMode
    // false the flags equal PreviewMode alone.
    settings.flags = PreviewMode | (request.designMode ? DesignMode : 0u);
    settings.installFolder = request.installFolder;
    // The page on the preview's site loads the run-time without the
    // prefix: the browser keeps it from one preview to the next.
    const std::string prefix = site ? NewSitePrefix() : std::string();
    std::vector<std::string> lines, siteLines;
    const std::unique_ptr<MenuScriptWriter> writer = MenuScriptWriter::fromText(projectText, settings);
    // One writer run yields both line sets under the same prefix: the file page's lines and the
    // site page's lines.
    if (site)
        writer->buildScripts(prefix, lines, siteLines);
    else
        lines = writer->buildScript();

    PreviewPageOptions options = PageOptionsOf(request.option);
    options.floatingMenu = request.floatingMenu;

    // On failure the name comes back empty with error set, and the build stops before any page is
    // saved.
    page = NewPreviewPageName(request.currentPage, request.option.previewFile, request.workingFolder,
                              RandomPageNumber, error);
    if (page.empty()) return false;
    PageLines userPage;
    // A user page that cannot be loaded ends the build with its error, after the new name was
    // already chosen.
    if (!options.previewFile.empty() && !LoadPage(options.previewFile, userPage, error)) return false;
    const PageLines* user = options.previewFile.empty() ? nullptr : &userPage;
    const std::string resourceFolder = JoinFolder(request.installFolder, "res/");
    if (!SavePage(page, PreviewPageLines(lines, resourceFolder, options, user), error)) return false;
    if (!site) return true;

    // The second wrapping reuses the same options and user page, switching only to site addresses.
    options.siteAddresses = true;
    std::string siteText = PageText(PreviewPageLines(siteLines, resourceFolder, options, user));
    *site = PreviewSiteOfProject(prefix, page, std::move(siteText), projectText, resourceFolder,
                                 options.previewFile, user);
    return true;
}

}  // namespace qv
