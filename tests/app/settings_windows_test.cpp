// The Options dialog, the insertion-point picker, the browser windows and
// the font list windows on their own, with scripted file choices and beeps.
#include <QFile>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

#include "app/panels/color_field_editor.h"
#include "app/panels/spin_edit.h"
#include "app/preview/browser_dialogs.h"
#include "app/settings/installed_font_list.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/insertion_point_dialog.h"
#include "app/settings/options_dialog.h"
#include "designer_harness.h"

using namespace qv;

namespace {

// Collects every row's text in list order, so a test can compare a list's whole contents with a
// single QCOMPARE.
QStringList Rows(const QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

// Gives the row of the current item only when that item is also selected. No current item, or a
// current item whose selection was cleared, both give -1.
int Selected(const QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

// Returns the path even when the file cannot be opened. A write failure therefore shows up later,
// as a missing or empty page, rather than here.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
}

// The services lambdas capture this. The fixture must therefore outlive any dialog given them;
// each test declares the dialog after the fixture, so the dialog is destroyed first.
struct OptionsFixture {
    PreviewOptions option;
    std::vector<std::string> fileList = {"/site/a.htm", "/site/b.htm"};
    // Each entry belongs to the fileList entry at the same index, written "first,second". After a
    // pick of {9, 8}, addRefusesDuplicatesAndACancelledPick expects the stored entry "9,8".
    std::vector<std::string> filePos = {"1,2", "3,4"};
    QStringList chosen;  // answers of the file dialog, in order
    int beeps = 0;
    int picks = 0;
    // The value pickPoint returns. False plays the user cancelling the insertion-point picker.
    bool confirmPick = true;
    std::vector<std::string> log;

    // previewFile differs from "/site/b.htm" only in letter case, so the first test proves the
    // page match ignores case. posX and posY agree with filePos[1], "3,4".
    OptionsFixture() {
        option.leftMargin = "5";
        option.topMargin = "7";
        option.bgColor = "#FF8000";
        option.previewFile = "/SITE/B.htm";
        option.posX = 3;
        option.posY = 4;
    }
    OptionsServices services() {
        OptionsServices s;
        // Hands out the scripted answers front first. Once they run out, an empty string plays a
        // cancelled file dialog.
        s.chooseFile = [this](QWidget*, const QString&) { return chosen.isEmpty() ? QString() : chosen.takeFirst(); };
        // Writes {9, 8} into pos even when it then reports a cancel, so a refused pick must leave
        // no row behind.
        s.pickPoint = [this](QWidget*, const QString&, PagePosition& pos) {
            ++picks;
            pos = {9, 8};
            return confirmPick;
        };
        s.beep = [this] { ++beeps; };
        s.log = [this](const std::string& line) { log.push_back(line); };
        return s;
    }
};

}  // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Row 0 is the fixed "Use Default Page" entry, so fileList[i] shows at row i + 1 and b.htm at
    // row 2. The dialog counts as cancelled until accepted.
    void optionsOpensOnTheRecordAndSelectsThePreviewPage() {
        OptionsFixture f;
        OptionsDialog d(f.option, f.fileList, f.filePos, f.services());
        auto* list = d.findChild<QListWidget*>("lstPages");
        QCOMPARE(Rows(list), QStringList({"Use Default Page", "/site/a.htm", "/site/b.htm"}));
        QCOMPARE(Selected(list), 2);  // letter case ignored
        QCOMPARE(d.findChild<SpinEdit*>("edtTopMargin")->text(), QString("7"));
        QCOMPARE(d.findChild<QLineEdit*>("edtBgColor")->text(), QString("#FF8000"));
        QCOMPARE(d.colorEditor().colorOf(d.findChild<QToolButton*>("btnBgColor")), TextToColor("#FF8000"));
        QCOMPARE(d.findChild<QToolButton*>("btnBgColor")->toolTip(), QString("Click to Pick a Color"));
        QVERIFY(f.log.size() >= 2);
        QCOMPARE(f.log.front(), std::string("edtbtn added"));
        QVERIFY(std::find(f.log.begin(), f.log.end(), "ColorEditor Created") != f.log.end());
        QVERIFY(d.cancelled());
    }

