#pragma once
// The embedded preview's page: it loads only the preview page the designer
// asks for. A link clicked in the menu is reported instead of followed, so
// the preview never shows a missing file, and clicks on menu items are
// reported with the item's identifier.
#include <QUrl>
#include <QWebEnginePage>

namespace qv {

class PreviewWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit PreviewWebPage(QObject* parent = nullptr);

    // The page the next load is meant to show; only it is let in.
    void expect(const QUrl& page) { expected_ = page; }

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
