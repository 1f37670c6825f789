#pragma once
// The Qt side of the embedded preview's own site (core/preview/
// preview_site.h): the address scheme, registered with the web engine before
// the application object exists, and the handler on the preview profile that
// answers each request from the site of the pane whose host it names.
#include <QHash>
#include <QString>
#include <QWebEngineUrlSchemeHandler>
#include <memory>

namespace qv {

class PreviewSite;

// Registers kPreviewScheme (an address with a host, no port; neither local
// nor secure, so remote pictures load as on a web site). Called before the
// application object is made; later calls change nothing.
void RegisterPreviewScheme();

class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // A host no pane of this run has used yet ("p1", "p2", ...).
    QString newHost();
    // The site shown under host from now on; it replaces the previous one.
    void setSite(const QString& host, std::shared_ptr<const PreviewSite> site);
    void removeSite(const QString& host);

    // Answers with what the site of the address's host hands out for its
    // path; every other request (unknown host or path, a method other than
    // GET, a file the site refuses) fails as not found.
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QHash<QString, std::shared_ptr<const PreviewSite>> sites_;
    int hosts_ = 0;
};

}  // namespace qv
