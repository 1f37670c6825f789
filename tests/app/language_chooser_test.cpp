// The Language choice: the control file's list with the current language
// chosen; applying a new choice stores it in the user's settings for the next start.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/lang/language_chooser.h"
#include "core/lang/translator.h"
#include "core/settings/app_settings.h"
#include "designer_harness.h"

using namespace qv;

class LanguageChooserTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheLanguagesAndStoresTheChoiceInTheUsersSettings() {
        QTemporaryDir install;
        QDir(install.path()).mkpath("lang");
        const QString control = install.path() + "/lang/langcn.ini";
        // The control file lists three languages. English maps to an empty file name, and
        // Current=de.ini is the installation's default.
        const QByteArray installed =
            "; the installation's default\n[Language]\nCurrent=de.ini\n[list]\nEnglish=\nDeutsch=de.ini\nFran\xc3\xa7" "ais=fr.ini\n";
        QFile f(control);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(installed);
        f.close();
        MemorySettingsStore store;
        // The new in-memory store holds no choice yet, so the control file's Current=de.ini
        // decides, and "Deutsch" is selected.
        Translator lang(control.toStdString(), {}, ReadLanguageChoice(store));
        // The callback stores the chosen file; returning true tells apply that storing succeeded.
        LanguageChooser chooser(&lang, [&store](const std::string& file) {
            WriteLanguageChoice(store, file);
            return true;
        });
        QComboBox* list = chooser.list();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentText(), QString("Deutsch"));
        QVERIFY(chooser.findChild<QLabel*>("lblLanguageNote")->text().contains("next time"));
        QVERIFY(!chooser.changed());

        // Index 2 is "Français", file fr.ini.
        list->setCurrentIndex(2);
        QVERIFY(chooser.changed());
        QVERIFY(chooser.apply());
        QCOMPARE(store.value(SettingName::Language), std::string("fr.ini"));
        QCOMPARE(Translator(control.toStdString(), {}, ReadLanguageChoice(store)).currentLanguage(), std::string("fr.ini"));
        // Applying changes only the stored setting; the running translator keeps its language.
        QCOMPARE(lang.translate("Finished"), std::string("Finished"));  // this run keeps its language

        list->setCurrentIndex(0);
        QVERIFY(chooser.apply());
        // Choosing English (index 0, empty file name) stores an empty choice. A new Translator
        // then reports no current language instead of falling back to de.ini.
        QCOMPARE(Translator(control.toStdString(), {}, ReadLanguageChoice(store)).currentLanguage(), std::string());
        // The installation's file is the default for everyone: never written.
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Both applies wrote only to the store; the control file's bytes are unchanged.
        QCOMPARE(f.readAll(), installed);
    }

    void aChoiceThatCannotBeStoredIsReported() {
        QTemporaryDir install;
        QDir(install.path()).mkpath("lang");
        const QString control = install.path() + "/lang/langcn.ini";
        QFile f(control);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Language]\nCurrent=\n[list]\nEnglish=\nDeutsch=de.ini\n");
        f.close();
        Translator lang(control.toStdString());
        // A callback that returns false acts as a store that cannot be written, so apply fails.
        LanguageChooser chooser(&lang, [](const std::string&) { return false; });
        chooser.list()->setCurrentIndex(1);
        QVERIFY(!chooser.apply());
        QVERIFY(chooser.changed());  // the choice is still pending
    }

    void withoutATranslatorOnlyEnglishIsShown() {
        // Without a translator, the list holds one fixed English entry and is disabled.
        LanguageChooser chooser(nullptr);
        QCOMPARE(chooser.list()->count(), 1);
        QCOMPARE(chooser.list()->currentText(), QString("English"));
        QVERIFY(!chooser.list()->isEnabled());
    }
};

QV_DESIGNER_TEST_MAIN(LanguageChooserTest)
#include "language_chooser_test.moc"
