// The four ways through the publish wizard, its buttons and its code pages.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "support/main_window_test_access.h"
#include "app/app/accessible_names.h"
#include "app/publish/place_menu_page.h"
#include "app/publish/publish_messages.h"
#include "core/publish/menu_block.h"
#include "core/publish/script_tags.h"
#include "core/settings/history_list.h"
#include "publish_harness.h"

using namespace qv;

namespace {
// Converts the core's std::string results so they can be compared with Qt text.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Checks the three wizard buttons. Next is expected to be enabled on every page this is used for;
// only its text changes, from Next to Finished.
void CheckButtons(PublishHarness& h, bool back, const QString& nextText, bool cancel) {
    QCOMPARE(h.button("btnBack")->isEnabled(), back);
    QCOMPARE(h.button("btnNext")->text(), nextText);
    QCOMPARE(h.button("btnNext")->isEnabled(), true);
    QCOMPARE(h.button("btnCancel")->isEnabled(), cancel);
}
}  // namespace

class WizardSequencesTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnWelcomeWithTheFirstOptionAndBothBoxesTicked() {
        PublishHarness h;
        h.open(h.source("images", "js"));
        QCOMPARE(h.wizard().windowTitle(), QString("Publish Wizard"));
        QCOMPARE(h.page(), WizardPage::tbWelcome);
        CheckButtons(h, false, Message(Msg::Next), true);
        QVERIFY(h.find<QRadioButton>("rdoInsertPage")->isChecked());
        QVERIFY(h.find<QCheckBox>("chkCopyNow")->isChecked());
        QVERIFY(h.find<QCheckBox>("chkUseScriptPath")->isChecked());
        // Back is disabled on the welcome page, so the harness leaves the page unchanged.
        QCOMPARE(h.back(), WizardPage::tbWelcome);  // Back is disabled there
        QCOMPARE(h.next(), WizardPage::tbTypeChoose);
        CheckButtons(h, true, Message(Msg::Next), true);
    }

    void everyControlOfEveryPageHasAName() {
        PublishHarness h;
        h.open(h.source("images", "js"));
        // UnnamedControls lists the controls that have no accessible name; an empty join means
        // every control has one.
        QCOMPARE(UnnamedControls(&h.wizard()).join("; "), QString());
        // A field is named by the instruction above it, which shows tags as text.
        QCOMPARE(h.find<QPlainTextEdit>("memHeadCode")->accessibleName(),
                 QString("This part of code should be pasted into <HEAD>...</HEAD> of the HTML file."));
    }

    // One harness opens a fresh wizard for each way. ways and first are paired by index, so the
    // two arrays must stay in the same order.
    void backFromTheFirstPageOfEveryWayReturnsToTheTypePage() {
        const PublishWay ways[] = {PublishWay::InsertIntoPage, PublishWay::CopySourceCode,
                                   PublishWay::IncludeFile, PublishWay::ResourcesOnly};
        const WizardPage first[] = {WizardPage::tbFile, WizardPage::tbCopyCodeHeader,
                                    WizardPage::tbIncludeFile, WizardPage::tbCopyRes};
        PublishHarness h;
        for (int i = 0; i < 4; ++i) {
            h.open(h.source("images", "js"));
            QCOMPARE(h.start(ways[i]), first[i]);
            QCOMPARE(h.back(), WizardPage::tbTypeChoose);
            QCOMPARE(h.back(), WizardPage::tbWelcome);
        }
    }

    void insertIntoPageEndToEndOnDisk() {
        PublishHarness h;
        QString page = h.writePage();
        h.open(h.source("images", "js"));
        QCOMPARE(h.start(PublishWay::InsertIntoPage), WizardPage::tbFile);
        // No page yet, or one that does not exist: Next stays off, no message.
        QVERIFY(!h.button("btnNext")->isEnabled());
        QCOMPARE(h.next(), WizardPage::tbFile);
        h.find<QComboBox>("cboPageFile")->setEditText(h.path("site/missing.htm"));
        QVERIFY(!h.button("btnNext")->isEnabled());
        QVERIFY(h.prompts.warnings.isEmpty());

        // Browse starts at the typed name; Cancel keeps it, OK replaces it.
        h.prompts.openNames = {"", page};
        h.button("btnBrowsePage")->click();
        QCOMPARE(h.find<QComboBox>("cboPageFile")->currentText(), h.path("site/missing.htm"));
        h.button("btnBrowsePage")->click();
        QCOMPARE(h.find<QComboBox>("cboPageFile")->currentText(), page);
        // The first recorded dialog started from the missing name and used the web page filter.
        QCOMPARE(h.prompts.dialogs.first(), "open|" + h.path("site/missing.htm") + "|" + Message(Msg::WebPageFilter));
        QVERIFY(h.button("btnNext")->isEnabled());

        // The files first: the copy page says where they go.
        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        auto* list = h.find<QTreeWidget>("lstResources");
        QCOMPARE(list->headerItem()->text(0), QString("File"));
        QCOMPARE(list->headerItem()->text(1), QString("Path"));
        QStringList files;
        for (int i = 0; i < list->topLevelItemCount(); ++i) files << list->topLevelItem(i)->text(0);
        // The insert way lists icon.png, arrow.png and menu.js here; blank.gif is not among them.
        QCOMPARE(files, (QStringList{"icon.png", "arrow.png", "menu.js"}));
        // Column 1 is the source path: the harness pictures live in pics/.
        QCOMPARE(list->topLevelItem(0)->text(1), h.path("pics/icon.png"));
        QCOMPARE(h.find<QLabel>("lblCopyDestination")->text(),
                 Message(Msg::CopyDestination).arg(h.path("site/images"), h.path("site/js")).replace("\r\n", "\n"));

        QCOMPARE(h.next(), WizardPage::tbResPath);
        // Leaving the path page copies the files; the page itself is changed only on Save.
        QCOMPARE(h.next(), WizardPage::tbPlaceMenu);
        for (const char* f : {"site/images/icon.png", "site/images/arrow.png"})
            QVERIFY2(QFile::exists(h.path(f)), f);
        QCOMPARE(h.readFile("site/js/menu.js"), QByteArray(kTestRuntime));
        QCOMPARE(h.readFile("site/index.htm"), QByteArray(kTestPage));  // not changed yet

        auto* placeMenu = h.find<PlaceMenuPage>("tbPlaceMenu");
        // The editor shows the page with LF line ends. chopped(1) removes the final "\n" that the
        // converted kTestPage ends with.
        QCOMPARE(placeMenu->editor()->toPlainText(), QString(kTestPage).replace("\r\n", "\n").chopped(1));
        QVERIFY(!h.find<QLabel>("lblHoldsMenu")->isVisibleTo(placeMenu));
        QTextCursor cursor = placeMenu->editor()->textCursor();
        // Five lines down from the start (html, head, title, /head, body) puts the cursor at the
        // start of the Welcome paragraph, where the block is inserted.
        cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 5);  // "<p>Welcome</p>"
        placeMenu->editor()->setTextCursor(cursor);
        h.button("btnInsert")->click();
        h.button("btnSave")->click();
        // After saving, Save stays disabled until the text changes.
        QVERIFY(!h.button("btnSave")->isEnabled());
        // The page was saved with the menu in it, so Next asks nothing.
        QCOMPARE(h.next(), WizardPage::tbFinished);  // saved and inserted: no question
        QVERIFY(h.prompts.questions.isEmpty());
        CheckButtons(h, false, Message(Msg::Finished), false);
        QVERIFY(h.prompts.warnings.isEmpty());

        QByteArray saved = h.readFile("site/index.htm");
        // The deferred script tag for "js" is added only once.
        QCOMPARE(saved.count(DeferredScriptTag("js").c_str()), 1);
        // The saved file keeps the page's CRLF line ends, and the block sits right after <body>.
        QVERIFY(saved.contains("<body>\r\n<!-- begin Quorvane menu \"shop.qvx\" -->\r\n<nav class=\"qvnav\""));
        QVERIFY(saved.contains("</nav>\r\n" + QByteArray(kOpeningScriptTag)));
        QVERIFY(saved.contains("HideDiv();\r\n</script>\r\n<!-- end Quorvane menu \"shop.qvx\" -->\r\n<p>Welcome</p>"));
        QVERIFY(saved.contains("images/icon.png"));

        // The last page lists the page and every file where it went, and opens the page.
        auto* written = h.find<QTreeWidget>("lstWritten");
        QStringList rows;
        for (int i = 0; i < written->topLevelItemCount(); ++i)
            rows << written->topLevelItem(i)->text(0) + " " + written->topLevelItem(i)->text(1);
        // The page comes first, then each copied file with the place it was copied to.
        QCOMPARE(rows, (QStringList{"index.htm " + page, "icon.png " + h.path("site/images/icon.png"),
                                    "arrow.png " + h.path("site/images/arrow.png"),
                                    "menu.js " + h.path("site/js/menu.js")}));
        h.button("btnOpenPage")->click();
        QCOMPARE(h.prompts.openedPages, QStringList{page});

        // Finished closes the dialog and accepts it.
        h.button("btnNext")->click();  // Finished closes the wizard
        QVERIFY(!h.wizard().isVisible());
        QCOMPARE(h.wizard().result(), int(QDialog::Accepted));

        // The next run starts with this page and keeps both folders.
        QCOMPARE(h.store.value(HistoryName::ImageFile), h.path("site/images").toStdString() + kHistorySeparator);
        QCOMPARE(h.store.value(HistoryName::ScriptPath), h.path("site/js").toStdString() + kHistorySeparator);
        h.open(h.source("images", "js"));
        h.start(PublishWay::InsertIntoPage);
        // The page field starts with the page that was published last.
        QCOMPARE(h.find<QComboBox>("cboPageFile")->currentText(), page);

        // Publishing again with the defaults: the page says it holds the menu,
        // Insert (the cursor anywhere) replaces it, and the bytes stay the same.
        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        QCOMPARE(h.next(), WizardPage::tbResPath);
        QCOMPARE(h.next(), WizardPage::tbPlaceMenu);
        // The page now carries the begin and end markers, so the label saying it holds the menu is
        // shown.
        QVERIFY(h.find<QLabel>("lblHoldsMenu")->isVisibleTo(placeMenu));
        h.button("btnInsert")->click();
        h.button("btnSave")->click();
        QCOMPARE(h.next(), WizardPage::tbFinished);
        // Inserting replaces the old block, so publishing the same menu again writes the same
        // bytes.
        QCOMPARE(h.readFile("site/index.htm"), saved);
    }

    // Publishes twice on one page, the second time with "Products" renamed to "Goods". The new
    // block must take the old one's place and leave the rest of the page untouched.
    void aChangedMenuReplacesItsBlockInPlace() {
        PublishHarness h;
        QString page = h.writePage();
        // Walks the whole insert way, inserts before the Welcome paragraph, saves, and returns the
        // page's bytes in result.
        auto publish = [&](const PublishSource& source, QByteArray& result) {
            h.open(source);
            h.start(PublishWay::InsertIntoPage);
            h.find<QComboBox>("cboPageFile")->setEditText(page);
            h.next();
            h.next();
            QCOMPARE(h.next(), WizardPage::tbPlaceMenu);
            auto* editor = h.find<PlaceMenuPage>("tbPlaceMenu")->editor();
            QTextCursor cursor = editor->textCursor();
            cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 5);
            editor->setTextCursor(cursor);
            h.button("btnInsert")->click();
            h.button("btnSave")->click();
            QCOMPARE(h.next(), WizardPage::tbFinished);
            result = h.readFile("site/index.htm");
        };
        QByteArray first, second;
        publish(h.source("images", "js"), first);
        PublishSource changed = h.source("images", "js");
        changed.projectText = QString::fromStdString(changed.projectText).replace("Products", "Goods").toStdString();
        publish(changed, second);
        // A single HideDiv() call means there is only one block.
        QCOMPARE(second.count("HideDiv();"), 1);
        QVERIFY(second.contains("'Goods'"));
        QVERIFY(!second.contains("'Products'"));
        const int begin = first.indexOf("<!-- begin Quorvane menu");
        // Everything before the begin marker, and everything from the Welcome paragraph on, is
        // byte for byte the same as after the first publish.
        QCOMPARE(second.left(begin), first.left(begin));
        QCOMPARE(second.mid(second.indexOf("<p>Welcome</p>")), first.mid(first.indexOf("<p>Welcome</p>")));
    }

    void copySourceCodeShowsBothPartsAndCopiesThemWhole() {
        PublishHarness h;
        // The script web path is written with a backslash; the head code must turn it into
        // js/lib/menu.js.
        h.open(h.source("images", "js\\lib"));
        QCOMPARE(h.start(PublishWay::CopySourceCode), WizardPage::tbCopyCodeHeader);
        auto* head = h.find<QPlainTextEdit>("memHeadCode");
        QVERIFY(head->isReadOnly());
        QCOMPARE(head->toPlainText(), Q(MarkedHeadCode("shop.qvx", "js\\lib")).replace("\r\n", "\n"));
        QVERIFY(head->toPlainText().contains("src=\"js/lib/menu.js\""));
        // The clipboard is cleared first so that leftover text cannot make the comparison pass.
        QGuiApplication::clipboard()->clear();
        h.button("btnCopyHead")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), head->toPlainText());

        QCOMPARE(h.next(), WizardPage::tbCopyCodeBody);
        auto* body = h.find<QPlainTextEdit>("memBodyCode");
        // The expected body is built by the same core helpers, from the script and markup the
        // wizard publishes.
        const QString expected =
            Q(MarkedCopyCodeBody("shop.qvx", h.wizard().publishScript(), h.wizard().publishMarkup())).replace("\r\n", "\n");
        QCOMPARE(body->toPlainText(), expected);
        // the markers around the menu's links as HTML, then the script with its opening tag on a line of its own
        QVERIFY(expected.startsWith("<!-- begin Quorvane menu \"shop.qvx\" -->\n<nav class=\"qvnav\""));
        QVERIFY(expected.contains("</nav>\n" + QString(kOpeningScriptTag) + "\n"));
        QVERIFY(expected.endsWith("HideDiv();\n</script>\n<!-- end Quorvane menu \"shop.qvx\" -->"));
        QVERIFY(expected.contains("Products"));
        // Picture paths appear in their published form, under the image web path.
        QVERIFY(expected.contains("images/arrow.png"));  // publish form of the picture paths
        h.button("btnCopyBody")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);

        // The code pages lead on to the copy list, and Back returns through both code pages.
        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        QCOMPARE(h.back(), WizardPage::tbCopyCodeBody);
        QCOMPARE(h.back(), WizardPage::tbCopyCodeHeader);
    }

    void includeFileWayWritesTheFileAndShowsItsTags() {
        PublishHarness h;
        h.open(h.source("images", "js"));
        QCOMPARE(h.start(PublishWay::IncludeFile), WizardPage::tbIncludeFile);
        // The save dialog returns a name with no extension; the wizard adds .js to it.
        h.prompts.saveNames = {h.path("site/mymenu")};
        h.button("btnBrowseJs")->click();
        // The field was empty, so the dialog starts with no name.
        QCOMPARE(h.prompts.dialogs, QStringList{"save||" + QString(Message(Msg::JsFilter))});
        auto* field = h.find<QComboBox>("cboJsFile");
        QCOMPARE(field->currentText(), h.path("site/mymenu.js"));

        // Next writes the include file and adds it to the JsFile history.
        QCOMPARE(h.next(), WizardPage::tbIncludeCode);
        QCOMPARE(h.readFile("site/mymenu.js"),
                 QByteArray::fromStdString(IncludeFileText(h.wizard().publishScript())));
        QCOMPARE(h.store.value(HistoryName::JsFile),
                 h.path("site/mymenu.js").toStdString() + kHistorySeparator);

        QCOMPARE(h.find<QPlainTextEdit>("memIncludeHead")->toPlainText(),
                 Q(MarkedHeadCode("shop.qvx", "js")).replace("\r\n", "\n"));
        QVERIFY(h.find<QPlainTextEdit>("memIncludeBody")->toPlainText().startsWith(
            "<!-- begin Quorvane menu include \"shop.qvx\" -->\n"));
        auto* body = h.find<QPlainTextEdit>("memIncludeBody");
        // With chkUseScriptPath ticked, as it is on opening, the script's src carries the "js/"
        // web path. Unticking it updates the body at once and drops that prefix.
        QVERIFY2(body->toPlainText().contains("src=\"js/mymenu.js\""), qPrintable(body->toPlainText()));
        h.find<QCheckBox>("chkUseScriptPath")->click();
        QVERIFY2(body->toPlainText().contains("src=\"mymenu.js\""), qPrintable(body->toPlainText()));
        h.button("btnCopyIncludeBody")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), body->toPlainText());

        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        QCOMPARE(h.next(), WizardPage::tbResPath);
    }

    void resourcesOnlyWithoutCopyingNowFinishesWithoutCopying() {
        PublishHarness h;
        h.open(h.source("images", "js"));
        QCOMPARE(h.start(PublishWay::ResourcesOnly), WizardPage::tbCopyRes);
        // Unticking chkCopyNow makes Next go straight to the last page without making any folder.
        h.find<QCheckBox>("chkCopyNow")->click();
        QCOMPARE(h.next(), WizardPage::tbFinished);
        QVERIFY(!QFile::exists(h.path("site/images")));
        // Nothing was copied, so the image history stays empty.
        QCOMPARE(h.store.value(HistoryName::ImageFile), std::string());
    }

    void cancelClosesAndKeepsWhatWasWritten() {
        PublishHarness h;
        h.open(h.source("", ""));
        h.start(PublishWay::IncludeFile);
        h.find<QComboBox>("cboJsFile")->setEditText(h.path("site/m.js"));
        QCOMPARE(h.next(), WizardPage::tbIncludeCode);
        // Cancel rejects the dialog, but the include file that was already written stays on disk.
        h.button("btnCancel")->click();
        QVERIFY(!h.wizard().isVisible());
        QCOMPARE(h.wizard().result(), int(QDialog::Rejected));
        QVERIFY(QFile::exists(h.path("site/m.js")));
    }
};

// Expands to main(), which runs this object's slots through RunPublishTests.
QV_PUBLISH_TEST_MAIN(WizardSequencesTest)
#include "wizard_sequences_test.moc"
