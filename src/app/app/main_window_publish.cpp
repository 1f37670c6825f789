// The Publish command: opens the publish wizard on the current menu.
#include "app/app/main_window.h"
#include "app/publish/publish_prompts.h"
#include "app/publish/publish_wizard.h"
#include "core/publish/tree_records.h"

namespace qv {

void MainWindow::publishCommand() {
    PublishSource source;
    std::string error;
    source.projectText = currentProjectText(error);
    if (!error.empty()) {
        env_.prompts->showError(this, QString::fromStdString(error));
        return;
    }
    source.nodeRecords = NodeRecordsOfTree(tree());
    source.paths = paths();
    source.installFolder = env_.installFolder;
    DialogPublishPrompts dialogs;
    PublishWizard wizard(source, *env_.store, env_.publishPrompts ? *env_.publishPrompts : dialogs, this);
    wizard.exec();
}

}  // namespace qv
