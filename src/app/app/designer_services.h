#pragma once
// The main window's outside services that tests replace: the modal runs of
// its option, browser and font windows, the insertion-point picker, browser
// launching and the beep.
#include <QString>
#include <functional>
#include <vector>

#include "app/preview/browser_dialogs.h"
#include "core/preview/browser_list.h"
#include "core/settings/preview_pages.h"

class QWidget;

namespace qv {

class BrowserListDialog;
class FontListDialog;
class OptionsDialog;

struct DesignerServices {
    // Each runs its window modally; the caller reads the outcome afterwards.
    std::function<void(OptionsDialog&)> runOptions;
    std::function<void(BrowserListDialog&)> runBrowserList;
    std::function<void(FontListDialog&)> runFontList;
    std::function<bool(QWidget* parent, const QString& page, PagePosition& pos)> pickPoint;
    BrowserServices browsers;
    // The browser found by the platform (nothing on Linux).
    std::function<DetectedBrowser()> detectBrowser;
    std::function<std::vector<BrowserEntry>()> installedBrowsers;
    // False when the browser could not be started.
    std::function<bool(const BrowserLaunch&)> launch;
    std::function<void()> beep;
};

// The real windows, dialogs and launcher.
DesignerServices DefaultDesignerServices();

// Opens the page with the default browser, or starts the program with the
// page as its one argument (never through a shell). False when neither worked.
bool LaunchBrowser(const BrowserLaunch& launch);

}  // namespace qv
