#pragma once
// Builds the preview page of the current document: the menu data script of
// the temporary project file, wrapped into a new preview page file. Only the
// newest page file remains.
#include <memory>
#include <string>

#include "core/preview/preview_page.h"
#include "core/preview/preview_site.h"
#include "core/settings/preview_options.h"

namespace qv {

struct PreviewPageRequest {
    std::string tempProjectPath;  // "Tmp.prj", already holding the project text
    // The same text in memory: read instead of the file when not empty, so a
    // build on another thread never sees the file half rewritten.
    std::string projectText;
    std::string installFolder;    // trailing "/"
    std::string workingFolder;    // trailing "/"
    std::string linkPrefix;
    bool designMode = false;
    bool floatingMenu = false;  // the default page is made to scroll
    PreviewOptions option;
    std::string currentPage;  // the page shown now; deleted
};

// The page options of the stored preview settings.
PreviewPageOptions PageOptionsOf(const PreviewOptions& option);

// Writes a new page and returns it in page; false with error when the page
// could not be written (the current page is gone then too). With site, also
// the page as the embedded preview shows it, on its own site
// (PreviewSiteOfProject); the page file keeps file addresses, for the
// external browsers.
bool WritePreviewPage(const PreviewPageRequest& request, std::string& page, std::string& error,
                      std::shared_ptr<const PreviewSite>* site = nullptr);

}  // namespace qv
