// The designer's Publish command opens the wizard on the current menu.
#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "core/settings/app_settings.h"
#include "app/app/user_prompts.h"
#include "app/publish/publish_messages.h"
#include "core/publish/script_tags.h"
#include "publish_harness.h"

using namespace qv;

namespace {

// The main window's own questions must not come up here.
class NoPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget*, const QString& q) override {
        QTest::qFail(qPrintable("unexpected question: " + q), __FILE__, __LINE__);
        return Answer::Cancel;
    }
    void showError(QWidget*, const QString& m) override {
        QTest::qFail(qPrintable("error: " + m), __FILE__, __LINE__);
    }
    QString openFileName(QWidget*, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&) override { return {}; }
};

}  // namespace

class MainWindowPublishTest : public QObject {
    Q_OBJECT
private slots:
    void publishCommandOpensTheWizardModallyOnTheCurrentMenu() {
        QTemporaryDir work;
        MemorySettingsStore store;
        store.setValue(SettingName::ShowTemplates, "False");  // no chooser at start-up
        NoPrompts prompts;
        ScriptedPublishPrompts publishPrompts;
        AppEnvironment env;
        env.installFolder = QUORVANE_BIN_DIR;
        env.workingFolder = (work.path() + "/").toStdString();
        env.store = &store;
        env.prompts = &prompts;
        env.publishPrompts = &publishPrompts;
        MainWindow window(env);

        QAction* publish = TestAccess(window).actions().publish;
        QVERIFY(publish->isEnabled());
        QCOMPARE(publish->text(), QString("&Publish..."));
        QCOMPARE(publish->iconText(), QString("Publish"));

        QString seenTitle, seenBody;
        bool seenModal = false;
        QTimer::singleShot(0, [&] {
            auto* wizard = qobject_cast<PublishWizard*>(QApplication::activeModalWidget());
            if (!wizard) return;
            seenModal = wizard->isModal() && wizard->parentWidget() == &window;
            seenTitle = wizard->windowTitle();
            wizard->findChild<QPushButton*>("btnNext")->click();
            wizard->findChild<QRadioButton*>("rdoCopyCode")->click();
            wizard->findChild<QPushButton*>("btnNext")->click();
            seenBody = wizard->findChild<QPlainTextEdit*>("memHeadCode")->toPlainText();
            wizard->findChild<QPushButton*>("btnNext")->click();
            seenBody += wizard->findChild<QPlainTextEdit*>("memBodyCode")->toPlainText();
            wizard->findChild<QPushButton*>("btnCancel")->click();
        });
        publish->trigger();  // returns when the wizard has closed
        QVERIFY(seenModal);
        QCOMPARE(seenTitle, QString("Publish Wizard"));
        QVERIFY2(seenBody.startsWith(QString::fromStdString(ScriptTag(""))), qPrintable(seenBody));
        QVERIFY2(seenBody.contains("New Menu Item"), qPrintable(seenBody));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // A first opening writes the four lists.
        QVERIFY(store.contains("HPageFileList") && store.contains("HScriptPathList"));
    }
};

QV_PUBLISH_TEST_MAIN(MainWindowPublishTest)
#include "main_window_publish_test.moc"