    void marginsKeepZeroToHundred() {
        OptionsFixture f;
        OptionsDialog d(f.option, f.fileList, f.filePos, f.services());
        auto* left = d.findChild<SpinEdit*>("edtLeftMargin");
        // Typed key by key: "2", "25", "250" -> "100".
        left->lineEdit()->selectAll();
        QTest::keyClicks(left->lineEdit(), "250");
        QCOMPARE(left->text(), QString("100"));
        // Pasted whole.
        const std::pair<const char*, const char*> cases[] = {{"-3", "0"}, {"abc", "0"}, {"42", "42"}, {"", "0"}};
        for (const auto& [pasted, shown] : cases) {
            left->lineEdit()->setText(pasted);
            QCOMPARE(left->text(), QString(shown));
        }
    }

    void defaultPageAndOkClearsThePreviewFileAndKeepsThePoint() {
        OptionsFixture f;
        OptionsDialog d(f.option, f.fileList, f.filePos, f.services());
        auto* list = d.findChild<QListWidget*>("lstPages");
        list->setCurrentRow(0);
        QVERIFY(!d.findChild<QPushButton*>("btnEdit")->isEnabled());
        QVERIFY(!d.findChild<QPushButton*>("btnDelete")->isEnabled());
        // Calling the slots directly bypasses the disabled buttons. Each slot must guard the
        // default row on its own, and each guard beeps once, giving the two beeps expected.
        d.editPage();
        d.deletePage();
        QCOMPARE(f.beeps, 2);
        // Accepting with the default row empties previewFile but keeps the stored point 3,4 and
        // the colour unchanged.
        d.accept();
        QVERIFY(!d.cancelled());
        QCOMPARE(d.option().previewFile, std::string());
        QCOMPARE(d.option().posX, 3);
        QCOMPARE(d.option().posY, 4);
        QCOMPARE(d.option().bgColor, std::string("#FF8000"));
    }

    void addRefusesDuplicatesAndACancelledPick() {
        OptionsFixture f;
        OptionsDialog d(f.option, f.fileList, f.filePos, f.services());
        // chooseFile reads chosen only when addPage runs, so the answers can be set after the
        // dialog is built. "/site/A.HTM" matches a.htm ignoring case, so it is refused with a beep
        // before the picker opens.
        f.chosen = {"/site/A.HTM"};
        d.addPage();
        QCOMPARE(f.beeps, 1);
        QCOMPARE(f.picks, 0);
        f.confirmPick = false;
        f.chosen = {"/site/c.htm"};
        // The picker is asked (picks becomes 1) but returns false, so rowCount stays 3: the
        // default row plus two files.
        d.addPage();
        QCOMPARE(f.picks, 1);
        QCOMPARE(d.pages().rowCount(), 3);
        f.confirmPick = true;
        f.chosen = {"/site/c.htm"};
        // A confirmed pick appends a fourth row, and its position string comes from the {9, 8} the
        // picker wrote.
        d.addPage();
        QCOMPARE(d.pages().rowCount(), 4);
        QCOMPARE(d.pages().filePos().back(), std::string("9,8"));
    }

    // Deleting the only file leaves just the default row. The selection falls back to row 0, and
    // Delete is disabled there.
    void deleteSelectsTheNewLastThenTheDefaultPage() {
        OptionsFixture f;
        f.fileList = {"/only.htm"};
        f.filePos = {"0,0"};
        f.option.previewFile = "/only.htm";
        OptionsDialog d(f.option, f.fileList, f.filePos, f.services());
        auto* list = d.findChild<QListWidget*>("lstPages");
        QCOMPARE(Selected(list), 1);
        d.deletePage();
        QCOMPARE(Rows(list), QStringList({"Use Default Page"}));
        QCOMPARE(Selected(list), 0);
        QVERIFY(!d.findChild<QPushButton*>("btnDelete")->isEnabled());
    }

