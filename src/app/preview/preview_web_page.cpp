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

#include "core/preview/design_click.h"

namespace qv {

namespace {

// Whether a request of this kind for a local file hands its contents to the
// page's script: requests and fetches, frames (same origin as the page),
// workers, objects, media and the like. The page itself, its scripts, styles,
// pictures and fonts are what a preview needs and load as before.
bool ReadsLocalFile(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        case QWebEngineUrlRequestInfo::ResourceTypeScript:
        case QWebEngineUrlRequestInfo::ResourceTypeImage:
        case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
            return false;
        default:
            return true;
    }
}

// WebSocket connections and script's reads of local files are refused here.
class PreviewRequestFilter : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString scheme = info.requestUrl().scheme();
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeWebSocket || scheme == "ws" ||
            scheme == "wss" || (scheme == "file" && ReadsLocalFile(info.resourceType())))
            info.block(true);
    }
};

void LockDown(QWebEngineSettings* s) {
    // Local pages load nothing from the web, and may not read other web
    // origins. (Local files stay reachable for the page's own pictures,
    // styles and scripts; the request filter refuses every other kind.)
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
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
        return p;
    }();
    return profile;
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
