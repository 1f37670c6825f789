// Ending on a signal and taking up a recovery copy at the next start.
#include "app/app/main_window.h"
#include "core/document/caption.h"

namespace qv {

bool TfrmMain::RecoverDocument(const QString& recoveryPath, const QString& originalFile) {
    if (!OpenProject(recoveryPath)) return false;
    fileName_ = originalFile.toStdString();
    SetTitle(fileName_.empty() ? std::string(kUntitledName) : fileName_, false);
    SetTitle(std::string(1, kModifiedMark), true);
    return true;
}

void TfrmMain::closeWithoutQuestions() {
    closeWithoutQuestions_ = true;
    close();
}

}  // namespace qv
