#pragma once
// Builds preview pages on a worker thread, so the designer stays responsive
// while the script writer runs over a large menu. The build itself
// (WritePreviewPage) needs nothing from the window: it gets a copy of the
// project text and the settings in the request.
//
// One build runs at a time. A request made while one runs waits; a newer
// request replaces a waiting one, and a build whose request is no longer the
// newest is not shown (its page file is deleted by the next build). Results
// arrive on the thread that owns the worker, through its event loop.
#include <QObject>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/preview/preview_builder.h"

namespace qv {

class PreviewBuildWorker : public QObject {
    Q_OBJECT
public:
    explicit PreviewBuildWorker(QObject* parent = nullptr);
    ~PreviewBuildWorker() override;

    // Asks for a page; request.currentPage is the page shown when no build
    // has finished yet (later builds delete the page written before them).
    void request(PreviewPageRequest request);
    // A build runs or waits.
    bool busy() const { return running_ || pending_.has_value(); }
    // The page file written last ("" when none or when that build failed).
    const std::string& currentPage() const { return currentPage_; }
    // The same page as the embedded preview shows it (null as the page is "").
    const std::shared_ptr<const PreviewSite>& currentSite() const { return currentSite_; }
    // Number of requests made.
    quint64 generation() const { return generation_; }
    // Blocks until no build runs any more and drops any waiting request; used
    // before the window closes, so no page is written after it.
    void stop();
    // Blocks until the newest request is built and reports it at once (built
    // or failed), for commands that hand the page to another program.
    void finish();

signals:
    // The newest request's page has been written.
    void built(const QString& page);
    // The newest request's page could not be written.
    void failed(const QString& error);

private:
    void start(PreviewPageRequest request);
    void finished(quint64 generation);
    // Adopts the result the ended thread left in result_.
    void takeResult(bool& ok, std::string& error);
    void join();

    struct Result {
        std::string page;
        std::shared_ptr<const PreviewSite> site;
        std::string error;
        bool ok = false;
    };
    std::mutex resultMutex_;
    Result result_;  // written by the build thread, read here after it ended

    std::thread thread_;
    bool running_ = false;
    std::optional<PreviewPageRequest> pending_;
    std::string currentPage_;
    std::shared_ptr<const PreviewSite> currentSite_;
    bool anyBuilt_ = false;
    quint64 generation_ = 0;
    quint64 runningGeneration_ = 0;
};

}  // namespace qv
