#include "app/preview/preview_web_page.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineProfile>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "app/preview/preview_scheme.h"
#include "core/preview/design_click.h"
#include "core/preview/preview_site.h"

namespace qv {

namespace {

// Whether a request of this kind hands what it loads to the page's script:
// requests, fetches and beacons, frames, workers, objects and the like. The
// page itself, its scripts, styles, pictures, fonts and media are what a
// preview needs and load as in a browser: from the web (where another
// origin's pictures and styles can be shown but not read by the page's
// script) and from the preview's site, which hands out only what the page
// may read.
bool GivesContentToScript(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        case QWebEngineUrlRequestInfo::ResourceTypeMedia:
            return false;
        default:
            return true;
    }
}

// WebSocket connections, every request whose answer script could read,
// local or remote, every file address, and a page's requests for another
// pane's site are refused here.
class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl& url = info.requestUrl();
        const QString scheme = url.scheme();
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeWebSocket || scheme == "ws" ||
            scheme == "wss" || scheme == "file" || GivesContentToScript(info.resourceType()) ||
            (scheme == kPreviewScheme && info.firstPartyUrl().host() != url.host()))
            info.block(true);
    }
};

void LockDown(QWebEngineSettings* s) {
    // Preview pages are never local files; were one shown, it would reach no
    // other file.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    s->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
    s->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

}  // namespace

void PreviewWebPage::prepareBrowser() {
    RegisterPreviewScheme();
    // WebTransport has no request the filter could refuse: the preview's
    // browser is started without it. Chromium reads these flags once, when
    // the first page is made.
    const QByteArray flag = "--disable-blink-features=WebTransport";
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.contains(flag)) return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags.isEmpty() ? flags : flags + " ") + flag);
}

QWebEngineProfile* PreviewWebPage::previewProfile() {
    static QWebEngineProfile* profile = [] {
        // Off the record: nothing a page stores outlives the run.
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setUrlRequestInterceptor(new PreviewRequestFilter(p));
        p->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        p->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        QObject::connect(p, &QWebEngineProfile::downloadRequested, p,
                         [](QWebEngineDownloadRequest* download) { download->cancel(); });
        LockDown(p->settings());
        p->installUrlSchemeHandler(kPreviewScheme, new PreviewSchemeHandler(p));
        return p;
    }();
    return profile;
}

PreviewSchemeHandler* PreviewWebPage::siteHandler() {
    return qobject_cast<PreviewSchemeHandler*>(
        const_cast<QWebEngineUrlSchemeHandler*>(previewProfile()->urlSchemeHandler(kPreviewScheme)));
}

PreviewWebPage::PreviewWebPage(QObject* parent) : QWebEnginePage(previewProfile(), parent) {
    LockDown(settings());
    // Every permission a page may ask for is refused without asking the user.
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    // No password prompt on behalf of a page: an empty answer cancels.
    connect(this, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator, const QString&) { *authenticator = QAuthenticator(); });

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
    // refused and reported through this page; it goes with this page. Script
    // cannot get here on its own (JavascriptCanOpenWindows is off), only a
    // click on a link meant for a new window.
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
