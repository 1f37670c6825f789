// The Publish command: opens the publish wizard on the current menu.
#include "app/app/main_window.h"
#include "app/publish/publish_prompts.h"
#include "app/publish/publish_messages.h"
#include "app/publish/publish_wizard.h"
#include "app/publish/site_update_run.h"
#include "core/support/text.h"
#include "core/publish/resource_path_page.h"
#include "core/settings/history_list.h"
#include "core/publish/menu_block.h"
#include "core/publish/tree_records.h"

namespace qv {

// What publishing takes from the open menu; false (the error shown) when the
// menu cannot be written out.
static bool SourceOfWindow(MainWindow& window, const AppEnvironment& env, const std::string& projectText,
                           const std::string& error, PublishSource& source) {
    // A failure to write the project text is shown to the user and stops the command before
    // anything is copied into source.
    if (!error.empty()) {
        env.prompts->showError(&window, QString::fromStdString(error));
        return false;
    }
    source.projectText = projectText;
    source.nodeRecords = NodeRecordsOfTree(window.tree());
    source.paths = window.paths();
    source.installFolder = env.installFolder;
    // The menu name is derived by MenuBlockName from the document's file name.
    source.menuName = MenuBlockName(window.documentFileName());
    return true;
}

// Collects the menu's source, then runs the wizard modally. It uses the environment's publish
// prompts when present, else local dialog prompts.
void MainWindow::publishCommand() {
    PublishSource source;
    std::string error;
    const std::string text = currentProjectText(error);
    if (!SourceOfWindow(*this, env_, text, error, source)) return;
    DialogPublishPrompts dialogs;
    // dialogs is declared before wizard, so it is destroyed after the wizard, whose last use ends
    // when exec returns.
    PublishWizard wizard(source, *env_.store, env_.publishPrompts ? *env_.publishPrompts : dialogs, this);
    wizard.exec();
}

// Asks for a target folder, then runs the site update on the current menu with the same prompts.
void MainWindow::updateSiteCommand() {
    PublishSource source;
    std::string error;
    const std::string text = currentProjectText(error);
    if (!SourceOfWindow(*this, env_, text, error, source)) return;
    DialogPublishPrompts dialogs;
    PublishPrompts& prompts = env_.publishPrompts ? *env_.publishPrompts : dialogs;
    // Start where the last published page lies.
    std::vector<std::string> pages = LoadHistory(*env_.store, HistoryName::PageFile);
    // The folder comes from the first page-file history entry; with no history the start folder is
    // empty.
    const QString start = pages.empty() ? QString() : QString::fromStdString(FolderOfPath(pages.front()));
    const QString folder = prompts.chooseFolder(this, Message(Msg::DirTitle), Message(Msg::DirCaption), start);
    // An empty folder means the dialog was cancelled.
    if (folder.isEmpty()) return;
    RunSiteUpdate(this, source, folder.toStdString(), prompts);
}

}  // namespace qv
