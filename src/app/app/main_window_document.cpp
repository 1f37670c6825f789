// The document commands: New, Open, Save, Save As and closing, with the
// caption that names the document and carries the modified mark.
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/panels/settings_panel_area.h"
#include "app/preview/preview_pane.h"
#include "core/project/project_name.h"
#include "core/model/tree_editor.h"
#include "core/panels/record_completion.h"
#include "core/project/new_document.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/model/template_form.h"
#include "app/settings/window_layout.h"

namespace qv {

void MainWindow::showDocumentName(const std::string& name) {
    // Qt draws "*" in place of "[*]" while the window is modified; a "[*]" of
    // the name itself is doubled so that it stays as it is.
    QString shown = QString::fromStdString(name);
    shown.replace("[*]", "[*][*]");
    setWindowTitle("Quorvane -  [" + shown + "[*]]");
    setWindowModified(false);
    document_->setModified(false);
}

void MainWindow::markModified() {
    setWindowModified(true);
    document_->setModified(true);
}

bool MainWindow::documentModified() const { return document_->modified(); }

Answer MainWindow::askSaveChanges() {
    if (!documentModified()) return Answer::No;
    return env_.prompts->askYesNoCancel(this, Message(Msg::NeedSave));
}

void MainWindow::newDocument() {
    document_->newMenu();
    // The web paths are cleared after the first item took the focus, which
    // filled the panels with the previous document's paths.
    if (panels_) panels_->refreshPanels();
}

void MainWindow::newCommand() {
    Answer answer = askSaveChanges();
    if (answer == Answer::Cancel) return;
    // A failed save stops the command; a cancelled save dialog does not.
    if (answer == Answer::Yes && saveCommand() == SaveOutcome::Failed) return;
    endCaptionEdit(true);
    newDocument();
    refreshPreview();
    document_->setFileName({});
    showDocumentName(MessageText(Msg::Untitled));
    focusStructureTree();
}

void MainWindow::openCommand() {
    Answer answer = askSaveChanges();
    if (answer == Answer::Cancel) return;
    // A failed save stops the command; a cancelled save dialog does not.
    if (answer == Answer::Yes && saveCommand() == SaveOutcome::Failed) return;
    endCaptionEdit(false);
    QString path = env_.prompts->openFileName(this, Message(Msg::ProjectFileFilter));
    if (!path.isEmpty()) openProject(path);
}

// Focus the first item line of the file (entry 1 of the creation order), or
// the top node of a menu without items.
static void FocusFirstItem(MenuTree& tree) {
    const auto& all = tree.allNodes();
    tree.focusOnly(all.size() > 1 ? all[1] : tree.top());
}

bool MainWindow::openProject(const QString& path) {
    std::string file = path.toStdString();
    try {
        if (!IsProjectFile(file)) {
            env_.prompts->showError(this, Message(Msg::InvalidProjectFile));
            return false;
        }
        document_->open(file, logSink_);
        // Shipped images named through the marker are part of loading, not an edit.
        if (ResolveMarkedResourcePaths(tree(), env_.installFolder)) document_->history().clear();
    } catch (const std::exception& e) {
        env_.prompts->showError(this, QString::fromStdString(e.what()));
        return false;
    }
    FocusFirstItem(tree());
    document_->setFileName(file);
    refreshPreview();
    showDocumentName(file);
    focusStructureTree();
    noteRecentFile(file);
    return true;
}

void MainWindow::openAsUntitled(const QString& path) {
    try {
        document_->open(path.toStdString(), logSink_);
    } catch (const std::exception& e) {
        env_.prompts->showError(this, QString::fromStdString(e.what()));
        return;
    }
    document_->setFileName({});
    FocusFirstItem(tree());
    showDocumentName(MessageText(Msg::Untitled));
    ResolveResourcePaths(tree(), env_.installFolder);
    document_->history().clear();  // resolving the paths is part of loading
    refreshPreview();
    focusStructureTree();
}

bool MainWindow::saveTo(const std::string& path, bool templateForm) {
    try {
        // Images of the installation are saved with the installation marker, so the
        // project shows them on any installation.
        SaveProjectTo(path, tree(), paths(), templateForm, env_.workingFolder, env_.installFolder);
        return true;
    } catch (const std::exception& e) {
        // The name and the caption, mark included, stay as they were.
        env_.prompts->showError(this, QString::fromStdString(e.what()));
        return false;
    }
}

SaveOutcome MainWindow::saveCommand() {
    const std::string fileName = document_->fileName();
    if (fileName.empty()) return saveAsCommand();
    if (!saveTo(fileName)) return SaveOutcome::Failed;
    showDocumentName(fileName);
    noteRecentFile(fileName);
    return SaveOutcome::Saved;
}

SaveOutcome MainWindow::saveAsCommand() {
    QString chosen = env_.prompts->saveFileName(this, Message(Msg::ProjectFileFilter));
    if (chosen.isEmpty()) return SaveOutcome::Cancelled;
    std::string name = ProjectSaveName(chosen.toStdString());
    // The dialog asked about the name as typed; a different project file
    // under the completed name is not replaced without asking.
    QString completed = QString::fromStdString(name);
    if (completed != chosen && QFileInfo::exists(completed) &&
        env_.prompts->askYesNoCancel(this, Message(Msg::ReplaceFile).arg(completed)) != Answer::Yes)
        return SaveOutcome::Cancelled;
    if (!saveTo(name)) return SaveOutcome::Failed;
    document_->setFileName(name);
    showDocumentName(name);
    noteRecentFile(name);
    return SaveOutcome::Saved;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Answer answer = closeWithoutQuestions_ ? Answer::No : askSaveChanges();
    if (answer == Answer::Cancel) {
        event->ignore();
        return;
    }
    if (answer == Answer::Yes && saveCommand() == SaveOutcome::Failed) {
        // The save failed and was reported: closing now would lose the changes.
        event->ignore();
        return;
    }
    refreshTimer_->stop();
    endCaptionEdit(false);
    preview_->releaseBrowser();
    SaveWindowLayout(*env_.store, captureLayout());
    discardPreviewPages();
    event->accept();
}

}  // namespace qv
