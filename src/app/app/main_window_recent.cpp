// Recent projects (File > Open Recent, the template chooser), Close, and Save
// as Template into the user's own templates folder.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/app/start_folder_prompts.h"
#include "app/lang/lang_properties.h"
#include "core/project/project_name.h"
#include "core/settings/recent_files.h"

namespace qv {

QString UserTemplatesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/templates/";
}

void MainWindow::noteRecentFile(const std::string& path) {
    if (path.empty()) return;
    WriteRecentFiles(*env_.store, AddRecentFile(ReadRecentFiles(*env_.store), path));
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu() {
    QMenu* menu = actions_.openRecent;
    if (!menu) return;
    menu->clear();
    const std::vector<std::string> recent = ReadRecentFiles(*env_.store);
    for (size_t i = 0; i < recent.size(); ++i) {
        const QString path = QString::fromStdString(recent[i]);
        QAction* a = menu->addAction(QString::fromStdString(RecentFileMenuText(i, recent[i])));
        a->setObjectName(QString("miRecent%1").arg(i + 1));
        a->setToolTip(path);
        a->setProperty(kKeepTextProperty, true);  // a file name
        connect(a, &QAction::triggered, this, [this, path] { openRecentCommand(path); });
    }
    if (!recent.empty()) menu->addSeparator();
    menu->addAction(actions_.clearRecent);
    actions_.clearRecent->setEnabled(!recent.empty());
}

void MainWindow::openRecentCommand(const QString& path) {
    endCaptionEdit(true);  // a caption being typed is part of what is asked about
    // Cancel, a cancelled save dialog or a failed save keep the current menu.
    if (!maySwitchDocument()) return;
    if (!QFileInfo(path).isFile()) {
        env_.prompts->showError(this, Message(Msg::RecentFileMissing).arg(path));
        WriteRecentFiles(*env_.store, RemoveRecentFile(ReadRecentFiles(*env_.store), path.toStdString()));
        rebuildRecentMenu();
        return;
    }
    if (startFolders_) startFolders_->remember(path);
    openProject(path);
}

void MainWindow::closeCommand() {
    // One document per window: closing it leaves a new, untitled menu.
    newCommand();
}

void MainWindow::saveAsTemplateCommand() {
    const QString folder = env_.userTemplatesFolder.empty() ? UserTemplatesFolder()
                                                            : QString::fromStdString(env_.userTemplatesFolder);
    if (!QDir().mkpath(folder)) {
        env_.prompts->showError(this, Message(Msg::DirCreateFail) + "\n" + folder);
        return;
    }
    endCaptionEdit(true);
    QString chosen = startFolders_->saveFileNameIn(this, Message(Msg::ProjectFileFilter), folder);
    if (chosen.isEmpty()) return;
    const std::string name = projectNameFor(chosen);
    if (name.empty()) return;
    // The document keeps its own name and state: a template is a copy.
    document_->renumberRepeatedGroupIds();
    saveTo(name, true);
}

}  // namespace qv
