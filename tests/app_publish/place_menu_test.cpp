// The page-editing step: the editor, Insert, Save and the checks when the
// user leaves the page.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "app/publish/place_menu_page.h"
#include "app/publish/publish_messages.h"
#include "core/publish/menu_block.h"
#include "core/publish/script_tags.h"
#include "publish_harness.h"

using namespace qv;

namespace {

struct PlaceMenu {
    PublishHarness h;
    QString page;
    PlaceMenuPage* step = nullptr;
    QPlainTextEdit* editor = nullptr;

    explicit PlaceMenu(const QByteArray& pageText = kTestPage) {
        h.writeFile("site/index.htm", pageText);
        page = h.path("site/index.htm");
        h.open(h.source("images", "js"));
        h.start(PublishWay::InsertIntoPage);
        h.find<QComboBox>("cboPageFile")->setEditText(page);
        // The menu's files are copied first, to where the page will look.
        h.next();
        h.next();
        h.next();
        step = h.find<PlaceMenuPage>("tbPlaceMenu");
        editor = step->editor();
    }
    void putCursor(int line, int column) {
        QTextCursor c(editor->document()->findBlockByNumber(line));
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
        editor->setTextCursor(c);
    }
    QByteArray disk() const { return h.readFile("site/index.htm"); }
    // Types text with letters beyond ASCII, which QTest::keyClicks cannot.
    void type(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(editor, &press);
            QApplication::sendEvent(editor, &release);
        }
    }
};

}  // namespace

class PlaceMenuTest : public QObject {
    Q_OBJECT
private slots:
    void enteringShowsThePageWithTheCursorAtItsStartAndSaveOff() {
        PlaceMenu p;
        QCOMPARE(p.h.page(), WizardPage::tbPlaceMenu);
        QCOMPARE(p.editor->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(p.editor->textCursor().position(), 0);
        QVERIFY(!p.h.button("btnSave")->isEnabled());
        QCOMPARE(p.editor->document()->blockCount(), 8);
        p.putCursor(5, 3);
        QCOMPARE(p.step->caretLine(), 5L);
        QCOMPARE(p.step->caretColumn(), 3L);
        QCOMPARE(p.h.find<QLabel>("lblCaret")->text(), QString("Line 6, Column 4"));
        QTest::keyClicks(p.editor, "x");
        QVERIFY(p.h.button("btnSave")->isEnabled());
    }

    void insertSelectsTheBlockAndSaveAddsTheHeadTagOnce() {
        PlaceMenu p;
        p.putCursor(5, 3);  // inside "<p>Welcome</p>", after "<p>"
        // A selection collapses to the text cursor (its moving end): the menu goes there.
        QTextCursor c = p.editor->textCursor();
        c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 4);
        p.editor->setTextCursor(c);
        p.h.button("btnInsert")->click();
        QString selected = p.editor->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        // The block between its markers: the menu's links first, then the
        // script, whose opening tag shares its line with the first call.
        const QString begin = "<!-- begin Quorvane menu \"shop.qvx\" -->";
        const QString end = "<!-- end Quorvane menu \"shop.qvx\" -->";
        QVERIFY2(selected.startsWith(begin + "\n<nav class=\"qvnav\""), qPrintable(selected));
        QVERIFY(selected.contains("</nav>\n" + QString(kOpeningScriptTag) + "BuildLayer("));
        QVERIFY(selected.endsWith("HideDiv();\n</script>\n" + end));
        QVERIFY(p.editor->toPlainText().contains("<p>Welc" + begin));
        QVERIFY(p.editor->toPlainText().contains(end + "\nome</p>"));
        QVERIFY(p.h.button("btnSave")->isEnabled());
        QVERIFY(p.editor->hasFocus());

        // Insert again, the cursor elsewhere: the page holds the menu, so the
        // block stays where it is and is selected again.
        const QString once = p.editor->toPlainText();
        p.putCursor(4, 0);
        p.h.button("btnInsert")->click();
        QCOMPARE(p.editor->toPlainText(), once);
        QCOMPARE(p.editor->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'), selected);

        p.h.button("btnSave")->click();
        QVERIFY(!p.h.button("btnSave")->isEnabled());
        p.h.button("btnSave")->setEnabled(true);
        p.h.button("btnSave")->click();  // saving again never adds a second tag
        const QByteArray disk = p.disk();
        QCOMPARE(disk.count(DeferredScriptTag("js").c_str()), 1);
        QVERIFY(disk.contains("<title>Shop</title>\r\n" + QByteArray(MarkedHeadCode("shop.qvx", "js").c_str()) +
                              "\r\n</head>"));
        QCOMPARE(disk.count(kOpeningScriptTag), 1);
        QCOMPARE(p.editor->toPlainText().toUtf8() + "\n", QByteArray(disk).replace("\r\n", "\n"));
    }

    void leavingWithoutInsertingAsksAndNoStays() {
        PlaceMenu p;
        p.h.prompts.answers = {false};
        QCOMPARE(p.h.next(), WizardPage::tbPlaceMenu);
        QCOMPARE(p.h.prompts.questions, QStringList{Message(Msg::NeedInsert)});
        p.h.prompts.answers = {true};
        QCOMPARE(p.h.next(), WizardPage::tbFinished);
        QCOMPARE(p.disk(), QByteArray(kTestPage));
    }

    void unsavedChangesAreOfferedForSavingOnNextAndBack_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("save");
        QTest::newRow("Next, Yes") << true << true;
        QTest::newRow("Next, No") << true << false;
        QTest::newRow("Back, Yes") << false << true;
        QTest::newRow("Back, No") << false << false;
    }
    void unsavedChangesAreOfferedForSavingOnNextAndBack() {
        QFETCH(bool, forward);
        QFETCH(bool, save);
        PlaceMenu p;
        p.putCursor(5, 0);
        p.h.button("btnInsert")->click();
        p.h.prompts.answers = {save};
        WizardPage reached = forward ? p.h.next() : p.h.back();
        QCOMPARE(reached, forward ? WizardPage::tbFinished : WizardPage::tbResPath);
        QCOMPARE(p.h.prompts.questions, QStringList{Message(Msg::ContentChanged)});
        QCOMPARE(p.disk().contains(kOpeningScriptTag), save);
        QCOMPARE(p.disk().contains(DeferredScriptTag("js").c_str()), save);
    }

