// The preview's page builds run on a worker thread: the UI thread only
// stores "Tmp.prj" and hands over a copy of the project text, so typing into
// a large menu never waits for the script writer. While a build runs the
// preview counts as busy, as while a page loads, so the refresh cycle and
// the design-mode statements wait for it.
#include <QFile>

#include "app/app/main_window.h"
#include "app/preview/preview_build_worker.h"
#include "app/preview/preview_pane.h"

namespace qv {

void MainWindow::startPreviewBuild(PreviewPageRequest request) {
    if (!previewWorker_) {
        previewWorker_ = new PreviewBuildWorker(this);
        connect(previewWorker_, &PreviewBuildWorker::built, this, [this](const QString& page) {
            previewPage_ = page.toStdString();
            preview_->setPreparing(false);
            preview_->showSite(previewWorker_->currentSite());
        });
        // A user page that cannot be read or a folder that cannot be
        // written: the preview keeps what it shows and the status bar says why.
        connect(previewWorker_, &PreviewBuildWorker::failed, this, [this](const QString& error) {
            previewPage_ = previewWorker_->currentPage();
            preview_->setPreparing(false);
            preview_->showStatus(error);
        });
    }
    preview_->setPreparing(true);
    previewWorker_->request(std::move(request));
}

void MainWindow::finishPreviewBuild() {
    if (previewWorker_) previewWorker_->finish();
}

void MainWindow::discardPreviewPages() {
    if (previewWorker_) {
        previewWorker_->stop();
        previewPage_ = previewWorker_->currentPage();
        preview_->setPreparing(false);
    }
    if (!previewPage_.empty()) QFile::remove(QString::fromStdString(previewPage_));
}

}  // namespace qv
