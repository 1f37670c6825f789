/*
 * Registers a host-syntax URL scheme and serves preview sites on it. The handler hands out host
 * names, keeps one site per host, and answers each GET request by parsing host and path from the
 * address and looking up the entry in that host's site. It replies with the entry's bytes and
 * media type. An unparsable address, a non-GET request, an unknown host or path, or a failed read
 * is answered as not found.
 */
#include "app/preview/preview_scheme.h"

#include <QBuffer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "core/preview/preview_site.h"

namespace qv {

void RegisterPreviewScheme() {
    // A name that is not registered comes back with an empty name, so a repeated call registers
    // nothing.
    if (!QWebEngineUrlScheme::schemeByName(kPreviewScheme).name().isEmpty()) return;
    QWebEngineUrlScheme scheme(kPreviewScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // No flags: not local (its pages reach no file address), not secure (a
    // page may show pictures from http addresses), no CORS (no request or
    // fetch reaches it).
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

// Pre-increments the counter, so each call gives a new name, e.g. p1, then p2.
QString PreviewSchemeHandler::newHost() { return "p" + QString::number(++hosts_); }

void PreviewSchemeHandler::setSite(const QString& host, std::shared_ptr<const PreviewSite> site) {
    // Inserting under an existing host replaces the site it served.
    sites_.insert(host, std::move(site));
}

void PreviewSchemeHandler::removeSite(const QString& host) { sites_.remove(host); }

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    std::string host, path;
    std::shared_ptr<const PreviewSite> site;
    if (job->requestMethod() == "GET" &&
        ParseSiteAddress(job->requestUrl().toString(QUrl::FullyEncoded).toStdString(), host, path))
        site = sites_.value(QString::fromStdString(host));
    const SiteEntry* entry = site ? site->find(path) : nullptr;
    SiteFile file;
    if (!entry || !site->read(*entry, file)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // The buffer is a child of the job and is freed with it.
    auto* body = new QBuffer(job);
    body->setData(QByteArray::fromStdString(file.bytes));
    body->open(QIODevice::ReadOnly);
    job->reply(QByteArray::fromStdString(file.mediaType), body);
}

}  // namespace qv
