// Ending on a signal and taking up a recovery copy at the next start.
#include "app/app/main_window.h"
#include "core/document/caption.h"
#include "core/document/document.h"

namespace qv {

bool MainWindow::recoverDocument(const QString& recoveryPath, const QString& originalFile) {
    if (!openProject(recoveryPath)) return false;
    const std::string name = originalFile.toStdString();
    document_->setFileName(name);
    setTitle(name.empty() ? std::string(kUntitledName) : name, false);
    setTitle(std::string(1, kModifiedMark), true);
    return true;
}

void MainWindow::closeWithoutQuestions() {
    closeWithoutQuestions_ = true;
    close();
}

}  // namespace qv
