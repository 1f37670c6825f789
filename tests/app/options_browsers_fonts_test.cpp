// The Options command, the Preview button's browser drop-down, the font
// lists of the face drop-downs, the dialogs' start folders, and a preview
// that stays on its page, all driven through the real main window.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/app/accessible_names.h"
#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/app/start_folder_prompts.h"
#include "app/lang/app_messages.h"
#include "app/panels/spin_edit.h"
#include "app/preview/browser_dialogs.h"
#include "app/preview/preview_pane.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/options_dialog.h"
#include "core/model/records.h"
#include "core/model/tree_editor.h"
#include "core/panels/face_list.h"
#include "designer_harness.h"

using namespace qv;

namespace {

// Renders a menu as one list of texts, with each separator as "-", so a whole menu layout can be
// compared in a single QCOMPARE.
QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// Collects the combo's item texts in index order.
QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// Builds what both face drop-downs are expected to list on a first run, from the default font
// stacks passed through FaceDropDownEntries.
QStringList DefaultEntries() {
    QStringList e;
    for (const std::string& s : FaceDropDownEntries(DefaultFontStacks())) e << QString::fromStdString(s);
    return e;
}

// Writes an HTML page of exactly `lines` CRLF-ended lines when lines is at least 3. It has two
// opening lines, lines-3 paragraph lines and one closing line, so 20 gives 2 + 17 + 1. QVERIFY
// fails the calling test and returns here if the file cannot be opened.
void WritePage(const QString& path, int lines) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Mine</title></head>\r\n<body>\r\n");
    for (int i = 2; i < lines - 1; ++i) f.write("<p>line of the page</p>\r\n");
    f.write("</body></html>\r\n");
}

}  // namespace

class OptionsBrowsersFontsTest : public QObject {
    Q_OBJECT
private slots:
    void optionsOkStoresThePickedPointAndRebuildsThePreview() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        const QString page = h.tempPath("mine.htm");
        WritePage(page, 20);
        // Queues the file name that the next open prompt returns; the Options dialog's addPage
        // takes it as the new page.
        h.prompts.openNames.push_back(page);
        QString pickedPage;
        // Starts at {-1,-1} so the later checks for 0 prove the pick-point callback ran and
        // received a fresh position.
        PagePosition startPoint{-1, -1};
        // Replaces the point picker: it records the page and the position it was given, then
        // writes {5,12} back and returns true as an accepted pick.
        TestAccess(w).services().pickPoint = [&](QWidget*, const QString& file, PagePosition& pos) {
            pickedPage = file;
            startPoint = pos;
            pos = {5, 12};
            return true;
        };
        // Drives the dialog in place of a modal run: it adds the page, selects row 1 and accepts
        // with OK.
        TestAccess(w).services().runOptions = [](OptionsDialog& d) {
            d.addPage();
            d.findChild<QListWidget*>("lstPages")->setCurrentRow(1);
            d.accept();
        };
        // Snapshot taken before OK so the check below can demand exactly one rebuild.
        const int builds = TestAccess(w).previewBuildCount();
        TestAccess(w).actions().options->trigger();

