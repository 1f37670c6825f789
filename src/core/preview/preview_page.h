#pragma once
// The page the designer's preview shows: a default page (or the user's own
// page) with the run-time's head tag and the menu data script in its body.
#include <functional>
#include <string>
#include <vector>

#include "core/publish/page_lines.h"

namespace qv {

struct PreviewPageOptions {
    std::string bgColor = "#FFFFFF";  // texts as stored; no unit is added
    std::string leftMargin = "5";
    std::string topMargin = "5";
    std::string previewFile;  // the user's own page; empty for the default page
    long posY = 0;            // line of the user's page that receives the menu
    long posX = 0;            // character position within that line
    bool floatingMenu = false;  // MenuType "1": the default page gets a tall table to scroll
    // The page is shown by the embedded preview on its own site: the
    // run-time is loaded from SiteAddress(resourceFolder), not from a file address.
    bool siteAddresses = false;
};

// The default page's viewport tag, so phones lay it out at their own width.
inline constexpr const char* kViewportMeta = "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";

// The page lines: the default page, or userPage when given, with the body
// code at (1, 0) or (posY, posX) and the head tag loading
// FileUrl(resourceFolder) + "menu.js" (SiteAddress with options.siteAddresses).
PageLines PreviewPageLines(const std::vector<std::string>& script, const std::string& resourceFolder,
                           const PreviewPageOptions& options, const PageLines* userPage = nullptr);

// Writes the preview page to pageFile and returns its address (pageFile
// itself). Fails, leaving pageFile as it was, when the user's page cannot be
// read or pageFile cannot be written.
bool BuildPreviewPage(const std::vector<std::string>& script, const std::string& resourceFolder,
                      const std::string& pageFile, const PreviewPageOptions& options, std::string& address,
                      std::string& error);

// Deletes the current preview page (if any) and returns the next name: beside
// the user's page a new unique "qvx….htm" file created there, else the working
// folder + a number from 0 to 99 + "Preview.htm". "" with error on failure.
// A page made beside the user's page is also listed in the working folder's
// kPagesBesideUserPages, so that the next designer to start removes it when
// this one ended without doing so (a crash, kill -9).
inline constexpr const char* kPagesBesideUserPages = "pages-beside-user-pages";

std::string NewPreviewPageName(const std::string& currentPage, const std::string& previewFile,
                               const std::string& workingFolder, const std::function<int()>& random0to99,
                               std::string& error);

}  // namespace qv
