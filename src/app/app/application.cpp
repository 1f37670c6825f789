#include "app/app/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "app/app/app_environment.h"
#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "app/lang/qt_texts.h"
#include "app/settings/qsettings_store.h"
#include "core/document/working_folder.h"
#include "core/lang/lang_startup.h"
#include "core/support/install_dir.h"

static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace qv {

void InitAppResources() { InitIconResource(); }

int RunDesigner(int argc, char* argv[]) {
    // The working folder exists before the window, one per running instance.
    std::string error;
    std::string workingFolder = CreateWorkingFolder(SystemTempFolder(), error);

    QApplication app(argc, argv);
    QApplication::setOrganizationName("Halvik");
    QApplication::setApplicationName("Quorvane");
    InitAppResources();
    if (workingFolder.empty()) {
        QMessageBox::critical(nullptr, "Quorvane", QString::fromStdString(error));
        return 1;
    }

    QSettingsStore store;
    DialogPrompts prompts;
    AppEnvironment env;
    env.installFolder = ExecutableFolder();
    env.workingFolder = workingFolder;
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
    std::unique_ptr<TMultiLang> translator = StartTranslator(env.installFolder, env.request.langExport);
    SetAppTranslator(translator.get(), env.request.langExport);
    QtTextsTranslator qtTexts;
    QApplication::installTranslator(&qtTexts);

    int result = 0;
    {
        TfrmMain window(env);
        window.show();
        result = app.exec();
    }
    QApplication::removeTranslator(&qtTexts);
    SetAppTranslator(nullptr, false);
    if (!RemoveWorkingFolder(workingFolder)) QMessageBox::warning(nullptr, "Quorvane", Message(Msg::DirectoryRemoveFailed));
    return result;
}

}  // namespace qv
