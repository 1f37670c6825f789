// The wizard's four history lists: loaded into their drop-downs, added to
// when an entry is accepted, stored newest first, at most ten.
#include <QComboBox>
#include <QTest>

#include "app/publish/publish_messages.h"
#include "core/settings/history_list.h"
#include "publish_harness.h"

using namespace qv;

namespace {
// Reads the drop-down's items in display order so that a test can compare them with a whole list.
QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}
// Builds the stored form of a history: each entry is followed by kHistorySeparator, so the last
// one is closed too. For example, {"/a", "/b"} gives "/a", separator, "/b", separator, and an
// empty list gives "".
std::string Stored(const QStringList& entries) {
    std::string text;
    for (const QString& e : entries) text += e.toStdString() + kHistorySeparator;
    return text;
}
}  // namespace

class WizardHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void storedListsBecomeTheDropDownItems() {
        PublishHarness h;
        h.store.setValue(HistoryName::PageFile, Stored({"/a/one.htm", "/a/two.htm"}));
        // These lists are written out by hand rather than through Stored, with each entry closed
        // by the same trailing byte. The drop-downs must show one entry for the script file and
        // two for the images.
        h.store.setValue(HistoryName::JsFile, "/js/m.js\x01");
        h.store.setValue(HistoryName::ImageFile, "/img\x01/pics\x01");
        h.open(h.source("", ""));
        QCOMPARE(Items(h.find<QComboBox>("cboPageFile")), (QStringList{"/a/one.htm", "/a/two.htm"}));
        QCOMPARE(Items(h.find<QComboBox>("cboJsFile")), QStringList{"/js/m.js"});
        QCOMPARE(Items(h.find<QComboBox>("cboImagePath")), (QStringList{"/img", "/pics"}));
        // ScriptPath was never set, so its drop-down opens with no items.
        QCOMPARE(Items(h.find<QComboBox>("cboScriptPath")), QStringList());
        // A list never stored before is written empty on the first opening.
        QVERIFY(h.store.contains(HistoryName::ScriptPath));
        QCOMPARE(h.store.value(HistoryName::ScriptPath), std::string());
        // The page field starts with the newest entry: the page published last.
        QCOMPARE(h.find<QComboBox>("cboPageFile")->currentText(), QString("/a/one.htm"));
    }

    // Ten entries fill the list. A page that differs from a listed one only in letter case counts
    // as already listed, so the stored list stays as it was. A new page goes to the front and
    // pushes the oldest one out.
    void pageFilesInOtherLetterCaseAreNotAddedAndTheEleventhIsDropped() {
        PublishHarness h;
        QStringList ten;
        for (int i = 0; i < 10; ++i) ten << h.path(QString("site/p%1.htm").arg(i));
        h.store.setValue(HistoryName::PageFile, Stored(ten));
        // The page must exist on disk; otherwise Next stays disabled on tbFile.
        QString page = h.writePage("site/P3.HTM");  // p3.htm listed in other letter case
        h.open(h.source("", ""));
        h.start(PublishWay::InsertIntoPage);
        auto* field = h.find<QComboBox>("cboPageFile");
        field->setEditText(page);
        // Accepting the page on tbFile is what offers it to the history.
        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        QCOMPARE(h.store.value(HistoryName::PageFile), Stored(ten));
        QCOMPARE(field->currentText(), page);  // the typed text stays as typed

        QCOMPARE(h.back(), WizardPage::tbFile);
        QString fresh = h.writePage("site/new.htm");
        field->setEditText(fresh);
        QCOMPARE(h.next(), WizardPage::tbCopyRes);
        // The new page is followed by p0 to p8; p9 drops out, so the list stays at ten.
        QStringList expected = QStringList{fresh} + ten.mid(0, 9);
        QCOMPARE(h.store.value(HistoryName::PageFile), Stored(expected));
        // The drop-down is refreshed from the new list as well as the store.
        QCOMPARE(Items(field), expected);
    }

    // A step that is refused leaves both folder histories alone, even the one whose folder was
    // valid. Both are added only once the copy has gone through.
    void folderHistoriesGrowOnlyWhenTheCopySucceeds() {
        PublishHarness h;
        h.open(h.source("", ""));
        h.start(PublishWay::ResourcesOnly);
        QCOMPARE(h.next(), WizardPage::tbResPath);
        h.find<QComboBox>("cboImagePath")->setEditText("");
        h.find<QComboBox>("cboScriptPath")->setEditText(h.path("out/js"));
        // An empty image folder is refused even though the script folder is filled in.
        QCOMPARE(h.next(), WizardPage::tbResPath);  // no image folder: refused
        QCOMPARE(h.store.value(HistoryName::ImageFile), std::string());
        QCOMPARE(h.store.value(HistoryName::ScriptPath), std::string());

        h.find<QComboBox>("cboImagePath")->setEditText(h.path("out/img"));
        QCOMPARE(h.next(), WizardPage::tbFinished);
        QCOMPARE(h.store.value(HistoryName::ImageFile), Stored({h.path("out/img")}));
        QCOMPARE(h.store.value(HistoryName::ScriptPath), Stored({h.path("out/js")}));

        // The next opening offers them.
        h.open(h.source("", ""));
        // The reopened wizard reads the same MemorySettingsStore that the copy wrote to.
        QCOMPARE(Items(h.find<QComboBox>("cboImagePath")), QStringList{h.path("out/img")});
        QCOMPARE(Items(h.find<QComboBox>("cboScriptPath")), QStringList{h.path("out/js")});
    }
};

// Expands to main(), which runs this object's slots through RunPublishTests.
QV_PUBLISH_TEST_MAIN(WizardHistoryTest)
#include "wizard_history_test.moc"
