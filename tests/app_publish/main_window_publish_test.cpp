// The designer's Publish command opens the wizard on the current menu.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include "core/publish/menu_block.h"
#include "core/publish/script_tags.h"
#include "publish_harness.h"

using namespace qv;

namespace {

// The main window's own questions must not come up here.
class NoPrompts : public UserPrompts {
public:
    // Any question from the main window fails the test and then answers Cancel, so the window goes
    // down its declining branch.
    Answer askYesNoCancel(QWidget*, const QString& q) override {
        QTest::qFail(qPrintable("unexpected question: " + q), __FILE__, __LINE__);
        return Answer::Cancel;
    }
    void showError(QWidget*, const QString& m) override {
        QTest::qFail(qPrintable("error: " + m), __FILE__, __LINE__);
    }
    // File dialogs answer with an empty name.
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
        // Without this the template chooser would open at start-up.
        store.setValue(SettingName::ShowTemplates, "False");  // no chooser at start-up
        NoPrompts prompts;
        ScriptedPublishPrompts publishPrompts;
        AppEnvironment env;
        env.installFolder = QUORVANE_BIN_DIR;
        env.workingFolder = (work.path() + "/").toStdString();
        env.store = &store;
        env.prompts = &prompts;
        env.publishPrompts = &publishPrompts;
        // The window's own prompts fail on any use; the wizard's questions and dialogs go to the
        // scripted prompts.
        MainWindow window(env);

        QAction* publish = TestAccess(window).actions().publish;
        QVERIFY(publish->isEnabled());
        QCOMPARE(publish->text(), QString("&Publish..."));
        QCOMPARE(publish->iconText(), QString("Publish"));

        QString seenTitle, seenBody;
        bool seenModal = false;
        // Triggering the action blocks until the wizard closes, so this zero-delay timer runs
        // inside that modal wait and drives the wizard from there.
        QTimer::singleShot(0, [&] {
            auto* wizard = qobject_cast<PublishWizard*>(QApplication::activeModalWidget());
            if (!wizard) return;
            seenModal = wizard->isModal() && wizard->parentWidget() == &window;
            seenTitle = wizard->windowTitle();
            // Next leaves the welcome page, Copy Code is chosen, the next two Nexts show the head
            // and then the body code, and Cancel closes the wizard.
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
        // The editor gives "\n" line ends while MarkedHeadCode uses "\r\n", so they are made alike
        // before comparing against the "Untitled" menu's head code with no script path.
        QVERIFY2(seenBody.startsWith(QString::fromStdString(MarkedHeadCode("Untitled", "")).replace("\r\n", "\n")),
                 qPrintable(seenBody));
        QVERIFY2(seenBody.contains("New Menu Item"), qPrintable(seenBody));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // A first opening writes the four lists.
        QVERIFY(store.contains("HPageFileList") && store.contains("HScriptPathList"));
    }

    // Update Site rewrites every page holding the current menu and leaves the others alone.
    void updateSiteRepublishesEveryPageHoldingTheMenu() {
        QTemporaryDir work;
        MemorySettingsStore store;
        store.setValue(SettingName::ShowTemplates, "False");
        NoPrompts prompts;
        ScriptedPublishPrompts publishPrompts;
        AppEnvironment env;
        env.installFolder = QUORVANE_BIN_DIR;
        env.workingFolder = (work.path() + "/").toStdString();
        env.store = &store;
        env.prompts = &prompts;
        env.publishPrompts = &publishPrompts;
        MainWindow window(env);

        // Pages that hold the menu "Untitled" (an older version of it), one that does not.
        const std::string page = "<html><head></head><body>\n<p>x</p>\n</body></html>\n";
        BlockPlacement at{1, 0};
        PagePublishOptions options;
        options.placement = &at;
        // The older version of the menu has the body calls "BuildLayer('old');" and "HideDiv();",
        // placed at BlockPlacement {1, 0}.
        const std::string old =
            PublishIntoPage(page, MenuCode{"Untitled", "", {"BuildLayer('old');", "HideDiv();"}, {}}, options).text;
        auto write = [&](const QString& name, const std::string& text) {
            QDir().mkpath(QFileInfo(work.path() + "/site/" + name).path());
            QFile f(work.path() + "/site/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.c_str(), qint64(text.size()));
        };
        write("index.htm", old);
        write("sub/a.html", old);
        write("plain.htm", page);
        auto read = [&](const QString& name) {
            QFile f(work.path() + "/site/" + name);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };

        QAction* update = window.findChild<QAction*>("miUpdateSite");
        QVERIFY(update);
        QCOMPARE(update->text(), QString("Update Site..."));
        // The folder dialog takes this one queued folder.
        publishPrompts.folders = {work.path() + "/site"};
        update->trigger();
        QCOMPARE(publishPrompts.warnings.size(), 1);
        // A single summary warning is shown, with the counts 2, 0, 1, 0 and 3 for this site of two
        // menu pages and one plain page.
        QCOMPARE(publishPrompts.warnings[0], Message(Msg::SiteSummary).arg(2).arg(0).arg(1).arg(0).arg(3));
        for (const char* name : {"index.htm", "sub/a.html"}) {
            const QByteArray text = read(name);
            QVERIFY2(text.contains("New Menu Item") && !text.contains("BuildLayer('old')"), name);
            // "HideDiv();" occurring exactly once shows that the old block was replaced, not added
            // to.
            QCOMPARE(text.count("HideDiv();"), 1);
        }
        QCOMPARE(read("plain.htm"), QByteArray::fromStdString(page));
        QCOMPARE(read("menu.js").isEmpty(), false);  // the run-time beside the pages (no script folder set)
    }
};

QV_PUBLISH_TEST_MAIN(MainWindowPublishTest)
#include "main_window_publish_test.moc"
