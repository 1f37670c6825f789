// The path page: what it proposes, what it lets the user change, and copying
// the resources into the chosen folders.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "app/publish/place_menu_page.h"
#include "app/publish/publish_messages.h"
#include "core/model/records.h"
#include "core/script/resources.h"
#include "core/settings/history_list.h"
#include "publish_harness.h"

using namespace qv;

namespace {

// Chooses the harness page for inserting and walks on to the path page
// (which comes before the page is changed).
void ReachPathPageByInserting(PublishHarness& h, const std::string& imagePath,
                              const std::string& scriptPath) {
    // Writes site/index.htm with kTestPage, so the insert way has a real page to accept.
    QString page = h.writePage();
    h.open(h.source(imagePath, scriptPath));
    h.start(PublishWay::InsertIntoPage);
    h.find<QComboBox>("cboPageFile")->setEditText(page);
    // Going through Next checks each page in turn: the page list, then the file list, then the
    // folders.
    QCOMPARE(h.next(), WizardPage::tbCopyRes);
    QCOMPARE(h.next(), WizardPage::tbResPath);
}

// Reads a label's text; find stops the test if no label has that name.
QString Text(PublishHarness& h, const char* label) { return h.find<QLabel>(label)->text(); }

}  // namespace

class WizardPathsTest : public QObject {
    Q_OBJECT
private slots:
    // imagePath and scriptPath are the web paths held by the menu source, and imageFolder and
    // scriptFolder are the folders expected under the site folder. An empty web path locks its
    // field at the site folder itself. The absolute image URL gives no subfolder either, but it
    // leaves the field and its Browse button enabled.
    void insertWayProposesThePageFolderAndLocksUnsetPaths_data() {
        QTest::addColumn<QString>("imagePath");
        QTest::addColumn<QString>("scriptPath");
        QTest::addColumn<QString>("imageFolder");  // relative to the site folder
        QTest::addColumn<QString>("scriptFolder");
        QTest::addColumn<bool>("imageEnabled");
        QTest::addColumn<bool>("scriptEnabled");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << ""
                                    << "" << false << false;
        QTest::newRow("images") << "images"
                                << ""
                                << "images"
                                << "" << true << false;
        QTest::newRow("js, absolute image URL") << "http://cdn.example.com/i/"
                                                << "js"
                                                << ""
                                                << "js" << true << true;
    }
    void insertWayProposesThePageFolderAndLocksUnsetPaths() {
        QFETCH(QString, imagePath);
        QFETCH(QString, scriptPath);
        QFETCH(QString, imageFolder);
        QFETCH(QString, scriptFolder);
        QFETCH(bool, imageEnabled);
        QFETCH(bool, scriptEnabled);
        PublishHarness h;
        ReachPathPageByInserting(h, imagePath.toStdString(), scriptPath.toStdString());
        // site ends in "/", so site + "" is the page's own folder and site + "images" is its
        // subfolder.
        const QString site = h.path("site/");
        QCOMPARE(Text(h, "lblRootPath"), site);
        // A label shows the web path, or the SamePathWithPage text when that path is empty.
        QCOMPARE(Text(h, "lblImagePath"), imagePath.isEmpty() ? QString(Message(Msg::SamePathWithPage)) : imagePath);
        QCOMPARE(Text(h, "lblScriptPath"), scriptPath.isEmpty() ? QString(Message(Msg::SamePathWithPage)) : scriptPath);
        QCOMPARE(h.find<QComboBox>("cboImagePath")->currentText(), site + imageFolder);
        QCOMPARE(h.find<QComboBox>("cboScriptPath")->currentText(), site + scriptFolder);
        QCOMPARE(h.find<QComboBox>("cboImagePath")->isEnabled(), imageEnabled);
        QCOMPARE(h.button("btnBrowseImage")->isEnabled(), imageEnabled);
        QCOMPARE(h.find<QComboBox>("cboScriptPath")->isEnabled(), scriptEnabled);
        QCOMPARE(h.button("btnBrowseScript")->isEnabled(), scriptEnabled);
    }