    void pickerStartsAtTheStoredPointAndReportsTheCaret() {
        QTemporaryDir dir;
        QByteArray text;
        for (int i = 0; i < 20; ++i) text += "<p>line " + QByteArray::number(i) + "</p>\r\n";
        const QString page = WriteFile(dir, "page.htm", text);
        InsertionPointDialog picker(page, {4, 3});
        QVERIFY(picker.pageFound());
        QCOMPARE(picker.caretPoint().line, 3);
        QCOMPARE(picker.caretPoint().column, 4);
        QVERIFY(picker.sourceView()->isReadOnly());
        // The user puts the caret after 5 characters of line 12.
        QTextCursor c = picker.sourceView()->textCursor();
        c.setPosition(picker.sourceView()->document()->findBlockByNumber(12).position() + 5);
        picker.sourceView()->setTextCursor(c);
        QCOMPARE(picker.caretPoint().column, 5);
        QCOMPARE(picker.caretPoint().line, 12);
        QCOMPARE(picker.findChild<QLabel*>("lblCaret")->text(), QString("Line 13, Column 6"));
    }

    // A page that cannot be read gives an empty view and a visible notice naming the path. OK
    // stays disabled, so no point can be confirmed.
    void aMissingPageOpensEmptyAndCannotBeConfirmed() {
        InsertionPointDialog picker("/no/such/page.htm", {7, 3});
        QVERIFY(!picker.pageFound());
        QCOMPARE(picker.sourceView()->toPlainText(), QString());
        QVERIFY(!picker.findChild<QLabel*>("lblMissing")->isHidden());
        QVERIFY(picker.findChild<QLabel*>("lblMissing")->text().contains("/no/such/page.htm"));
        QVERIFY(!picker.findChild<QPushButton*>("btnOK")->isEnabled());
    }

    void browserEditorNeedsANameAndRefusesNonPrograms() {
        QTemporaryDir dir;
        const QString document = WriteFile(dir, "notes.txt", "x");
        const QString program = WriteFile(dir, "mybrowser", "#!/bin/sh\n");
        // Adds owner-execute to the permissions the file already has, which makes the script count
        // as a program.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        QStringList errors, answers = {document, program};
        BrowserServices s = DefaultBrowserServices();
        // Each browse call takes the next answer in order. The test calls browse exactly twice:
        // first a plain text file, then the executable script.
        s.chooseFile = [&](QWidget*, const QString&) { return answers.takeFirst(); };
        s.showError = [&](QWidget*, const QString& m) { errors << m; };
        BrowserEditDialog editor({}, s);
        QVERIFY(!editor.okButton()->isEnabled());
        editor.browse();  // a document: refused
        QCOMPARE(errors.size(), 1);
        QCOMPARE(editor.pathEdit()->text(), QString());
        editor.browse();
        QCOMPARE(editor.pathEdit()->text(), program);
        // keyClicks appends to the name field, so the second typing leaves "   Mine". A name of
        // blanks alone keeps OK disabled.
        QTest::keyClicks(editor.nameEdit(), "   ");
        QVERIFY(!editor.okButton()->isEnabled());
        QTest::keyClicks(editor.nameEdit(), "Mine");
        QVERIFY(editor.okButton()->isEnabled());
        // The path field is read-only, so only browse can fill it.
        QVERIFY(editor.pathEdit()->isReadOnly());
    }

