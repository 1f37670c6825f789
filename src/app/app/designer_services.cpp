/*
 * Fills DesignerServices with the real implementations: the option, browser-list and font-list
 * windows run modally through exec, the insertion-point picker, and the browser services. Browser
 * detection always returns an empty result. Installed browsers are searched along PATH, with
 * IsExecutableFile as the test for each candidate. LaunchBrowser either hands the page to the
 * desktop's default handler or starts a chosen program detached.
 */
#include "app/app/designer_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "app/preview/browser_dialogs.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/insertion_point_dialog.h"
#include "app/settings/options_dialog.h"

namespace qv {

// A candidate counts only if it is a regular file with execute permission, so a directory on PATH
// is skipped.
static bool IsExecutableFile(const std::string& path) {
    QFileInfo info(QString::fromStdString(path));
    return info.isFile() && info.isExecutable();
}

DesignerServices DefaultDesignerServices() {
    DesignerServices s;
    s.runOptions = [](OptionsDialog& dialog) { dialog.exec(); };
    s.runBrowserList = [](BrowserListDialog& dialog) { dialog.exec(); };
    s.runFontList = [](FontListDialog& dialog) { dialog.exec(); };
    s.pickPoint = PickInsertionPoint;
    s.browsers = DefaultBrowserServices();
    // Internet Explorer's registry keys do not exist here: nothing is detected.
    s.detectBrowser = [] { return DetectedBrowser{}; };
    s.installedBrowsers = [] {
        // PATH is read again on every call rather than once at start-up.
        return FindInstalledBrowsers(qEnvironmentVariable("PATH").toStdString(), IsExecutableFile);
    };
    s.launch = LaunchBrowser;
    s.beep = [] { QApplication::beep(); };
    return s;
}

bool LaunchBrowser(const BrowserLaunch& launch) {
    const QString page = QString::fromStdString(launch.argument);
    switch (launch.kind) {
        case BrowserLaunch::OpenWithDefault:
            // The argument is treated as a local file path and turned into a file URL.
            return QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        case BrowserLaunch::StartProgram:
            // The page is one argument of the program itself: no shell sees it.
            return QProcess::startDetached(QString::fromStdString(launch.program), {page},
                                           QString::fromStdString(launch.workingFolder));
        case BrowserLaunch::Nothing:
            break;
    }
    // The Nothing kind returns true because there was nothing to start, so it does not count as a
    // failure.
    return true;
}

}  // namespace qv