        QCOMPARE(pickedPage, page);
        QCOMPARE(startPoint.column, 0);  // a new page starts at its beginning
        QCOMPARE(startPoint.line, 0);
        // Stored lists are CRLF-terminated lines. The picked point is kept as "5,12" in FilePos
        // and split into PosX and PosY for the preview.
        QCOMPARE(h.store.value("FileList"), page.toStdString() + "\r\n");
        QCOMPARE(h.store.value("FilePos"), std::string("5,12\r\n"));
        QCOMPARE(h.store.value("PreviewFile"), page.toStdString());
        QCOMPARE(h.store.value("PosX"), std::string("5"));
        QCOMPARE(h.store.value("PosY"), std::string("12"));
        QCOMPARE(TestAccess(w).previewBuildCount(), builds + 1);
        // The preview page now lies beside the user's page (built on the worker).
        QVERIFY(h.waitForPreview());
        // The rebuild happens on a worker, so this check waits for the preview before comparing
        // folders.
        QCOMPARE(QFileInfo(QString::fromStdString(TestAccess(w).previewPagePath())).absolutePath(), QFileInfo(page).absolutePath());
        QCOMPARE(h.prompts.filters.last(), Message(Msg::HtmlFilter));
    }

    void optionsCancelChangesNothing() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        // Whole-store snapshot: a cancelled dialog must leave every stored value unchanged.
        const auto before = h.store.values();
        const int builds = TestAccess(w).previewBuildCount();
        QString shownMargin;
        TestAccess(w).services().runOptions = [&](OptionsDialog& d) {
            auto* left = d.findChild<SpinEdit*>("edtLeftMargin");
            left->lineEdit()->clear();
            QTest::keyClicks(left->lineEdit(), "250");
            // Captures what the edit shows after 250 is typed; the test expects 100 there.
            shownMargin = left->text();
            d.reject();
        };
        TestAccess(w).actions().options->trigger();
        QCOMPARE(shownMargin, QString("100"));
        QVERIFY(h.store.values() == before);
        QCOMPARE(TestAccess(w).previewBuildCount(), builds);
        // The window's own setting keeps its previous value of "5", apart from anything the dialog
        // showed.
        QCOMPARE(TestAccess(w).settings().preview.leftMargin, std::string("5"));
    }

    void optionsControlsAllHaveNames() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        // Starts non-empty so an empty result proves the stub ran and found every control named.
        QString unnamed = "not shown";
        TestAccess(w).services().runOptions = [&](OptionsDialog& d) {
            d.show();  // named once translated
            unnamed = UnnamedControls(&d).join("; ");
            d.reject();
        };
        TestAccess(w).actions().options->trigger();
        QCOMPARE(unnamed, QString());
    }

    void firstRunShowsTheSixStacksAndTheTwoEntries() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        for (const char* name : {"cboFontFace", "cboFontFaceOver"})
            QCOMPARE(Items(w.findChild<QComboBox*>(name)), DefaultEntries());
        QCOMPARE(h.store.value("FontList"), JoinSettingLines(DefaultFontStacks()));
    }

    void editFontListMovesAStackUpAndStoresIt() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        auto* face = w.findChild<QComboBox*>("cboFontFace");
        // Selects a face first so the test can check it is restored after the editor closes.
        face->setCurrentText("Georgia,Times New Roman,Times,serif");
        QStringList shownInWindow;
        TestAccess(w).services().runFontList = [&](FontListDialog& d) {
            shownInWindow = d.list();
            // Moving row 1 up swaps it with row 0. The stored order therefore becomes the Times
            // stack then the Arial stack.
            d.stackList()->setCurrentRow(1);
            d.moveUp();
            d.accept();
        };
        // Choosing the last item opens the font-list editor rather than applying a face.
        face->setCurrentIndex(face->count() - 1);  // "Edit Font List..."
        QCOMPARE(shownInWindow.size(), 6);  // the two entries are not stacks
        const std::vector<std::string> stored = SplitSettingLines(h.store.value("FontList"));
        QCOMPARE(stored.size(), size_t(6));
        QCOMPARE(stored[0], std::string("Times New Roman,Times,serif"));
        QCOMPARE(stored[1], std::string("Arial,Helvetica,sans-serif"));
        QCOMPARE(w.findChild<QComboBox*>("cboFontFaceOver")->itemText(0), QString("Times New Roman,Times,serif"));
        // Six stacks plus the two entries make 8 items, with "Edit Font List..." last at index 7.
        QCOMPARE(face->itemText(7), QString("Edit Font List..."));
        QCOMPARE(face->currentText(), QString("Georgia,Times New Roman,Times,serif"));  // the face is back
    }

    void emptyBrowsersGivesTheFiveFixedItems() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QCOMPARE(MenuTexts(TestAccess(w).browserMenu()),
                 QStringList({"Default Browser", "-", "Internet Explorer ", "-", "Edit Browser List..."}));
        // Reading the missing setting writes its default back into the store.
        QVERIFY(h.store.contains("Browsers"));  // read with its default written
        QVERIFY(TestAccess(w).actions().preview->isEnabled());
    }

    void browserEntriesInOrderAndDeletingAlpha() {
        // Creation is deferred so the store can be seeded before the window reads it in create().
        DesignerHarness h({}, false);
        // Each browser is a name and a program path joined by \x01, one CRLF-ended line per
        // browser.
        h.store.setValue("Browsers", "Alpha\x01/opt/alpha\r\nBeta\x01/opt/beta\r\n");
        h.create();
        MainWindow& w = h.window();
        QMenu* menu = TestAccess(w).browserMenu();
        // Indices 0 to 2 hold the fixed items, so the stored browsers follow from index 3 in their
        // stored order.
        QCOMPARE(menu->actions().value(3)->text(), QString("Alpha"));
        QCOMPARE(menu->actions().value(4)->text(), QString("Beta"));

        std::vector<BrowserLaunch> launched;
        // Captures launches instead of starting processes and reports each one as a success.
        TestAccess(w).services().launch = [&](const BrowserLaunch& l) {
            launched.push_back(l);
            return true;
        };
        // A menu entry starts its program with the preview page. The Preview action triggered next
        // opens that same page with the default browser.
        menu->actions().value(4)->trigger();
        TestAccess(w).actions().preview->trigger();
        QCOMPARE(launched.size(), size_t(2));
        QCOMPARE(launched[0].kind, BrowserLaunch::StartProgram);
        QCOMPARE(launched[0].program, std::string("/opt/beta"));
        QCOMPARE(launched[0].argument, TestAccess(w).previewPagePath());
        QCOMPARE(launched[1].kind, BrowserLaunch::OpenWithDefault);  // the button itself: the default browser
        QCOMPARE(launched[1].argument, TestAccess(w).previewPagePath());

        TestAccess(w).services().runBrowserList = [](BrowserListDialog& d) {
            // Row 1 of the dialog is Alpha, as the stored result with only Beta left shows.
            d.browserList()->setCurrentRow(1);
            d.deleteBrowser();
            d.accept();
        };
        // Returns no installed browsers, so the dialog can add nothing from the system.
        TestAccess(w).services().installedBrowsers = [] { return std::vector<BrowserEntry>{}; };
        menu->actions().last()->trigger();  // "Edit Browser List..."
        QCOMPARE(MenuTexts(menu),
                 QStringList({"Default Browser", "-", "Internet Explorer ", "Beta", "-", "Edit Browser List..."}));
        QCOMPARE(h.store.value("Browsers"), std::string("Beta\x01/opt/beta\r\n"));
    }

    void fileDialogsStartInTheDocumentsFolderThenTheLastChosen() {
        DesignerHarness h;
        MainWindow& w = h.window();
        const QString project = h.tempPath("menu.qvx");
        h.prompts.saveNames.push_back(project);
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        // A first save does not start in the process's current folder.
        QVERIFY(h.prompts.startFolder() != QDir::currentPath() + "/");
        QDir other(h.tempPath("site"));
        QVERIFY(QDir().mkpath(other.path()));
        // An empty name gives openCommand's prompt an answer, so the test only observes the folder
        // the prompt started in.
        h.prompts.openNames.push_back("");
        w.openCommand();
        QCOMPARE(h.prompts.startFolder(), QFileInfo(project).absolutePath() + "/");
        // Remembering a file makes its folder the next start folder, overriding the project's
        // folder.
        TestAccess(w).dialogFolders().remember(other.filePath("index.htm"));
        h.prompts.openNames.push_back("");
        w.openCommand();
        QCOMPARE(h.prompts.startFolder(), other.path() + "/");
    }

    void aLinkClickLeavesThePreviewPageLoaded() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        const QUrl page = TestAccess(w).preview()->currentUrl();
        // Adds a link to a page that does not exist and clicks it inside the preview.
        TestAccess(w).preview()->view()->page()->runJavaScript(
            "var a = document.createElement('a'); a.href = 'missing-page.htm'; a.id = 'qvTestLink';"
            "a.textContent = 'x'; document.body.appendChild(a); a.click();");
        // The click is seen through the status text; the URL check then shows the preview did not
        // navigate away.
        QTRY_VERIFY_WITH_TIMEOUT(TestAccess(w).preview()->statusText().contains("missing-page.htm"), 10000);
        QCOMPARE(TestAccess(w).preview()->currentUrl(), page);
        // The page is still the live preview: its script still answers.
        bool answered = false;
        // Runs script on the page after the click: the injected link still being found proves the
        // same document stayed loaded.
        TestAccess(w).preview()->view()->page()->runJavaScript("document.getElementById('qvTestLink') !== null",
                                                   [&](const QVariant& v) { answered = v.toBool(); });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
    }

    void aClickOnAnItemInDesignModeSelectsIt() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        w.editor().addItem();
        // The first added item is kept, and the second addItem moves focus away from it, so a
        // later selection of it can only come from the click.
        MenuNode* second = w.tree().focused();
        w.editor().addItem();
        h.settle();
        QVERIFY(h.waitForPreview());
        QVERIFY(w.tree().focused() != second);
        // The item's id is read from its properties field and matched by the data-id the injected
        // element carries.
        const QString id = QString::fromStdString(GetField(second->text(colProperties), ItemField::Id));

        auto click = [&] {
            // Clicks a span inside the element with the data-id, not the element itself.
            TestAccess(w).preview()->view()->page()->runJavaScript(
                "var d = document.createElement('div'); d.setAttribute('data-id', '" + id +
                "'); var s = document.createElement('span'); d.appendChild(s); document.body.appendChild(d); s.click();");
        };
        click();  // Design Mode off: a click selects nothing
        // Gives a wrongly wired click time to select before asserting nothing changed.
        QTest::qWait(300);
        QVERIFY(w.tree().focused() != second);

        TestAccess(w).actions().designMode->trigger();
        // Turning Design Mode on rebuilds the page, so the click waits for that preview first.
        QVERIFY(h.waitForPreview());
        click();
        QTRY_COMPARE_WITH_TIMEOUT(w.tree().focused(), second, 10000);
    }

    void phoneTogglesTheNarrowPreview() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QAction* phone = TestAccess(w).actions().phone;
        QVERIFY(phone && phone->isCheckable());
        phone->trigger();
        QVERIFY(TestAccess(w).preview()->phoneWidth());
        QCOMPARE(TestAccess(w).preview()->view()->maximumWidth(), 375);
        // The view narrows through layout after the maximum width is set, so the check retries
        // until it is applied.
        QTRY_VERIFY(TestAccess(w).preview()->view()->width() <= 375);
        phone->trigger();
        QVERIFY(TestAccess(w).preview()->view()->maximumWidth() > 375);
    }
};

// Runs the slots under the designer test harness's main.
QV_DESIGNER_TEST_MAIN(OptionsBrowsersFontsTest)
#include "options_browsers_fonts_test.moc"