    void browserListEditCancelChangesNothing() {
        BrowserServices s = DefaultBrowserServices();
        int beeps = 0;
        s.beep = [&] { ++beeps; };
        // The real editor, edited and then cancelled.
        s.editEntry = [&](QWidget*, BrowserEntry& entry) {
            BrowserEditDialog editor(entry, s);
            editor.nameEdit()->setText("Changed");
            editor.reject();
            entry = editor.entry();
            return !editor.cancelled();
        };
        // Entries are written as the name, a \x01 byte, the path and CRLF, as the rows Alpha and
        // Beta show. Row 0 is a fixed auto-detect entry that is not part of this text.
        BrowserListDialog list("Alpha\x01/opt/alpha\r\nBeta\x01/opt/beta\r\n", {}, {}, s);
        QCOMPARE(Rows(list.browserList()), QStringList({"Internet Explorer  <Auto Detect>", "Alpha", "Beta"}));
        QVERIFY(!list.findChild<QPushButton*>("btnEdit")->isEnabled());
        // Edit is disabled with nothing selected, and calling the slot anyway beeps.
        list.editBrowser();  // nothing selected
        QCOMPARE(beeps, 1);
        list.browserList()->setCurrentRow(0);
        // The fixed auto-detect row cannot be deleted, so this beeps instead.
        list.deleteBrowser();  // the fixed row
        QCOMPARE(beeps, 2);
        list.browserList()->setCurrentRow(1);
        QVERIFY(list.findChild<QPushButton*>("btnEdit")->isEnabled());
        list.editBrowser();
        QCOMPARE(list.browsersText(), std::string("Alpha\x01/opt/alpha\r\nBeta\x01/opt/beta\r\n"));
        list.browserList()->setCurrentRow(2);
        list.deleteBrowser();
        // Deleting row 2, the last row, moves the selection to the new last row, 1.
        QCOMPARE(Selected(list.browserList()), 1);  // the deleted row was the last
        list.reject();
        QVERIFY(list.cancelled());
    }

    void installedBrowsersAreAddedWithOneClick() {
        BrowserServices s = DefaultBrowserServices();
        // Each installed browser gets a button named btnInstalled followed by its index, so
        // Chromium, at index 1, has btnInstalled1.
        BrowserListDialog list("", {}, {{"Firefox", "/usr/bin/firefox"}, {"Chromium", "/usr/bin/chromium"}}, s);
        auto* chromium = list.findChild<QPushButton*>("btnInstalled1");
        QVERIFY(chromium && chromium->isEnabled());
        QTest::mouseClick(chromium, Qt::LeftButton);
        // Once a browser is listed its button is disabled, which stops it being added twice. Only
        // Chromium then appears in browsersText.
        QVERIFY(!chromium->isEnabled());  // listed now
        QCOMPARE(Rows(list.browserList()).last(), QString("Chromium"));
        list.accept();
        QVERIFY(!list.cancelled());
        QCOMPARE(list.browsersText(), std::string("Chromium\x01/usr/bin/chromium\r\n"));
    }

    void fontListWindowRules() {
        FontListDialog w;
        int beeps = 0;
        w.setBeep([&] { ++beeps; });
        QStringList editorGot;
        QString editorAnswer;
        // The runner receives the stack being edited (empty for a new one) and returns the edited
        // text. The test records each stack it was handed.
        w.setStackEditorRunner([&](const QString& stack) {
            editorGot << stack;
            return editorAnswer;
        });
        w.setList({"A,serif", "B,mono", "C,sans-serif"});
        QCOMPARE(Selected(w.stackList()), 0);
        // Row 0 cannot move up and row 2, the last, cannot move down, so each attempt beeps.
        // Moving row 2 up swaps it with row 1, and the selection follows it.
        w.moveUp();
        QCOMPARE(beeps, 1);
        w.stackList()->setCurrentRow(2);
        w.moveDown();
        QCOMPARE(beeps, 2);
        w.moveUp();
        QCOMPARE(w.list(), QStringList({"A,serif", "C,sans-serif", "B,mono"}));
        QCOMPARE(Selected(w.stackList()), 1);

        editorAnswer = "";
        // An empty answer from the editor removes the stack instead of storing an empty entry.
        w.editStack();  // edited down to nothing: deleted
        QCOMPARE(editorGot.last(), QString("C,sans-serif"));
        QCOMPARE(w.list(), QStringList({"A,serif", "B,mono"}));
        editorAnswer = "D,serif";
        // Adding opens the editor with an empty stack, appends the answer and selects it, here at
        // row 2.
        w.addStack();
        QCOMPARE(editorGot.last(), QString());
        QCOMPARE(w.list().last(), QString("D,serif"));
        QCOMPARE(Selected(w.stackList()), 2);
        // Cancel restores the list given to setList, including the stack deleted above.
        w.reject();  // Cancel: the starting list
        QCOMPARE(w.list(), QStringList({"A,serif", "B,mono", "C,sans-serif"}));
    }