    void otherWaysLeaveBothFoldersToTheUser() {
        PublishHarness h;
        h.open(h.source("images", ""));
        h.start(PublishWay::ResourcesOnly);
        QCOMPARE(h.next(), WizardPage::tbResPath);
        // With no page chosen there is no root folder to show, and nothing is proposed.
        QCOMPARE(Text(h, "lblRootPath"), QString());
        QCOMPARE(Text(h, "lblImagePath"), QString("images"));
        QCOMPARE(Text(h, "lblScriptPath"), QString(Message(Msg::SamePathWithPage)));
        for (const char* name : {"cboImagePath", "cboScriptPath"}) {
            QVERIFY(h.find<QComboBox>(name)->isEnabled());
            QCOMPARE(h.find<QComboBox>(name)->currentText(), QString());
        }
        QVERIFY(h.button("btnBrowseImage")->isEnabled());
        QVERIFY(h.button("btnBrowseScript")->isEnabled());

        // The folder chooser starts at the field's text; Cancel keeps it.
        h.find<QComboBox>("cboImagePath")->setEditText("/srv/start");
        // Answers are used in order: "" cancels the first Browse and the second picks
        // out/pictures.
        h.prompts.folders = {"", h.path("out/pictures")};
        h.button("btnBrowseImage")->click();
        QCOMPARE(h.find<QComboBox>("cboImagePath")->currentText(), QString("/srv/start"));
        h.button("btnBrowseImage")->click();
        QCOMPARE(h.find<QComboBox>("cboImagePath")->currentText(), h.path("out/pictures"));
        // The second Browse also starts at /srv/start, because the Cancel left the field's text as
        // it was.
        QCOMPARE(h.prompts.dialogs.last(), QString("folder|Choose the Path|Current Path|/srv/start"));

        h.find<QComboBox>("cboScriptPath")->setEditText(h.path("out/scripts"));
        // The spy records every value the progress bar takes while Next copies the files.
        QSignalSpy steps(h.find<QProgressBar>("pbCopy"), &QProgressBar::valueChanged);
        QCOMPARE(h.next(), WizardPage::tbFinished);
        QVERIFY(QFile::exists(h.path("out/pictures/icon.png")));
        QVERIFY(QFile::exists(h.path("out/pictures/blank.gif")));
        QCOMPARE(h.readFile("out/scripts/menu.js"), QByteArray(kTestRuntime));
        // One step per copied file, ending full.
        QList<int> values;
        // Each spy entry holds the signal's arguments; the first one is the new value.
        for (const QList<QVariant>& s : steps) values << s.at(0).toInt();
        // Four files (icon.png, arrow.png, blank.gif and menu.js) give the steps 1, 2, 3, 4, with
        // a maximum of 4.
        QCOMPARE(values, (QList<int>{1, 2, 3, 4}));
        QCOMPARE(h.find<QProgressBar>("pbCopy")->maximum(), 4);
    }

    // The source's script web path is "js", so the page will load js/menu.js. Putting menu.js
    // beside the page therefore makes the wizard ask before it copies.
    void sameAsPageTextCopiesBesideThePage() {
        PublishHarness h;
        ReachPathPageByInserting(h, "images", "js");
        h.find<QComboBox>("cboScriptPath")->setEditText(Message(Msg::SamePathWithPage));
        // The page loads js/menu.js: the wizard says it will not find it there.
        h.prompts.answers = {false, true};
        QCOMPARE(h.next(), WizardPage::tbResPath);
        QCOMPARE(h.prompts.questions.size(), 1);
        // The question names the web path together with the file it points to on disk.
        QVERIFY2(h.prompts.questions[0].contains("js/menu.js  (" + h.path("site/js/menu.js") + ")"),
                 qPrintable(h.prompts.questions[0]));
        // The images folder matches its web path, so the question says nothing about it.
        QVERIFY(!h.prompts.questions[0].contains("images/"));
        // The No answer left nothing copied.
        QVERIFY(!QFile::exists(h.path("site/menu.js")));
        QCOMPARE(h.next(), WizardPage::tbPlaceMenu);
        QCOMPARE(h.readFile("site/menu.js"), QByteArray(kTestRuntime));
        // menu.js went beside the page, so no js folder was made.
        QVERIFY(!QFile::exists(h.path("site/js")));
        QVERIFY(QFile::exists(h.path("site/images/arrow.png")));
    }

    void aFolderThatCannotBeMadeKeepsTheWizardOnThePage() {
        PublishHarness h;
        h.open(h.source("images", "js"));
        h.start(PublishWay::ResourcesOnly);
        h.next();
        // Text that is only spaces cannot become a folder, and the wizard warns with
        // kDirCreateFailMessage.
        h.find<QComboBox>("cboImagePath")->setEditText("   ");
        h.find<QComboBox>("cboScriptPath")->setEditText(h.path("out/js"));
        QCOMPARE(h.next(), WizardPage::tbResPath);
        QCOMPARE(h.prompts.warnings, QStringList{kDirCreateFailMessage});
        // The valid script folder gets nothing either, and its history stays empty.
        QVERIFY(!QFile::exists(h.path("out/js/menu.js")));
        QCOMPARE(h.store.value(HistoryName::ScriptPath), std::string());

        // A file where a folder should be cannot become a folder either.
        h.writeFile("blocker", "x");
        h.find<QComboBox>("cboImagePath")->setEditText(h.path("blocker/images"));
        QCOMPARE(h.next(), WizardPage::tbResPath);
        // The second refusal adds a second warning of the same kind.
        QCOMPARE(h.prompts.warnings.size(), 2);
    }

