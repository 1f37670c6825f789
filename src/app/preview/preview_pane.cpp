#include "app/preview/preview_pane.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/preview/preview_scheme.h"
#include "app/preview/preview_texts.h"
#include "app/preview/preview_web_page.h"
#include "core/preview/preview_site.h"

namespace qv {

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent), sites_(PreviewWebPage::siteHandler()), host_(sites_->newHost()) {
    setObjectName("pnlPreview");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view_ = new QWebEngineView(this);
    view_->setObjectName("WBPreview");
    // Read out when the page is clicked into (screen readers name the stop).
    view_->setAccessibleName("Preview");
    view_->setFocusPolicy(Qt::ClickFocus);
    view_->installEventFilter(this);
    // The preview page is built locally; context menus would offer reloading
    // and navigating away from it.
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    page_ = new PreviewWebPage(view_);
    view_->setPage(page_);
    status_ = new QStatusBar(this);
    status_->setObjectName("sbPreview");
    status_->setSizeGripEnabled(false);
    // The view sits between two stretches that only take space at phone width.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(0);
    row->addWidget(view_, 1);
    row->addStretch(0);
    layout->addLayout(row, 1);
    layout->addWidget(status_);

    // A link followed inside the preview would replace the menu with a page
    // that is usually missing: its target is shown instead.
    connect(page_, &PreviewWebPage::navigationRefused, this, [this](const QUrl& target) {
        status_->showMessage(Message(Msg::LinkNotFollowed).arg(localAddress(target).toString()));
    });
    connect(page_, &PreviewWebPage::itemClicked, this, &PreviewPane::itemClicked);

    connect(view_, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool) {
        busy_ = false;
        emit documentComplete(currentUrl());
    });
    connect(view_->page(), &QWebEnginePage::linkHovered, this, [this](const QString& url) {
        status_->showMessage(url.isEmpty() ? url : localAddress(QUrl(url)).toString());
    });
}

PreviewPane::~PreviewPane() {
    if (sites_) sites_->removeSite(host_);
}

void PreviewPane::setPreparing(bool preparing) {
    const bool ended = preparing_ && !preparing;
    preparing_ = preparing;
    if (ended && !busy_) emit buildFailed();
}

void PreviewPane::showSite(std::shared_ptr<const PreviewSite> site) {
    if (!view_ || !site || !sites_) return;
    busy_ = true;
    const QByteArray address = QByteArray::fromStdString(site->pageAddress());
    site_ = site;
    sites_->setSite(host_, std::move(site));
    const QUrl page = QUrl::fromEncoded(QByteArray(kPreviewScheme) + "://" + host_.toLatin1() + address);
    page_->expect(page);
    view_->load(page);
}

bool PreviewPane::hasDrawingWidget() const {
    return view_ && view_->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

bool PreviewPane::eventFilter(QObject* watched, QEvent* event) {
    const bool added = event->type() == QEvent::ChildAdded;
    if (watched != view_ || (!added && event->type() != QEvent::ChildPolished))
        return QWidget::eventFilter(watched, event);
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (!child->isWidgetType()) return QWidget::eventFilter(watched, event);
    // The preview takes the focus when clicked, never on Tab: the widget the
    // web engine puts inside the view for its drawing and input gets the
    // view's policy.
    static_cast<QWidget*>(child)->setFocusPolicy(Qt::ClickFocus);
    // The child is announced from its constructor: the signal waits until it
    // is done.
    if (added) QMetaObject::invokeMethod(this, &PreviewPane::drawingWidgetAdded, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

QUrl PreviewPane::localAddress(const QUrl& url) const {
    std::string host, path;
    if (!site_ || !ParseSiteAddress(url.toString(QUrl::FullyEncoded).toStdString(), host, path) ||
        QString::fromStdString(host) != host_)
        return url;
    QUrl local = QUrl::fromLocalFile(QString::fromStdString(site_->localPath(path)));
    if (url.hasQuery()) local.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    if (url.hasFragment()) local.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return local;
}

void PreviewPane::setPhoneWidth(bool phone) {
    phone_ = phone;
    if (!view_) return;
    // Only the largest width changes, so the pane keeps its smallest size.
    view_->setMaximumWidth(phone ? kPhoneWidth : QWIDGETSIZE_MAX);
}

QUrl PreviewPane::currentUrl() const { return view_ ? localAddress(view_->url()) : QUrl(); }

void PreviewPane::runStatement(const QString& statement) {
    if (!view_ || busy_ || view_->url().isEmpty()) return;
    view_->page()->runJavaScript(statement);
}

QString PreviewPane::statusText() const { return status_->currentMessage(); }

void PreviewPane::showStatus(const QString& text) { status_->showMessage(text); }

void PreviewPane::releaseBrowser() {
    if (sites_) sites_->removeSite(host_);
    site_.reset();
    if (!view_) return;
    delete view_;
    view_ = nullptr;
    page_ = nullptr;
    busy_ = false;
}

}  // namespace qv
