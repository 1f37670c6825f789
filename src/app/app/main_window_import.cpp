// Import Menu: a new, untitled menu made of a menu found in a web page or a
// sitemap, in the default look or a template's.
#include <cstdio>

#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "app/import/menu_import_window.h"
#include "core/import/menu_import.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

namespace qv {

void MainWindow::importMenuCommand() {
    const QString source = env_.prompts->openFileName(this, Message(Msg::ImportFilter));
    if (source.isEmpty()) return;
    ImportResult found = ImportMenusFromFile(source.toStdString());
    if (!found.ok()) {
        env_.prompts->showError(this, QString::fromStdString(ImportFailureMessage(found, source.toStdString())));
        return;
    }
    MenuImportWindow window(previewHost(), std::move(found), this);
    if (window.exec() != QDialog::Accepted || window.projectText().empty()) return;
    // Yes then a cancelled or failed save keeps the menu, as for New and Open.
    if (!maySwitchDocument()) return;
    // The new menu is opened as a template is: from a file, without a name.
    const std::string path = JoinFolder(env_.workingFolder, "imported.qvx");
    std::string error;
    ForceFolders(env_.workingFolder);
    if (!WriteFileAtomically(path, window.projectText(), error)) {
        env_.prompts->showError(this, QString::fromStdString(error));
        return;
    }
    endCaptionEdit(false);
    openAsUntitled(QString::fromStdString(path));
    std::remove(path.c_str());
}

}  // namespace qv
