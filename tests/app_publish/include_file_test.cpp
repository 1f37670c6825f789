// The include file: its name from the Browse dialog, the overwrite question
// and a file that cannot be written.
#include <QComboBox>
#include <QTest>

#include "app/publish/publish_messages.h"
#include "core/publish/script_tags.h"
#include "core/settings/history_list.h"
#include "publish_harness.h"

using namespace qv;

// Each test builds its own harness, opens the example menu with empty image and script paths and
// starts the Include File way, so no state passes between tests.
class IncludeFileTest : public QObject {
    Q_OBJECT
private slots:
    // Rows traced: "mymenu" gains ".js"; ".js" is kept; ".JS" is matched case-sensitively, so it
    // becomes "mymenu.JS.js"; an empty name, as a cancelled dialog gives, leaves the typed
    // "/srv/typed.js".
    void browseAppendsJsUnlessTheNameEndsInExactlyDotJs_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("field");
        QTest::newRow("no extension") << "/srv/site/mymenu"
                                      << "/srv/site/mymenu.js";
        QTest::newRow(".js") << "/srv/site/mymenu.js"
                             << "/srv/site/mymenu.js";
        QTest::newRow(".JS") << "/srv/site/mymenu.JS"
                             << "/srv/site/mymenu.JS.js";
        QTest::newRow("cancelled") << ""
                                   << "/srv/typed.js";
    }
    void browseAppendsJsUnlessTheNameEndsInExactlyDotJs() {
        QFETCH(QString, chosen);
        QFETCH(QString, field);
        PublishHarness h;
        h.open(h.source("", ""));
        h.start(PublishWay::IncludeFile);
        h.find<QComboBox>("cboJsFile")->setEditText("/srv/typed.js");
        // The Browse click takes this one queued name; the empty string stands for the user
        // cancelling.
        h.prompts.saveNames = {chosen};
        h.button("btnBrowseJs")->click();
        // The save dialog is recorded as "save|start name|filter", so this checks that it opens on
        // the field's current text with the script filter.
        QCOMPARE(h.prompts.dialogs, QStringList{"save|/srv/typed.js|" + QString(Message(Msg::JsFilter))});
        QCOMPARE(h.find<QComboBox>("cboJsFile")->currentText(), field);
    }

    void answeringNoToOverwriteLeavesTheFileAndTheWizardWhereTheyWere() {
        PublishHarness h;
        h.writeFile("site/menu-data.js", "old contents");
        h.open(h.source("", ""));
        h.start(PublishWay::IncludeFile);
        h.find<QComboBox>("cboJsFile")->setEditText(h.path("site/menu-data.js"));
        // Answering No to the overwrite question keeps the wizard on this page.
        h.prompts.answers = {false};
        QCOMPARE(h.next(), WizardPage::tbIncludeFile);
        QCOMPARE(h.prompts.questions, QStringList{Message(Msg::Overwrite)});
        QCOMPARE(h.prompts.questionKinds.front(), MessageKind::Warning);
        QCOMPARE(h.readFile("site/menu-data.js"), QByteArray("old contents"));
        // The JsFile history stays empty, so the name is recorded only after the file has been
        // written.
        QCOMPARE(h.store.value(HistoryName::JsFile), std::string());

        // The same Next answered Yes overwrites the file with the include text of the wizard's
        // script and moves on.
        h.prompts.answers = {true};
        QCOMPARE(h.next(), WizardPage::tbIncludeCode);
        QCOMPARE(h.readFile("site/menu-data.js"),
                 QByteArray::fromStdString(IncludeFileText(h.wizard().publishScript())));
    }

    void aFileThatCannotBeWrittenIsReportedAndTheWizardStays() {
        PublishHarness h;
        h.open(h.source("", ""));
        h.start(PublishWay::IncludeFile);
        // The folder is never created, so writing the file must fail.
        const QString target = h.path("site/no-such-folder/menu.js");
        h.find<QComboBox>("cboJsFile")->setEditText(target);
        QCOMPARE(h.next(), WizardPage::tbIncludeFile);
        QCOMPARE(h.prompts.warnings.size(), 1);
        QVERIFY2(h.prompts.warnings.front().contains("no-such-folder"),
                 qPrintable(h.prompts.warnings.front()));
        QVERIFY(!QFile::exists(target));
        QCOMPARE(h.store.value(HistoryName::JsFile), std::string());
    }
};

QV_PUBLISH_TEST_MAIN(IncludeFileTest)
#include "include_file_test.moc"
