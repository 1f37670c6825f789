// The Language choice: the control file's list with the current language
// chosen; applying a new choice rewrites "Current" for the next start.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/lang/language_chooser.h"
#include "core/lang/translator.h"
#include "designer_harness.h"

using namespace qv;

class LanguageChooserTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheLanguagesAndStoresTheChoiceForTheNextStart() {
        QTemporaryDir install;
        QDir(install.path()).mkpath("lang");
        const QString control = install.path() + "/lang/langcn.ini";
        QFile f(control);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Language]\nCurrent=de.ini\n[list]\nEnglish=\nDeutsch=de.ini\nFrançais=fr.ini\n");
        f.close();
        Translator lang(control.toStdString());
        LanguageChooser chooser(&lang);
        QComboBox* list = chooser.list();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentText(), QString("Deutsch"));
        QVERIFY(chooser.findChild<QLabel*>("lblLanguageNote")->text().contains("next time"));
        QVERIFY(!chooser.changed());

        list->setCurrentIndex(2);
        QVERIFY(chooser.changed());
        QVERIFY(chooser.apply());
        QCOMPARE(Translator(control.toStdString()).currentLanguage(), std::string("fr.ini"));
        QCOMPARE(lang.translate("Finished"), std::string("Finished"));  // this run keeps its language

        list->setCurrentIndex(0);
        QVERIFY(chooser.apply());
        QCOMPARE(Translator(control.toStdString()).currentLanguage(), std::string());
    }

    void aControlFileThatCannotBeWrittenIsReported() {
        QTemporaryDir install;
        QDir(install.path()).mkpath("lang");
        const QString control = install.path() + "/lang/langcn.ini";
        QFile f(control);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Language]\nCurrent=\n[list]\nEnglish=\nDeutsch=de.ini\n");
        f.close();
        Translator lang(control.toStdString());
        LanguageChooser chooser(&lang);
        // A folder in place of the control file: nothing can be written there any more.
        QVERIFY(QFile::remove(control));
        QVERIFY(QDir().mkpath(control));
        chooser.list()->setCurrentIndex(1);
        QVERIFY(!chooser.apply());
        QVERIFY(chooser.changed());  // the choice is still pending
    }

    void withoutATranslatorOnlyEnglishIsShown() {
        LanguageChooser chooser(nullptr);
        QCOMPARE(chooser.list()->count(), 1);
        QCOMPARE(chooser.list()->currentText(), QString("English"));
        QVERIFY(!chooser.list()->isEnabled());
    }
};

QV_DESIGNER_TEST_MAIN(LanguageChooserTest)
#include "language_chooser_test.moc"
