// Screenshots of the main window (with its Edit menu open, and with the
// focus in the settings panel) and of the template chooser, in English or
// German, light or dark, at the display's scale. Run under Xvfb:
//   xvfb-run -s "-screen 0 1280x800x24" build/bin/editor_shots OUT de dark
//   QT_SCALE_FACTOR=2 xvfb-run -s "-screen 0 1280x800x24" build/bin/editor_shots OUT de dark
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cstdio>

#include "app/app/application.h"
#include "app/app/main_window.h"
#include "app/designer_harness.h"
#include "app/panels/settings_panel_area.h"
#include "app/preview/preview_web_page.h"
#include "app/templates/template_chooser.h"
#include "core/lang/lang_startup.h"
#include "core/lang/messages.h"
#include "core/settings/recent_files.h"
#include "support/dark_palette.h"
#include "support/main_window_test_access.h"

using namespace qv;

namespace {

void Settle(int ms = 700) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void ShotScreen(const QString& file) {
    Settle(500);
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("%s\n", qPrintable(file));
    std::fflush(stdout);
}

// Where a window lies on the screen, and whether all of it is visible.
void Report(const char* what, QWidget* w) {
    const QRect area = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    std::printf("%s: %dx%d at %d,%d on %dx%d (%s)\n", what, frame.width(), frame.height(), frame.x(), frame.y(),
                area.width(), area.height(), area.contains(frame) ? "on screen" : "NOT on screen");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    InitAppResources();
    const QString out = argc > 1 ? QString(argv[1]) : QString(".");
    const QString language = argc > 2 ? QString(argv[2]) : QString("en");
    const bool dark = argc > 3 && QString(argv[3]) == "dark";
    QDir().mkpath(out);
    if (dark) QApplication::setPalette(qv::testing::DarkPalette());
    const QString scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR") : "1";
    const QString stem = out + "/" + language + "-" + (dark ? "dark" : "light") + "-" + scale + "x-";

    auto lang = StartTranslator(QUORVANE_BIN_DIR, false, {},
                                std::optional<std::string>(language == "de" ? "de.ini" : ""));
    SetAppTranslator(lang.get(), false);
    {
        DesignerHarness h;
        MainWindow& w = h.window();
        // A recent project, so the chooser shows its list.
        const QString project = h.tempPath("Shop menu.qvx");
        h.prompts.saveNames = {project};
        w.saveAsCommand();
        w.show();
        w.activateWindow();
        Settle(1500);
        Report("main window", &w);
        ShotScreen(stem + "main.png");

        // The Edit menu, open.
        QMenu* edit = w.menuBar()->findChild<QMenu*>("mnuEdit");
        w.menuBar()->setActiveAction(edit->menuAction());
        Settle();
        ShotScreen(stem + "edit-menu.png");
        edit->hide();
        w.menuBar()->setActiveAction(nullptr);
        Settle(200);

        // Keyboard focus in the page list, then on an alignment button.
        QWidget* nav = w.findChild<QWidget*>("NavSettings");
        // Without a window manager nothing activates the window, and an
        // inactive window has no focus widget to show.
        QApplication::setActiveWindow(&w);
        nav->setFocus(Qt::TabFocusReason);
        Settle(300);
        ShotScreen(stem + "focus-pages.png");
        for (int i = 0; i < 30; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at || (at->property("checkable").toBool() && qobject_cast<QToolButton*>(at))) break;
            QTest::keyClick(at, Qt::Key_Tab);
        }
        std::printf("focus on %s\n", qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing"));
        ShotScreen(stem + "focus-button.png");

        // The template chooser, with the recent project.
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            TemplateChooser* chooser = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* c = qobject_cast<TemplateChooser*>(top); c && c->isVisible()) chooser = c;
            if (!chooser) return;
            watch.stop();
            Settle(1500);
            Report("template chooser", chooser);
            ShotScreen(stem + "chooser.png");
            chooser->reject();
        });
        watch.start();
        w.fromTemplatesCommand();
        w.hide();
    }
    SetAppTranslator(nullptr, false);
    return 0;
}
