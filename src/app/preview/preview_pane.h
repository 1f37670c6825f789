#pragma once
// The embedded browser that shows the preview page, with the status bar
// below it showing the hovered link.
#include <QUrl>
#include <QWidget>

class QWebEngineView;
class QStatusBar;

namespace qv {

class PreviewWebPage;

class PreviewPane : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPane(QWidget* parent = nullptr);

    void navigate(const QString& localFile);
    // A load is in progress.
    bool busy() const { return busy_; }
    bool hasDocument() const { return view_ && !currentUrl().isEmpty(); }
    QUrl currentUrl() const;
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

signals:
    // The page finished loading (successfully or not).
    void documentComplete(const QUrl& location);
    // A menu item was clicked in the page (its identifier).
    void itemClicked(const QString& id);

private:
    QWebEngineView* view_ = nullptr;
    PreviewWebPage* page_ = nullptr;
    QStatusBar* status_ = nullptr;
    bool busy_ = false;
    bool phone_ = false;
};

}  // namespace qv