    // A global field that points at a file which is not a picture is left off the copy list. The
    // wizard names it once, when the list is built, and does not name it again during the copy.
    void aFieldNamingAPrivateFileIsLeftOutAndNamed() {
        PublishHarness h;
        h.writeFile("secret.key", "TOPSECRET key material\n");
        PublishSource source = h.source("images", "js");
        // SetField returns the record with BgImage replaced by the path of the non-picture file.
        source.nodeRecords[0] = SetField(source.nodeRecords[0], GlobalField::BgImage,
                                         h.path("secret.key").toStdString());
        h.open(source);
        h.start(PublishWay::ResourcesOnly);
        // The resources way starts straight on the copy list.
        QCOMPARE(h.page(), WizardPage::tbCopyRes);
        QStringList files;
        auto* list = h.find<QTreeWidget>("lstResources");
        for (int i = 0; i < list->topLevelItemCount(); ++i) files << list->topLevelItem(i)->text(0);
        // Only the usable files are listed, in this order.
        QCOMPARE(files, (QStringList{"icon.png", "arrow.png", "blank.gif", "menu.js"}));
        QCOMPARE(h.prompts.warnings.size(), 1);
        QCOMPARE(h.prompts.warnings[0], "Field BgImage of global names \"" + h.path("secret.key") +
                                            "\", which is not a picture the menu can use (GIF, PNG, JPEG, WebP, "
                                            "SVG, ICO, CUR or BMP). It is not copied.");
        h.next();
        h.find<QComboBox>("cboImagePath")->setEditText(h.path("out/images"));
        h.find<QComboBox>("cboScriptPath")->setEditText(h.path("out/js"));
        QCOMPARE(h.next(), WizardPage::tbFinished);
        QVERIFY(QFile::exists(h.path("out/images/icon.png")));
        QVERIFY(!QFile::exists(h.path("out/images/secret.key")));
        // The copy does not warn about the field a second time.
        QCOMPARE(h.prompts.warnings.size(), 1);
    }

    void aFileThatCannotBeCopiedIsNamedAndThePageIsNotReached() {
        PublishHarness h;
        ReachPathPageByInserting(h, "images", "js");
        auto* list = h.find<QTreeWidget>("lstResources");
        QString gone;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            // Column 1 holds a file's source path on disk. The last .png in the list is removed,
            // so its copy must fail.
            if (list->topLevelItem(i)->text(0).endsWith(".png")) gone = list->topLevelItem(i)->text(1);
        }
        QVERIFY(!gone.isEmpty());
        QVERIFY(QFile::remove(gone));
        QCOMPARE(h.next(), WizardPage::tbResPath);
        QCOMPARE(h.prompts.warnings.size(), 1);
        // The warning starts with the FilesNotCopied text and names the missing file.
        QVERIFY(h.prompts.warnings[0].startsWith(Message(Msg::FilesNotCopied)));
        QVERIFY2(h.prompts.warnings[0].contains(QFileInfo(gone).fileName()), qPrintable(h.prompts.warnings[0]));
        // The wizard stops before the page step, so the page keeps its bytes.
        QCOMPARE(h.readFile("site/index.htm"), QByteArray(kTestPage));
        // The copy failed, so no folder joins the history.
        QCOMPARE(h.store.value(HistoryName::ImageFile), std::string());
    }

    void sameAsPageTextWithoutAPageIsRefused() {
        // Outside the insert way no page may be named: the files would land
        // wherever the designer happens to run.
        PublishHarness h;
        h.open(h.source("", ""));
        h.start(PublishWay::ResourcesOnly);
        h.next();
        h.find<QComboBox>("cboImagePath")->setEditText(Message(Msg::SamePathWithPage));
        h.find<QComboBox>("cboScriptPath")->setEditText(Message(Msg::SamePathWithPage));
        // The SamePathWithPage text has no page folder to stand for here, so both fields count as
        // folders that cannot be made.
        QCOMPARE(h.next(), WizardPage::tbResPath);
        QCOMPARE(h.prompts.warnings, QStringList{kDirCreateFailMessage});
    }
};

// Expands to main(), which runs this object's slots through RunPublishTests.
QV_PUBLISH_TEST_MAIN(WizardPathsTest)
#include "wizard_paths_test.moc"
