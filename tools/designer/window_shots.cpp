// Screenshots of the Options, Insert Menu, Browser List, Edit Browser, font
// list and Choose Font windows and of the main window's browser drop-down and
// phone-width preview, taken from the display (run under Xvfb):
//   DISPLAY=:NN build/bin/window_shots OUTPUT_FOLDER
// With TEMPLATE.qvx after the folder: the main window at its default size on
// that template grown to three levels (new sub-menus, their arrow page, two
// differently styled items selected on the Font page).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/app/application.h"
#include "support/main_window_test_access.h"
#include "app/panels/settings_panel_area.h"
#include "app/panels/spin_edit.h"
#include "app/preview/browser_dialogs.h"
#include "app/preview/preview_pane.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/insertion_point_dialog.h"
#include "app/settings/options_dialog.h"
#include "core/model/tree_editor.h"
#include "app/designer_harness.h"
#include "app/preview/preview_web_page.h"

using namespace qv;

// Runs a local event loop rather than sleeping, so painting, layout and the browser's messages go
// on while the caller waits.
static void Wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Grabs the screen area of a shown window, frame included.
static void Shot(QWidget* w, const QString& file) {
    // The pause lets a window that was just shown map and paint before its pixels are grabbed.
    Wait(400);
    QRect r = w->frameGeometry();
    // Grabs from the whole screen (window id 0) over the frame's rectangle, so the shot holds
    // exactly what is on the display there, including any window lying on top.
    QPixmap pixmap = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    pixmap.save(file);
}

// Takes the whole screen, for popups that are separate top-level windows outside the main window's
// frame.
static void ShotScreen(const QString& file) {
    Wait(400);
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

// Needs a template with at least two top-level items, the second of which has a sub-item; at()
// throws otherwise.
static int GrownTemplateShots(const QString& out, const QString& templatePath) {
    DesignerHarness h;
    MainWindow& w = h.window();
    w.show();
    w.openAsUntitled(templatePath);
    h.waitForPreview();
    MenuTree& tree = w.tree();
    MenuNode* products = tree.top()->children().at(1);
    MenuNode* contact = tree.top()->children().back();
    // A third level under the first entry of a sub-menu, and a new sub-menu on the bar.
    tree.focusOnly(products->firstChild());
    w.editor().addSubItem();
    tree.focusOnly(contact);
    w.editor().addSubItem();
    h.settle();
    // Selects the bar's last item again before the GroupArrow page is chosen, so the page shows
    // that item's settings.
    tree.focusOnly(contact);
    auto* panels = w.findChild<SettingsPanelArea*>();
    panels->setActivePage(PageId::GroupArrow);
    h.waitForPreview();
    Shot(&w, out + "/grown_arrow_page.png");
    // Selects two items on different levels at once, the first bar item and the second item's
    // first sub-item, so the Font page shows its look for a mixed selection.
    tree.setSelection({tree.top()->children().at(0), products->firstChild()});
    panels->setActivePage(PageId::Font);
    Wait(300);
    Shot(&w, out + "/grown_mixed_font.png");
    return 0;
}

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    InitAppResources();
    const QString out = argc > 1 ? QString(argv[1]) : QString(".");
    QDir().mkpath(out);
    // Any second argument switches to the template shots and skips all the dialog shots below.
    if (argc > 2) return GrownTemplateShots(out, QString(argv[2]));
    // The temporary folder and the sample page in it are removed when main returns; the dialogs
    // below use that page as the preview file.
    QTemporaryDir files;
    const QString page = files.filePath("index.htm");
    {
        QFile f(page);
        if (f.open(QIODevice::WriteOnly))
            f.write("<html>\r\n<head><title>My Site</title></head>\r\n<body>\r\n<table><tr>\r\n"
                    "<td></td>\r\n</tr></table>\r\n<p>Welcome</p>\r\n</body>\r\n</html>\r\n");
    }

    PreviewOptions option;
    option.leftMargin = "5";
    option.topMargin = "5";
    option.bgColor = "#F0F4FF";
    option.previewFile = page.toStdString();
    OptionsServices services;
    OptionsDialog options(option, {page.toStdString(), "/home/me/site/products/overview.html"}, {"4,4", "0,10"},
                        services);
    options.show();
    Shot(&options, out + "/options.png");
    options.hide();

    InsertionPointDialog picker(page, {4, 4});
    picker.show();
    Shot(&picker, out + "/insert_menu.png");
    picker.hide();
    // Points at a page this program never writes, so the dialog shows its look for a file that is
    // not there.
    InsertionPointDialog missing("/home/me/site/gone.htm", {2, 7});
    missing.show();
    Shot(&missing, out + "/insert_menu_missing.png");
    missing.hide();

    BrowserServices browserServices = DefaultBrowserServices();
    // The first argument holds two name/path pairs, each joined by \x01 and ended by CRLF.
    BrowserListDialog browsers("Firefox\x01/usr/bin/firefox\r\nMy Test Build\x01/opt/test/chrome\r\n", {},
                             {{"Firefox", "/usr/bin/firefox"}, {"Chromium", "/usr/bin/chromium"}}, browserServices);
    browsers.show();
    Shot(&browsers, out + "/browser_list.png");
    browsers.hide();
    BrowserEditDialog editor({"Chromium", "/usr/bin/chromium"}, browserServices);
    editor.show();
    Shot(&editor, out + "/edit_browser.png");
    editor.hide();

    FontListDialog fontList;
    fontList.setList({"Arial,Helvetica,sans-serif", "Times New Roman,Times,serif", "Courier New,Courier,mono",
                      "Georgia,Times New Roman,Times,serif", "Verdana,Arial,Helvetica,sans-serif",
                      "Geneva,Arial,Helvetica,sans-serif"});
    fontList.show();
    Shot(&fontList, out + "/font_list.png");
    // The stack editor comes from the font list and is shown as a window of its own on top of it.
    FontStackDialog* stack = fontList.stackEditor();
    stack->setStack("Verdana,Arial,Helvetica,sans-serif");
    stack->show();
    Shot(stack, out + "/choose_font.png");
    stack->hide();
    fontList.hide();

    DesignerHarness h;
    MainWindow& w = h.window();
    w.show();
    h.waitForPreview();
    w.editor().addItem();
    w.editor().addItem();
    h.settle();
    h.waitForPreview();
    Wait(800);
    // Opens the browser menu at a fixed point of the main window; the whole screen is grabbed
    // because the popup is its own window.
    TestAccess(w).browserMenu()->popup(w.mapToGlobal(QPoint(330, 60)));
    ShotScreen(out + "/preview_dropdown.png");
    TestAccess(w).browserMenu()->hide();
    // Clicks a link built in the page, so the preview navigates to products.htm before the
    // phone-width shot.
    TestAccess(w).preview()->view()->page()->runJavaScript(
        "var a=document.createElement('a');a.href='products.htm';document.body.appendChild(a);a.click();");
    Wait(800);
    TestAccess(w).actions().phone->trigger();
    TestAccess(w).actions().designMode->trigger();
    h.waitForPreview();
    Wait(800);
    Shot(&w, out + "/phone_preview.png");
    // Returns without entering app.exec(); the harness and its window are destroyed when main
    // ends.
    return 0;
}
