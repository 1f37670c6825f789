// The document commands: New, Open, Save, Save As and closing, with the
// caption that names the document and carries the modified mark.
#include <QCloseEvent>
#include <QDateTime>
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
    setWindowModified(document_->modified());
}

void MainWindow::markModified() {
    document_->markModified();
    documentChanged();
}

bool MainWindow::documentModified() const { return document_->modified(); }

void MainWindow::documentChanged() {
    const bool modified = document_->modified();
    setWindowModified(modified);
    if (!recoveryTimer_) return;  // still being built
    if (modified)
        recoveryTimer_->start();  // again at every change: written once the changes settle
    else
        discardRecoveryCopy();
}

bool MainWindow::writeRecoveryCopy(const std::string& folder, std::string& error) {
    error.clear();
    if (!document_->modified() || folder.empty()) return false;
    std::string text;
    try {
        text = BuildProjectText(tree(), paths(), false);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // One copy per run, rewritten in place of the one before; claimed before
    // it is first written, so no other designer offers it while we run.
    if (recoveryCopy_.projectPath.empty() || recoveryFolder_ != folder) {
        discardRecoveryCopy();
        RecoveryCopy fresh = RecoveryCopyOf(folder, RecoveryBaseNameNow(QDateTime::currentSecsSinceEpoch()));
        if (!ForceFolders(folder) || !recoveryClaim_.take(fresh, false)) {
            error = "Cannot create a recovery copy in \"" + folder + "\".";
            return false;
        }
        recoveryCopy_ = fresh;
        recoveryFolder_ = folder;
    }
    return WriteRecoveryCopy(recoveryCopy_, text, document_->fileName(), error);
}

void MainWindow::discardRecoveryCopy() {
    if (recoveryTimer_) recoveryTimer_->stop();
    if (recoveryCopy_.projectPath.empty()) return;
    DiscardRecoveryCopy(recoveryCopy_);  // while still claimed
    recoveryClaim_.release();
    recoveryCopy_ = RecoveryCopy();
}

void MainWindow::rememberFileState() { fileState_ = ReadFileState(document_->fileName()); }

bool MainWindow::fileChangedOnDisk() const {
    const std::string& name = document_->fileName();
    return !name.empty() && fileState_.exists && !(ReadFileState(name) == fileState_);
}

Answer MainWindow::askSaveChanges() {
    if (!documentModified()) return Answer::No;
    return env_.prompts->askYesNoCancel(this, Message(Msg::NeedSave));
}

bool MainWindow::maySwitchDocument() {
    switch (askSaveChanges()) {
        case Answer::No: return true;
        case Answer::Cancel: return false;
        case Answer::Yes: break;
    }
    // A cancelled save dialog or a failed save keeps the menu open.
    return saveCommand() == SaveOutcome::Saved;
}

void MainWindow::newDocument() {
    document_->newMenu();
    // The web paths are cleared after the first item took the focus, which
    // filled the panels with the previous document's paths.
    if (panels_) panels_->refreshPanels();
}

void MainWindow::newCommand() {
    endCaptionEdit(true);  // a caption being typed is part of what is asked about
    if (!maySwitchDocument()) return;
    newDocument();
    refreshPreview();
    document_->setFileName({});
    rememberFileState();
    showDocumentName(MessageText(Msg::Untitled));
    focusStructureTree();
}

void MainWindow::openCommand() {
    endCaptionEdit(true);
    if (!maySwitchDocument()) return;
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
        // Shipped images named through the marker and the project's own images
        // named relative to its folder get full paths: part of loading, not an edit.
        if (ResolvePortablePaths(tree(), env_.installFolder, file)) document_->history().clear();
    } catch (const std::exception& e) {
        env_.prompts->showError(this, QString::fromStdString(e.what()));
        return false;
    }
    FocusFirstItem(tree());
    document_->setFileName(file);
    rememberFileState();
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
    rememberFileState();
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
    if (fileChangedOnDisk()) {
        // Another program (or another designer) wrote the file since we read
        // or wrote it: Yes overwrites, No saves under another name.
        switch (env_.prompts->askYesNoCancel(this, Message(Msg::FileChangedOnDisk).arg(QString::fromStdString(fileName)))) {
            case Answer::Yes: break;
            case Answer::No: return saveAsCommand();
            case Answer::Cancel: return SaveOutcome::Cancelled;
        }
    }
    if (!saveTo(fileName)) return SaveOutcome::Failed;
    savedAs(fileName);
    noteRecentFile(fileName);
    return SaveOutcome::Saved;
}

void MainWindow::savedAs(const std::string& fileName) {
    document_->setFileName(fileName);
    document_->markSaved();
    rememberFileState();
    showDocumentName(fileName);
    documentChanged();
}

std::string MainWindow::projectNameFor(const QString& chosen) {
    const std::string name = ProjectSaveName(chosen.toStdString());
    // The dialog asked about the name as typed; a different project file
    // under the completed name is not replaced without asking.
    const QString completed = QString::fromStdString(name);
    if (completed != chosen && QFileInfo::exists(completed) &&
        env_.prompts->askYesNoCancel(this, Message(Msg::ReplaceFile).arg(completed)) != Answer::Yes)
        return {};
    return name;
}

SaveOutcome MainWindow::saveAsCommand() {
    QString chosen = env_.prompts->saveFileName(this, Message(Msg::ProjectFileFilter));
    if (chosen.isEmpty()) return SaveOutcome::Cancelled;
    const std::string name = projectNameFor(chosen);
    if (name.empty()) return SaveOutcome::Cancelled;
    if (!saveTo(name)) return SaveOutcome::Failed;
    savedAs(name);
    noteRecentFile(name);
    return SaveOutcome::Saved;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closeWithoutQuestions_) {
        endCaptionEdit(true);
        // Cancel, a cancelled save dialog or a failed save keep the window open.
        if (!maySwitchDocument()) {
            event->ignore();
            return;
        }
        // Saved, or the user chose to drop the changes: no copy to offer.
        discardRecoveryCopy();
    }
    // Ended by a signal: the recovery copy stays for the next start.
    recoveryTimer_->stop();
    refreshTimer_->stop();
    endCaptionEdit(false);
    preview_->releaseBrowser();
    SaveWindowLayout(*env_.store, captureLayout());
    discardPreviewPages();
    event->accept();
}

}  // namespace qv
