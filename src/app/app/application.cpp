#include "app/app/application.h"

#include <signal.h>

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

#include "app/app/app_environment.h"
#include "app/app/exit_signals.h"
#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/app/recovery.h"
#include "app/app/user_prompts.h"
#include "app/lang/qt_texts.h"
#include "app/preview/preview_web_page.h"
#include "app/settings/qsettings_store.h"
#include "app/document/working_folder.h"
#include "core/settings/app_settings.h"
#include "core/lang/lang_startup.h"
#include "core/support/log.h"
#include "core/support/install_dir.h"
#include "core/support/version.h"

static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace qv {

void InitAppResources() { InitIconResource(); }

namespace {

// The browser's drawing widget comes tens of milliseconds after the window is
// built; on a loaded machine the window shows without it after this wait.
constexpr int kPreviewWaitAtStartMs = 1000;

struct RunResult {
    int exitCode = 0;
    int endSignal = 0;  // the signal that ended the run, 0 for Exit
};

RunResult RunWindow(int argc, char* argv[]) {
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Halvik");
    QApplication::setApplicationName("Quorvane");
    QApplication::setApplicationVersion(ProductVersion());
    // Ties the windows to the desktop entry (task bar icon and grouping).
    QGuiApplication::setDesktopFileName("com.halvik.Quorvane");
    InitAppResources();
    QApplication::setWindowIcon(QIcon(":/icons/quorvane.png"));
    // The working folder exists before the window, one per running instance,
    // locked for as long as this designer runs.
    WorkingFolder working;
    QString error;
    if (!working.create(SystemTempFolder(), error)) {
        QMessageBox::critical(nullptr, "Quorvane", error);
        return {1, 0};
    }
    const std::string workingFolder = working.path().toStdString();
    // Folders of designers that crashed or were killed outright.
    RemoveStaleWorkingFolders(SystemTempFolder(), working.path());

    QSettingsStore store;
    DialogPrompts prompts;
    AppEnvironment env;
    env.installFolder = ExecutableFolder();
    env.workingFolder = workingFolder;
    env.recoveryFolder = RecoveryFolder();
    // Only the first argument is looked at.
    env.firstArgument = argc > 1 ? argv[1] : "";
    env.request = ParseFirstArgument(env.firstArgument, [](const std::string& path) {
        QFileInfo info(QString::fromStdString(path));
        return info.exists() && info.isFile();
    });
    // The caption names the document with its full path.
    if (!env.request.projectPath.empty())
        env.request.projectPath = QFileInfo(QString::fromStdString(env.request.projectPath)).absoluteFilePath().toStdString();
    env.store = &store;
    env.prompts = &prompts;

    // The translator lives from before the main window to the end of the run;
    // the messages are translated once, here.
    // The user's own choice of language, else the installation's default.
    std::unique_ptr<Translator> translator = StartTranslator(
        env.installFolder, env.request.langExport, MakeLogSink(env.firstArgument), ReadLanguageChoice(store));
    SetAppTranslator(translator.get(), env.request.langExport);
    QtTextsTranslator qtTexts;
    QApplication::installTranslator(&qtTexts);

    RunResult result;
    {
        MainWindow window(env);
        const std::string& recoveryFolder = env.recoveryFolder;
        // After the window: Qt WebEngine resets these signals when it starts.
        ExitSignalWatcher exitSignals;
        EndOnExitSignals(exitSignals, window, recoveryFolder, [&result](int signalNumber) {
            result.endSignal = signalNumber;
            QCoreApplication::exit(0);  // leaves modal dialogs' loops as well
        });
        // Asked before the window shows, so nothing else opens over the question.
        OfferRecoveryCopy(window, recoveryFolder, prompts);
        if (!result.endSignal) {  // a signal while the question was open ends the run here
            window.showWithPreview(kPreviewWaitAtStartMs);
            result.exitCode = app.exec();
        }
    }
    if (!working.remove()) {
        // Nobody may be there to answer a box when a signal ended the run.
        if (result.endSignal)
            std::fprintf(stderr, "quorvane: %s: %s\n", MessageText(Msg::DirectoryRemoveFailed).c_str(), workingFolder.c_str());
        else
            QMessageBox::warning(nullptr, "Quorvane", Message(Msg::DirectoryRemoveFailed));
    }
    QApplication::removeTranslator(&qtTexts);
    SetAppTranslator(nullptr, false);
    return result;
}

}  // namespace

int RunDesigner(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", VersionLine("quorvane", ExecutableFolder()).c_str());
        return 0;
    }
    RunResult result = RunWindow(argc, argv);
    if (result.endSignal) {
        // Everything is cleaned up: end by the signal, so whoever sent it
        // sees the designer ended by it.
        ::signal(result.endSignal, SIG_DFL);
        ::raise(result.endSignal);
    }
    return result.exitCode;
}

}  // namespace qv