    void enteringAgainReloadsTheFile() {
        PlaceMenu p;
        QTest::keyClicks(p.editor, "typed");
        p.h.prompts.answers = {false};
        QCOMPARE(p.h.back(), WizardPage::tbResPath);
        QCOMPARE(p.h.next(), WizardPage::tbPlaceMenu);
        QVERIFY(!p.editor->toPlainText().contains("typed"));
        QVERIFY(!p.h.button("btnSave")->isEnabled());
    }

    void aPageThatCannotBeWrittenIsReportedAndKeptInTheEditor() {
        PlaceMenu p;
        p.putCursor(5, 0);
        p.h.button("btnInsert")->click();
        // The page turns into a folder: nothing can be renamed over it.
        QVERIFY(QFile::remove(p.page));
        QVERIFY(QDir().mkpath(p.page + "/inside"));
        p.h.button("btnSave")->click();
        QCOMPARE(p.h.prompts.warnings.size(), 1);
        QVERIFY(p.h.button("btnSave")->isEnabled());
        QVERIFY(p.editor->toPlainText().contains(QString::fromStdString(DeferredScriptTag("js"))));
        QVERIFY(p.editor->toPlainText().contains(kOpeningScriptTag));

        // Leaving asks to save; when that fails again the wizard stays.
        p.h.prompts.answers = {true};
        QCOMPARE(p.h.next(), WizardPage::tbPlaceMenu);
        QCOMPARE(p.h.prompts.warnings.size(), 2);
        QVERIFY(QDir(p.page + "/inside").exists());
    }

    void nonBreakingSpacesAndBlankLinesSurviveTypingAndSaving() {
        const QByteArray page =
            "<html><head></head>\r\n<body>\r\n\r\n<p>a\xC2\xA0"
            "b</p>\r\n\r\n</body></html>\r\n";
        PlaceMenu p(page);
        p.putCursor(1, 6);
        QTest::keyClicks(p.editor, "x");  // the step now reads the editor's text
        QTest::keyClick(p.editor, Qt::Key_Backspace);
        p.h.button("btnInsert")->click();
        p.h.button("btnSave")->click();
        QByteArray disk = p.disk();
        QVERIFY(
            disk.contains("<p>a\xC2\xA0"
                          "b</p>\r\n\r\n</body></html>\r\n"));
        QVERIFY(disk.contains("<body><!-- begin Quorvane menu \"shop.qvx\" -->\r\n<nav class=\"qvnav\""));
        QVERIFY(disk.contains("</nav>\r\n" + QByteArray(kOpeningScriptTag)));
        // The empty rest of the line follows the block as a line of its own.
        QVERIFY(disk.contains("</script>\r\n<!-- end Quorvane menu \"shop.qvx\" -->\r\n\r\n\r\n<p>"));
    }

