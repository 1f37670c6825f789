// Ending on a signal and taking up a recovery copy at the next start.
#include "app/app/main_window.h"
#include "core/lang/default_texts.h"
#include "core/document/document.h"

namespace qv {

bool MainWindow::recoverDocument(const QString& recoveryPath, const QString& originalFile) {
    if (!openProject(recoveryPath)) return false;
    const std::string name = originalFile.toStdString();
    document_->setFileName(name);
    rememberFileState();
    markModified();
    showDocumentName(name.empty() ? std::string(kUntitledName) : name);
    return true;
}

void MainWindow::closeWithoutQuestions() {
    closeWithoutQuestions_ = true;
    close();
}

}  // namespace qv