    void stackEditorComposesAStack() {
        FontStackDialog editor;
        int beeps = 0;
        editor.setBeep([&] { ++beeps; });
        // The stack is split on commas into the chosen list, with the first row selected; stack()
        // joins the rows back with commas.
        editor.setStack("Verdana,Arial,Helvetica,sans-serif");
        QCOMPARE(Selected(editor.chosenList()), 0);
        editor.chosenList()->setCurrentRow(1);
        editor.moveUp();
        QCOMPARE(editor.stack(), QString("Arial,Verdana,Helvetica,sans-serif"));
        editor.moveUp();  // at the top
        QCOMPARE(beeps, 1);
        QCOMPARE(Selected(editor.chosenList()), 0);

        // Besides installed fonts, the available list must hold the generic family names
        // "sans-serif" (exactly once) and "fantasy".
        editor.loadFonts();
        InstalledFontList* available = editor.availableList();
        QVERIFY(available->count() > 0);
        QList<QListWidgetItem*> generic = available->findItems("sans-serif", Qt::MatchExactly);
        QCOMPARE(generic.size(), 1);
        available->setCurrentItem(generic.front());
        // Copying a font that is already chosen beeps and leaves the stack as it was.
        editor.copyFont();  // chosen already
        QCOMPARE(beeps, 2);
        QCOMPARE(editor.stack(), QString("Arial,Verdana,Helvetica,sans-serif"));
        available->setCurrentItem(available->findItems("fantasy", Qt::MatchExactly).value(0));
        // A copied font is appended after the four chosen fonts and selected, so count becomes 5
        // and the selected row 4.
        editor.copyFont();
        QCOMPARE(editor.chosenList()->count(), 5);
        QCOMPARE(Selected(editor.chosenList()), 4);
        // A current item remains after clearSelection, but it no longer counts as selected, so
        // removeFont must treat this as nothing selected.
        editor.chosenList()->clearSelection();
        editor.removeFont();  // nothing selected: nothing removed
        QCOMPARE(beeps, 3);
        QCOMPARE(editor.chosenList()->count(), 5);
        // Rejecting restores the stack passed to setStack, undoing both the move and the copy.
        editor.reject();
        QCOMPARE(editor.stack(), QString("Verdana,Arial,Helvetica,sans-serif"));
    }

    void fontListBoxMarksOutlineFonts() {
        InstalledFontList box;
        // The list loads no fonts until it is activated.
        QCOMPARE(box.count(), 0);  // inactive: nothing loaded
        box.setActive(true);
        QVERIFY(box.count() > 0);
        bool anyOutline = false;
        for (const InstalledFont& f : box.fonts()) anyOutline = anyOutline || f.isTrueType;
        QVERIFY(anyOutline);
        QVERIFY(!box.trueTypeMark().isNull());
        // With the filter on, every remaining row must report isTrueType.
        box.setTrueTypeOnly(true);
        for (int i = 0; i < box.count(); ++i) QVERIFY(box.isTrueType(i));
    }
};

// Supplies main for this test class. The moc include below is needed because the Q_OBJECT class is
// declared inside this .cpp file.
QV_DESIGNER_TEST_MAIN(SettingsWindowsTest)
#include "settings_windows_test.moc"
