#include "app/preview/preview_pane.h"

#include <QStatusBar>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace qv {

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlPreview");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_ = new QWebEngineView(this);
    view_->setObjectName("WBPreview");
    // The preview page is built locally; context menus would offer reloading
    // and navigating away from it.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    status_ = new QStatusBar(this);
    status_->setObjectName("sbPreview");
    status_->setSizeGripEnabled(false);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);

    connect(view_, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool) {
        busy_ = false;
        emit documentComplete(view_->url());
    });
    connect(view_->page(), &QWebEnginePage::linkHovered, this,
            [this](const QString& url) { status_->showMessage(url); });
}

void PreviewPane::setPreparing(bool preparing) {
    const bool ended = preparing_ && !preparing;
    preparing_ = preparing;
    if (ended && !busy_) emit buildFailed();
}

void PreviewPane::navigate(const QString& localFile) {
    if (!view_) return;
    busy_ = true;
    view_->load(QUrl::fromLocalFile(localFile));
}

QUrl PreviewPane::currentUrl() const { return view_ ? view_->url() : QUrl(); }

void PreviewPane::runStatement(const QString& statement) {
    if (!view_ || busy_ || view_->url().isEmpty()) return;
    view_->page()->runJavaScript(statement);
}

QString PreviewPane::statusText() const { return status_->currentMessage(); }

void PreviewPane::showStatus(const QString& text) { status_->showMessage(text); }

void PreviewPane::releaseBrowser() {
    if (!view_) return;
    delete view_;
    view_ = nullptr;
    busy_ = false;
}

}  // namespace qv
