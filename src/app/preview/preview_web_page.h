#pragma once
// The embedded preview's page: it loads only the preview page the designer
// asks for. A link clicked in the menu is reported instead of followed, so
// the preview never shows a missing file, and clicks on menu items are
// reported with the item's identifier.
//
// A project or template may come from anyone, and its HTML captions run as
// script in this page. The page is shown on the preview's own site
// (app/preview/preview_scheme.h), never as a local file, so it reaches no
// local file but those the site hands out. It lets script read nothing,
// local or remote, by request, fetch, beacon, frame, worker or object (only
// the page's own loads of pictures, styles, fonts and scripts reach the site
// and web addresses), opens no WebSocket or WebTransport connection, asks
// the user for no permission (camera, microphone, location, notifications,
// clipboard), opens no popup and downloads nothing.
#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

namespace qv {

class PreviewSchemeHandler;

class PreviewWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit PreviewWebPage(QObject* parent = nullptr);

    // The page the next load is meant to show; only it is let in.
    void expect(const QUrl& page) { expected_ = page; }

    // The profile every preview page of the run shares: off the record,
    // downloads cancelled, requests filtered as said above, the preview's
    // site answered by siteHandler().
    static QWebEngineProfile* previewProfile();
    static PreviewSchemeHandler* siteHandler();
    // Called before the application object is made: the browser flags the
    // preview needs (WebTransport off) and the site's address scheme.
    static void prepareBrowser();

signals:
    // A navigation away from the preview page was refused.
    void navigationRefused(const QUrl& target);
    // A menu item was clicked in the page.
    void itemClicked(const QString& id);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    // A link meant for a new window: its target is reported, nothing opens.
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    QUrl expected_;
};

}  // namespace qv