    void aPageInAnotherEncodingKeepsItsBytesWhenTheMenuIsOnlyInserted() {
        const QByteArray page = "<html><head></head>\r\n<body>\r\n<p>Caf\xE9</p>\r\n</body></html>\r\n";
        PlaceMenu p(page);
        p.putCursor(2, 0);
        p.h.button("btnInsert")->click();
        p.h.button("btnSave")->click();
        QVERIFY(p.h.prompts.warnings.isEmpty());
        QVERIFY(p.disk().contains("</script>\r\n<!-- end Quorvane menu \"shop.qvx\" -->\r\n<p>Caf\xE9</p>\r\n"));
        QCOMPARE(p.h.next(), WizardPage::tbFinished);  // nothing differs from the file: no question
        QVERIFY(p.h.prompts.questions.isEmpty());
    }

    void aLatin1PageTypedIntoKeepsEveryByteNotTouched() {
        // Not valid UTF-8 as a whole ("\xE9" alone), though one line holds a
        // pair that would be valid UTF-8 ("\xC3\xA9"): the editor shows the
        // page byte for byte and counts columns the same way.
        const QByteArray page =
            "<html><head></head>\r\n<body>\r\n<p>Caf\xE9 \xC3\xA9t\xE9</p>\r\n</body></html>\r\n";
        PlaceMenu p(page);
        QCOMPARE(p.editor->document()->findBlockByNumber(2).text(), QString::fromLatin1("<p>Caf\xE9 \xC3\xA9t\xE9</p>"));
        p.putCursor(1, 6);
        p.type(QString::fromLatin1("x\xE8"));  // typed: "x" and a Latin-1 letter
        p.putCursor(2, 10);  // between "\xC3\xA9" and "t"
        p.h.button("btnInsert")->click();
        p.h.button("btnSave")->click();
        QVERIFY(p.h.prompts.warnings.isEmpty());
        QByteArray disk = p.disk();
        QVERIFY2(disk.startsWith("<html><head>\r\n<!-- begin Quorvane run-time"), disk.constData());
        QVERIFY(disk.contains("\r\n<body>x\xE8\r\n<p>Caf\xE9 \xC3\xA9<!-- begin Quorvane menu"));
        QVERIFY(disk.contains("-->\r\nt\xE9</p>\r\n</body></html>\r\n"));
        QVERIFY(!disk.contains("\xEF\xBF\xBD"));  // no replacement characters
        // A character that Latin-1 cannot hold becomes an HTML reference.
        p.putCursor(6, 0);  // below the head block and "</head>"
        p.type(QString::fromUtf8("\xE2\x82\xAC"));
        p.h.button("btnSave")->click();
        QVERIFY(p.disk().contains("\r\n&#8364;<body>x\xE8\r\n"));
    }

    void aPageChangedByAnotherProgramIsNotOverwritten() {
        PlaceMenu p;
        p.putCursor(5, 0);
        p.h.button("btnInsert")->click();
        // Another program (or a publish run) writes the page meanwhile.
        p.h.writeFile("site/index.htm", "<html><head></head><body>theirs</body></html>\r\n");
        p.h.button("btnSave")->click();
        QCOMPARE(p.h.prompts.warnings.size(), 1);
        QVERIFY(p.h.prompts.warnings[0].contains("changed by another program"));
        QCOMPARE(p.disk(), QByteArray("<html><head></head><body>theirs</body></html>\r\n"));
        QVERIFY(p.h.button("btnSave")->isEnabled());
    }

    void aUtf16PageIsRefusedOnEntering() {
        QByteArray wide("\xFF\xFE", 2);
        for (char c : QByteArray("<html><head></head><body></body></html>\r\n")) wide += QByteArray(1, c) + QByteArray(1, '\0');
        PublishHarness h;
        h.writeFile("site/wide.htm", wide);
        h.open(h.source("images", "js"));
        h.start(PublishWay::InsertIntoPage);
        h.find<QComboBox>("cboPageFile")->setEditText(h.path("site/wide.htm"));
        QCOMPARE(h.next(), WizardPage::tbFile);
        QCOMPARE(h.prompts.warnings.size(), 1);
        QVERIFY(h.prompts.warnings[0].contains("UTF-16"));
        QCOMPARE(h.readFile("site/wide.htm"), wide);
    }
};

QV_PUBLISH_TEST_MAIN(PlaceMenuTest)
#include "place_menu_test.moc"
