/*
 * Produces the preview page file. PreviewPageLines builds the page lines in memory, either the
 * default page or a copy of the user's page. BuildPreviewPage loads the user's page when one is
 * set and saves the result. NewPreviewPageName removes the previous page and supplies the next
 * file name to write.
 */
#include "core/preview/preview_page.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "core/publish/script_tags.h"
#include "core/script/web_paths.h"
#include "core/support/install_dir.h"

namespace qv {

PageLines PreviewPageLines(const std::vector<std::string>& script, const std::string& resourceFolder,
                           const PreviewPageOptions& options, const PageLines* userPage) {
    PageLines page;
    if (userPage) {
        page = *userPage;
        InsertBodyCode(page, script, options.posY, options.posX);
    } else {
        const std::string style = "background-color:" + options.bgColor + ";margin-left:" + options.leftMargin +
                                  ";margin-top:" + options.topMargin + ";";
        // The viewport tag lets a phone-sized browser lay the page out at its own width.
        page.push_back(std::string("<HTML><head><title>Preview</title>") + kViewportMeta + "</head><body style=\"" +
                       style + "\">");
        page.emplace_back();
        if (options.floatingMenu)
            page.push_back("<table style=\"width:150%;height:1024px\"><tr><td></td></tr></table>");
        page.push_back("</body></HTML>");
        InsertBodyCode(page, script, 1, 0);
    }
    // The head tag is added for both kinds of page; siteAddresses picks the embedded preview's
    // site address over a file URL.
    InsertHeadTag(
        page, ScriptTag(options.siteAddresses ? SiteAddress(resourceFolder) : FileUrl(resourceFolder, true)));
    return page;
}

bool BuildPreviewPage(const std::vector<std::string>& script, const std::string& resourceFolder,
                      const std::string& pageFile, const PreviewPageOptions& options, std::string& address,
                      std::string& error) {
    PageLines userPage;
    // A user page that fails to load stops here, before pageFile is touched.
    if (!options.previewFile.empty() && !LoadPage(options.previewFile, userPage, error)) return false;
    PageLines page = PreviewPageLines(script, resourceFolder, options,
                                      options.previewFile.empty() ? nullptr : &userPage);
    if (!SavePage(pageFile, page, error)) return false;
    address = pageFile;
    return true;
}

static std::string FolderOfFile(const std::string& path) {
    size_t cut = path.find_last_of('/');
    // A path without a slash is taken as lying in the current folder, "./".
    return cut == std::string::npos ? std::string("./") : path.substr(0, cut + 1);
}

std::string NewPreviewPageName(const std::string& currentPage, const std::string& previewFile,
                               const std::string& workingFolder, const std::function<int()>& random0to99,
                               std::string& error) {
    // The removal result is not checked, so a page that is already gone does not stop a new name
    // from being chosen.
    if (!currentPage.empty()) std::remove(currentPage.c_str());  // already gone is fine
    if (previewFile.empty())
        return JoinFolder(workingFolder, std::to_string(random0to99()) + "Preview.htm");
    // Created here and now, so two previews never pick the same name.
    std::string pattern = FolderOfFile(previewFile) + "qvxXXXXXX.htm";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // The 4 keeps the ".htm" suffix while mkstemps replaces the six X's. On success the file
    // exists, empty, so the name is reserved before the page is written.
    int fd = ::mkstemps(buffer.data(), 4);
    if (fd < 0) {
        error = "Cannot create a preview page beside \"" + previewFile + "\". " + std::strerror(errno);
        return {};
    }
    ::close(fd);
    const std::string page(buffer.data());
    // Each page made beside a user page is appended to the list, one name per line; this write
    // does not change the returned name.
    if (!workingFolder.empty()) {
        std::ofstream list(JoinFolder(workingFolder, kPagesBesideUserPages), std::ios::app | std::ios::binary);
        list << page << '\n';
    }
    return page;
}

}  // namespace qv
