#include "designer_harness.h"
#include "support/main_window_test_access.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTest>

#include "app/app/application.h"
#include "app/preview/preview_pane.h"
#include "app/preview/preview_web_page.h"
#include "core/document/command_line.h"
#include "core/settings/app_settings.h"

namespace qv {

Answer ScriptedPrompts::askYesNoCancel(QWidget*, const QString& question) {
    questions << question;
    if (answers.empty()) {
        QTest::qFail("a question was asked that the test did not expect", __FILE__, __LINE__);
        return Answer::Cancel;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

void ScriptedPrompts::showError(QWidget*, const QString& message) { errors << message; }

static QString Take(std::deque<QString>& names) {
    if (names.empty()) return {};
    QString n = names.front();
    names.pop_front();
    return n;
}

QString ScriptedPrompts::openFileName(QWidget*, const QString& filter) {
    filters << filter;
    startFolders << startFolder();
    return Take(openNames);
}

QString ScriptedPrompts::saveFileName(QWidget*, const QString& filter) {
    filters << filter;
    startFolders << startFolder();
    return Take(saveNames);
}

DesignerHarness::DesignerHarness(const QString& firstArgument, bool createNow) : firstArgument_(firstArgument) {
    if (createNow) create();
}

DesignerHarness::~DesignerHarness() {
    // Closing would ask the save question; the tests that want it close themselves.
    window_.reset();
}

void DesignerHarness::create() {
    // The template chooser would open by itself once the window is shown;
    // only the tests of the chooser ask for it, by storing "True" first.
    if (!store.contains(SettingName::ShowTemplates)) store.setValue(SettingName::ShowTemplates, "False");
    AppEnvironment env;
    env.installFolder = installFolder.toStdString();
    env.workingFolder = workingFolder().toStdString();
    env.recoveryFolder = recoveryFolder.toStdString();
    env.firstArgument = firstArgument_.toStdString();
    env.request = ParseFirstArgument(env.firstArgument, [](const std::string& p) { return QFileInfo(QString::fromStdString(p)).isFile(); });
    env.store = &store;
    env.prompts = &prompts;
    env.userTemplatesFolder = (userTemplatesFolder.isNull() ? files_.path() + "/user-templates/" : userTemplatesFolder).toStdString();
    window_ = std::make_unique<MainWindow>(env);
}

QStringList DesignerHarness::previewPages() const {
    return QDir(work_.path()).entryList({"*Preview.htm"}, QDir::Files);
}

bool DesignerHarness::waitForPreview(int timeoutMs) {
    // A plain event loop: the browser's messages arrive through it, and a
    // polling wait with sleeps in between slows every load down to seconds.
    // A page is first built on a worker thread, then loaded; an earlier load
    // may end in between, so wait until neither is in progress.
    PreviewPane* pane = TestAccess(*window_).preview();
    QElapsedTimer waited;
    waited.start();
    while (pane->busy() && waited.elapsed() < timeoutMs) {
        QEventLoop loop;
        QObject::connect(pane, &PreviewPane::documentComplete, &loop, &QEventLoop::quit);
        QObject::connect(pane, &PreviewPane::buildFailed, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(timeoutMs - waited.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return !pane->busy();
}

void DesignerHarness::settle() {
    TestAccess(*window_).refreshTick();
    TestAccess(*window_).refreshTick();
}

// Without a display the windows are on a screen of a common desktop size
// (offscreen's own is 800 x 600, smaller than the designer's designed size,
// which the main window would be cut to).
static void UseDesktopSizedOffscreenScreen(QTemporaryDir& folder) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != "offscreen" || !folder.isValid()) return;
    const QString config = folder.filePath("screen.json");
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920, "height": 1200,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}

int RunDesignerTests(int argc, char* argv[], QObject* testObject) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QTemporaryDir screenConfig;
    UseDesktopSizedOffscreenScreen(screenConfig);
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    InitAppResources();
    return QTest::qExec(testObject, argc, argv);
}

}  // namespace qv
