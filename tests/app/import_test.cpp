// File > Import Menu...: the menus of a page are listed with their item
// counts, the chosen one is previewed in the chosen look, and OK makes it a
// new, untitled menu; a file without a menu gets its message.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/app/accessible_names.h"
#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/import/menu_import_window.h"
#include "app/preview/preview_pane.h"
#include "core/model/records.h"
#include "core/project/project_writer.h"
#include "designer_harness.h"
#include "support/main_window_test_access.h"

using namespace qv;

namespace {

// This folder of sample pages lives in the source tree. The tests use cms-lists.html, which the
// first test expects to hold exactly two menus.
const QString kPages = QUORVANE_SOURCE_DIR "tests/core/import/pages/";

// Runs body on the import window as soon as it is the modal window, while
// trigger runs. Returns whether the window was seen.
bool WithImportWindow(const std::function<void()>& trigger, const std::function<void(MenuImportWindow&)>& body) {
    bool seen = false;
    // The window is polled every 5 ms because it is modal: trigger() does not return until the
    // window closes, so this check runs inside the window's own event loop.
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* window = qobject_cast<MenuImportWindow*>(QApplication::activeModalWidget());
        if (!window) return;
        watch.stop();
        seen = true;
        body(*window);
        // The body may close the window itself, for example with OK. Otherwise it is rejected
        // here, so trigger() returns and the test cannot hang on an open modal window.
        if (window->isVisible()) window->reject();
    });
    watch.start();
    trigger();
    watch.stop();
    // seen stays false when no import window became modal while trigger ran, as with a page that
    // has no menu.
    return seen;
}

// Renders the tree as indented text: two spaces per depth, "content -> link" when a link is set,
// then the children below each line. For example, a depth-1 child gives "  Readings ->
// /index.php/events/readings". An item with empty content and no link gives an empty line.
std::string Outline(const MenuNode* node, int depth = 0) {
    std::string out;
    for (const MenuNode* c : node->children()) {
        const Fields f = SplitRecord(c->text(colProperties));
        out += std::string(size_t(depth) * 2, ' ') + UnescapeFieldText(f[ItemField::Content]);
        if (!f[ItemField::Link].empty()) out += " -> " + UnescapeFieldText(f[ItemField::Link]);
        out += "\n" + Outline(c, depth + 1);
    }
    return out;
}

}  // namespace

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void chosenMenuBecomesAnUntitledMenuInTheChosenLook() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        h.prompts.openNames.push_back(kPages + "cms-lists.html");
        QStringList entries;
        int builds = 0;
        QVERIFY(WithImportWindow([&] { TestAccess(w).actions().importMenu->trigger(); }, [&](MenuImportWindow& d) {
            QListWidget* list = d.menuList();
            for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
            // Row 1 is the second listed menu, "ul.nav", whose 8 items match the eight lines of
            // the expected outline below, counting the empty one.
            list->setCurrentRow(1);
            d.lookList()->setCurrentText("Midnight Bar");
            // The test waits up to 20 seconds for a finished preview build that shows a document,
            // so the screenshot below captures a complete preview.
            QTRY_VERIFY_WITH_TIMEOUT(d.previewBuildCount() > 0 && !d.preview()->busy() &&
                                         d.preview()->hasDocument(), 20000);
            builds = d.previewBuildCount();
            QCOMPARE(UnnamedControls(&d).join("; "), QString());  // every control has an accessible name
            // The screenshot is only saved, never compared.
            const QString shots = QUORVANE_BIN_DIR "../test-artifacts/";
            QDir().mkpath(shots);
            d.grab().save(shots + "import-window.png");
            d.findChild<QPushButton*>("btnOk")->click();
        }));
        // Each entry gives the menu's selector, the line it starts on and its item count.
        QCOMPARE(entries, (QStringList{"nav#block-riverside-main, line 10: 7 items", "ul.nav, line 33: 8 items"}));
        QVERIFY(builds >= 1);
        QCOMPARE(h.prompts.filters.value(0), Message(Msg::ImportFilter));
        QVERIFY(w.documentFileName().empty());
        QCOMPARE(Outline(w.tree().top()),
                 std::string("Start -> /index.php\n"
                             "Events -> /index.php/events\n"
                             "  Readings -> /index.php/events/readings\n"
                             "  Workshops -> /index.php/events/workshops\n"
                             "\n"
                             "Services\n"
                             "  Printing -> /index.php/services/printing\n"
                             "  Catalogue -> https://catalogue.example.org/\n"));
        // The look is the template's: its bar's layout and colour are the menu's.
        QFile f(h.installFolder + "templates/Midnight Bar.qvx");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The "+ 4" skips the four characters of "mi0=". The template's global record runs from
        // there to the next carriage return. Only layout, background colour and menu type have to
        // match the imported menu's top record.
        const int at = text.indexOf("mi0=") + 4;
        const std::string global = text.mid(at, text.indexOf('\r', at) - at).toStdString();
        for (size_t pos : {GlobalField::Layout, GlobalField::BgColor, GlobalField::MenuType})
            QCOMPARE(GetField(w.tree().top()->text(colProperties), pos), GetField(global, pos));
        // The import leaves the menu untitled and writes no project file into the working folder.
        QVERIFY(!QFile::exists(h.workingFolder() + "imported.qvx"));
    }

    void yesThenACancelledSaveDialogKeepsTheMenu() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        w.editor().addItem();  // an unsaved change
        const std::string before = BuildProjectText(w.tree(), w.paths(), false);
        h.prompts.openNames.push_back(kPages + "cms-lists.html");
        // The single Yes answers the save question about the unsaved change. With no save name
        // queued, the save dialog is cancelled, and that must abort the import.
        h.prompts.answers = {Answer::Yes};  // no name given: the save dialog is cancelled
        QVERIFY(WithImportWindow([&] { TestAccess(w).actions().importMenu->trigger(); },
                                 [&](MenuImportWindow& d) { d.findChild<QPushButton*>("btnOk")->click(); }));
        // Exactly one question is asked, the save question; the cancelled save leads to no further
        // prompt.
        QCOMPARE(h.prompts.questions.size(), 1);
        QCOMPARE(BuildProjectText(w.tree(), w.paths(), false), before);
        QVERIFY(w.documentModified());
    }

    void fileWithoutMenuGetsItsMessageAndKeepsTheMenu() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const size_t before = w.tree().count();
        const QString page = h.tempPath("plain.html");
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The page holds a single link, and the test expects it to count as a page without a menu.
        f.write("<p>Only <a href=a.html>one link</a> here.</p>");
        f.close();
        h.prompts.openNames.push_back(page);
        bool opened = WithImportWindow([&] { TestAccess(w).actions().importMenu->trigger(); },
                                       [](MenuImportWindow&) {});
        // The error is reported before any import window appears, so none is ever seen.
        QVERIFY(!opened);
        QCOMPARE(h.prompts.errors,
                 QStringList{Message(Msg::ImportNoMenu).arg(page)});
        QCOMPARE(w.tree().count(), before);
    }
};

QV_DESIGNER_TEST_MAIN(ImportTest)
#include "import_test.moc"
