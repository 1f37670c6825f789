// The QSettings store keeps every value as the exact text written, in the
// "Settings" group of Halvik/Quorvane: multi-line values and the history
// separator included.
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings/qsettings_store.h"
#include "core/settings/app_settings.h"
#include "core/settings/history_list.h"
#include "designer_harness.h"

using namespace qv;

// The temporary folder lives as long as the test object, so every INI file the stores write stays
// inside it for the whole run.
class QSettingsStoreTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName("Halvik");
        QCoreApplication::setApplicationName("Quorvane");
        // User-scope INI files are redirected into the temporary folder; this runs before any
        // store is built, so no test reads or writes the real per-user settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }

    void valuesComeBackExactly() {
        std::string layout = "pnlStructure=300\r\nMax=0\r\n";
        std::string history = HistoryToText({"/a b/p.htm", "C:\\x,y.htm"});
        {
            QSettingsStore store;
            QCOMPARE(store.value("Missing"), std::string());
            store.setValue("WindowState", layout);
            store.setValue("HPageFileList", history);
            store.setValue("Empty", "");
        }
        // The writing store is destroyed at the end of the block above, so these values are read
        // back by a separate store object.
        QSettingsStore again;
        QCOMPARE(again.value("WindowState"), layout);
        QCOMPARE(again.value("HPageFileList"), history);
        // With its last argument true, ReadSetting treats the stored empty text as unset and
        // returns the default "d".
        QCOMPARE(ReadSetting(again, "Empty", "d", true), std::string("d"));
        // Opening the same INI file directly shows that the key sits under the "Settings" group.
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, "Halvik", "Quorvane");
        QVERIFY(raw.contains("Settings/WindowState"));
    }

    void firstRunThroughTheRealStore() {
        QSettingsStore store;
        // The callback answers false for every path it is given; loading from the empty store also
        // writes the defaults back, which is why BgColor can be read below.
        AppSettings s = LoadSettings(store, [](const std::string&) { return false; });
        QVERIFY(s.autoRefresh);
        QCOMPARE(store.value("BgColor"), std::string("#FFFFFF"));
    }
};

QV_DESIGNER_TEST_MAIN(QSettingsStoreTest)
#include "qsettings_store_test.moc"
