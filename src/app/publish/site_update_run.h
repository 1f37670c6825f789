#pragma once
// "Update Site...": publishes the menu again into every page of a web site
// folder that holds it, with a progress dialog that can be cancelled.
#include <QString>
#include <string>

#include "core/publish/site_update.h"

class QWidget;

namespace qv {

class PublishPrompts;
struct PublishSource;

struct SiteUpdateReport {
    bool copied = false;  // the menu's files reached the site (else no page was touched)
    SiteSummary summary;
    QString text;         // what the closing message said
};

// Copies the menu's files once into the folders that the site's top folder
// refers to (ImagePath and ScriptPath below it), then updates every page
// below `folder` holding the menu's block, showing the progress, and tells the
// user the result (updated, unchanged, skipped, failed, and why).
SiteUpdateReport RunSiteUpdate(QWidget* parent, const PublishSource& source, const std::string& folder,
                               PublishPrompts& prompts);

}  // namespace qv
