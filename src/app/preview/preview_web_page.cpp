#include "app/preview/preview_web_page.h"

#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include "core/preview/design_click.h"

namespace qv {

PreviewWebPage::PreviewWebPage(QObject* parent) : QWebEnginePage(parent) {
    QWebEngineScript reporter;
    reporter.setName("qvItemClickReporter");
    reporter.setSourceCode(QString::fromUtf8(ItemClickReporterScript()));
    reporter.setInjectionPoint(QWebEngineScript::DocumentCreation);
    reporter.setWorldId(QWebEngineScript::MainWorld);
    reporter.setRunsOnSubFrames(false);
    scripts().insert(reporter);
}

bool PreviewWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // Frames inside the user's own page load as they please.
    if (!isMainFrame) return true;
    // The preview page itself, and jumps to anchors within it.
    if (url.adjusted(QUrl::RemoveFragment) == expected_.adjusted(QUrl::RemoveFragment)) return true;
    Q_UNUSED(type);
    emit navigationRefused(url);
    return false;
}

QWebEnginePage* PreviewWebPage::createWindow(WebWindowType) {
    // The new window's page expects nothing, so its first navigation is
    // refused and reported through this page; it goes with this page.
    auto* window = new PreviewWebPage(this);
    connect(window, &PreviewWebPage::navigationRefused, this, &PreviewWebPage::navigationRefused);
    return window;
}

void PreviewWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int,
                                              const QString&) {
    std::string id = ClickedItemId(message.toStdString());
    if (!id.empty()) emit itemClicked(QString::fromStdString(id));
}

}  // namespace qv
