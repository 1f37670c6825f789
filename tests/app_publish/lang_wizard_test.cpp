// The publish wizard in another language: its messages come from the table
// translated at start-up, its window texts are translated when it is shown.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/main_window_test_access.h"
#include "app/lang/form_texts.h"
#include "core/lang/lang_startup.h"
#include "core/lang/messages.h"
#include "publish_harness.h"

using namespace qv;

namespace {

// An installation whose control file names a language file with these lines.
std::unique_ptr<Translator> StartWith(const QTemporaryDir& install, const QByteArray& lines) {
    // The control file "langcn.ini" names "test.ini" as the current language, and "test.ini" gets
    // a "[Language]" header followed by the given lines.
    QDir(install.path()).mkpath("lang");
    QFile control(install.path() + "/lang/langcn.ini");
    control.open(QIODevice::WriteOnly);
    control.write("[Language]\nCurrent=test.ini\n");
    control.close();
    QFile file(install.path() + "/lang/test.ini");
    file.open(QIODevice::WriteOnly);
    file.write("[Language]\n" + lines);
    file.close();
    // The caller keeps the returned translator, since only a raw pointer is handed to
    // SetAppTranslator.
    auto lang = StartTranslator((install.path() + "/").toStdString(), false);
    SetAppTranslator(lang.get(), false);
    return lang;
}

// Walks the Resources Only way, points the image and script folders into the temporary folder and
// returns the page the last Next reaches.
WizardPage ToFinishedPage(PublishHarness& h) {
    h.start(PublishWay::ResourcesOnly);
    h.next();
    h.find<QComboBox>("cboImagePath")->setEditText(h.path("out/img"));
    h.find<QComboBox>("cboScriptPath")->setEditText(h.path("out/js"));
    return h.next();
}

}  // namespace

class LangWizardTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each data row, so every run starts from the untranslated texts.
    void cleanup() {
        SetAppTranslator(nullptr, false);
        ResetMessageTexts();
    }

    // A file with "Finished=Fertig" shows "Fertig"; a file without that key falls back to
    // "Finished".
    void finishedIsShownInTheLanguageOfTheFile_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("finished");
        QTest::newRow("translated") << QByteArray("Finished=Fertig\n") << "Fertig";
        QTest::newRow("no such line") << QByteArray("Other=Andere\n") << "Finished";
    }
    void finishedIsShownInTheLanguageOfTheFile() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, finished);
        QTemporaryDir install;
        auto lang = StartWith(install, lines);
        PublishHarness h;
        h.open(h.source("images", "js"));
        QCOMPARE(ToFinishedPage(h), WizardPage::tbFinished);
        // On the last page the Next button carries the "Finished" text.
        QCOMPARE(h.button("btnNext")->text(), finished);
    }

    void windowTextsAreTranslatedWhenShownAndDataStays() {
        QTemporaryDir install;
        // Keys keep their "&" accelerator, so "&Next" maps to "&Weiter" with the accelerator kept.
        auto lang = StartWith(install,
                              "Publish Wizard=Veröffentlichungs-Assistent\n"
                              "&Next=&Weiter\n"
                              "Cancel=Abbrechen\n"
                              "File=Datei\n"
                              "Welcome to the Publish Wizard=Willkommen beim Veröffentlichungs-Assistenten\n");
        PublishHarness h;
        h.open(h.source("images", "js"));  // shows the wizard
        QCOMPARE(h.wizard().windowTitle(), QString("Veröffentlichungs-Assistent"));
        QCOMPARE(h.button("btnNext")->text(), QString("&Weiter"));
        QCOMPARE(h.button("btnCancel")->text(), QString("Abbrechen"));
        QCOMPARE(h.find<QTreeWidget>("lstResources")->headerItem()->text(0), QString("Datei"));
        // The welcome label has no name to find it by, so every label in the wizard is searched.
        bool welcome = false;
        for (QLabel* label : h.wizard().findChildren<QLabel*>())
            welcome = welcome || label->text() == "Willkommen beim Veröffentlichungs-Assistenten";
        QVERIFY(welcome);
    }
};

QV_PUBLISH_TEST_MAIN(LangWizardTest)
#include "lang_wizard_test.moc"
