// Takes the user guide's screenshots (help/images/) from the real designer:
// opens a sample menu, selects items, switches settings pages, opens the
// dialogs, and grabs the windows from the screen. Run it through
// scripts/guide-screenshots.sh, which gives it a virtual X display, so the
// embedded browser's pixels are on the screen to be grabbed.
//   guide_screenshots OUTPUT-FOLDER PROJECT
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "app/app/application.h"
#include "support/main_window_test_access.h"
#include "app/app/main_window.h"
#include "app/model/menu_tree_model.h"
#include "app/panels/settings_panel_area.h"
#include "core/panels/nav_list.h"
#include "core/settings/settings_store.h"
#include "app/designer_harness.h"
#include "app/preview/preview_web_page.h"

using namespace qv;

namespace {

QString g_out;
int g_failures = 0;

// Lets the window system and the browser draw.
void Settle(int ms = 700) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QPixmap GrabFromScreen(QWidget* widget) {
    QWidget* top = widget->window();
    QScreen* screen = top->screen();
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    return screen->grabWindow(0, origin.x(), origin.y(), widget->width(), widget->height());
}

void Save(const QPixmap& pixmap, const QString& name) {
    const QString path = g_out + "/" + name;
    if (pixmap.isNull() || !pixmap.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        ++g_failures;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(path), pixmap.width(), pixmap.height());
}

// The first top-level item that opens a sub-menu, and the first item of that sub-menu.
MenuNode* ItemWithSubMenu(MainWindow& w) {
    for (MenuNode* n : w.tree().top()->children())
        if (!n->children().empty()) return n;
    return nullptr;
}
MenuNode* SubMenuItem(MainWindow& w) {
    MenuNode* parent = ItemWithSubMenu(w);
    return parent ? parent->children().front() : nullptr;
}

void ClickNode(MainWindow& w, MenuNode* node) {
    QTreeView* view = TestAccess(w).structureView();
    QModelIndex index = TestAccess(w).treeModel()->indexOf(node);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}

// Runs `open` (which shows a modal window), grabs that window once it is on
// the screen, and closes it again.
void GrabModal(const std::function<void()>& open, const QString& name, const std::function<void(QWidget*)>& prepare = {}) {
    bool grabbed = false;
    QTimer poll;
    poll.setInterval(200);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || grabbed) return;
        grabbed = true;
        if (prepare) prepare(modal);
        Settle(1500);
        Save(GrabFromScreen(modal), name);
        modal->close();
    });
    poll.start();
    open();
    poll.stop();
    if (!grabbed) {
        std::fprintf(stderr, "no window opened for %s\n", qPrintable(name));
        ++g_failures;
    }
}

int Run(const QString& project) {
    DesignerHarness h(QString(), false);
    WriteSetting(h.store, "ShowTemplates", "False");
    h.create();
    MainWindow& w = h.window();
    // A template opens as a new menu with its images found in res/.
    if (project.endsWith(".qvx") && project.contains("/templates/"))
        w.openAsUntitled(project);
    else if (!w.openProject(project))
        return 1;
    w.setGeometry(40, 40, 1240, 800);
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "the window was not shown\n");
    TestAccess(w).structureView()->expandAll();
    h.settle();
    h.waitForPreview();
    Settle(1500);

    SettingsPanelArea& panels = *w.findChild<SettingsPanelArea*>();
    QWidget* settings = w.findChild<QWidget*>("pnlSettings");
    QWidget* structure = w.findChild<QWidget*>("pnlStructure");

    // The main window with an item of the bar selected in design mode.
    if (MenuNode* item = ItemWithSubMenu(w)) ClickNode(w, item);
    if (!TestAccess(w).actions().designMode->isChecked()) TestAccess(w).actions().designMode->trigger();
    h.settle();
    h.waitForPreview();
    Settle(2000);
    Save(GrabFromScreen(&w), "main-window.png");
    Save(GrabFromScreen(structure), "structure-tree.png");

    // Menu Item - General for a sub-menu item.
    if (MenuNode* item = SubMenuItem(w)) ClickNode(w, item);
    panels.setActivePage(PageId::General);
    Settle();
    Save(GrabFromScreen(settings), "settings-item.png");

    // Menu Group - Effect of the item that opens a sub-menu.
    if (MenuNode* item = ItemWithSubMenu(w)) ClickNode(w, item);
    panels.setActivePage(PageId::GroupEffect);
    Settle();
    Save(GrabFromScreen(settings), "settings-effect.png");

    // Dialogs.
    GrabModal([&] { TestAccess(w).actions().publish->trigger(); }, "publish-wizard.png", [](QWidget* wizard) {
        // The page with the four ways to publish.
        if (auto* next = wizard->findChild<QAbstractButton*>("btnNext")) next->click();
    });
    if (QAction* templates = TestAccess(w).actions().fromTemplates; templates && templates->isEnabled())
        GrabModal([&] { templates->trigger(); }, "templates.png");
    if (QAction* options = TestAccess(w).actions().options; options && options->isEnabled())
        GrabModal([&] { options->trigger(); }, "options.png");
    GrabModal([&] { TestAccess(w).actions().about->trigger(); }, "about.png");
    return g_failures ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    InitAppResources();
    QApplication::setWindowIcon(QIcon(":/icons/quorvane.png"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: guide_screenshots OUTPUT-FOLDER PROJECT\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    return Run(QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath());
}
