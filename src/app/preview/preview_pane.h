#pragma once
// The embedded browser that shows the preview page, with the status bar
// below it showing the hovered link. The page is shown on the preview's own
// site (core/preview/preview_site.h) under a host of this pane's; addresses
// on it are reported as the local files they stand for.
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>

class QWebEngineView;
class QStatusBar;

namespace qv {

class PreviewSchemeHandler;
class PreviewSite;
class PreviewWebPage;

class PreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent = nullptr);
    ~PreviewPane() override;

    // Shows the site's page; the site answers for this pane from now on.
    void showSite(std::shared_ptr<const PreviewSite> site);
    // A page is being built or loaded.
    bool busy() const { return busy_ || preparing_; }
    // A new page is being built for the pane; ending it without a page
    // (the build failed) signals buildFailed.
    void setPreparing(bool preparing);
    bool hasDocument() const { return view_ && !currentUrl().isEmpty(); }
    // The address shown, a site address as the file address of its local
    // file (the page file the site's page was built into).
    QUrl currentUrl() const;
    // An address of this pane's site as the file address of its local file;
    // any other address as it is.
    QUrl localAddress(const QUrl& url) const;
    // Runs a statement in the shown page; dropped while loading or empty.
    void runStatement(const QString& statement);
    QString statusText() const;
    void showStatus(const QString& text);
    QWebEngineView* view() const { return view_; }
    // Frees the browser before the window closes.
    void releaseBrowser();
    // Shows the page at a phone's width (375 px), centred, or at full width.
    void setPhoneWidth(bool phone);
    bool phoneWidth() const { return phone_; }
    static constexpr int kPhoneWidth = 375;
    // The browser has put its drawing widget into the view. It does so a
    // moment after the first page is asked for, on its own.
    bool hasDrawingWidget() const;

signals:
    // The page finished loading (successfully or not).
    void documentComplete(const QUrl& location);
    // A page build ended without a page to show.
    void buildFailed();
    // A menu item was clicked in the page (its identifier).
    void itemClicked(const QString& id);
    // The browser's drawing widget is in the view and fully made.
    void drawingWidgetAdded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The handler of the preview profile, which outlives every pane but
    // the last ones of a run.
    QPointer<PreviewSchemeHandler> sites_;
    QString host_;
    std::shared_ptr<const PreviewSite> site_;  // the site shown
    QWebEngineView* view_ = nullptr;
    PreviewWebPage* page_ = nullptr;
    QStatusBar* status_ = nullptr;
    bool busy_ = false;
    bool preparing_ = false;
    bool phone_ = false;
};

}  // namespace qv
