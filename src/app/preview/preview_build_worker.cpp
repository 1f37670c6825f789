#include "app/preview/preview_build_worker.h"

#include <QMetaObject>

namespace qv {

PreviewBuildWorker::PreviewBuildWorker(QObject* parent) : QObject(parent) {}

// A result posted by a thread that ended before this object is dropped with
// the object's pending events.
PreviewBuildWorker::~PreviewBuildWorker() { join(); }

void PreviewBuildWorker::join() {
    if (thread_.joinable()) thread_.join();
}

void PreviewBuildWorker::request(PreviewPageRequest request) {
    ++generation_;
    if (running_) {
        pending_ = std::move(request);
        return;
    }
    start(std::move(request));
}

void PreviewBuildWorker::start(PreviewPageRequest request) {
    join();  // the previous thread has posted its result and is ending
    if (anyBuilt_) request.currentPage = currentPage_;
    running_ = true;
    const quint64 generation = generation_;
    runningGeneration_ = generation;
    thread_ = std::thread([this, request = std::move(request), generation] {
        Result result;
        result.ok = WritePreviewPage(request, result.page, result.error, &result.site);
        {
            std::lock_guard<std::mutex> lock(resultMutex_);
            result_ = std::move(result);
        }
        QMetaObject::invokeMethod(this, [this, generation] { finished(generation); }, Qt::QueuedConnection);
    });
}

void PreviewBuildWorker::takeResult(bool& ok, std::string& error) {
    join();
    std::lock_guard<std::mutex> lock(resultMutex_);
    running_ = false;
    anyBuilt_ = true;
    currentPage_ = result_.page;
    currentSite_ = result_.ok ? std::move(result_.site) : nullptr;
    ok = result_.ok;
    error = result_.error;
}

void PreviewBuildWorker::finished(quint64 generation) {
    if (!running_) return;  // stopped meanwhile; the result was taken then
    bool ok = false;
    std::string error;
    takeResult(ok, error);
    if (pending_) {
        PreviewPageRequest next = std::move(*pending_);
        pending_.reset();
        start(std::move(next));
        return;
    }
    if (generation != generation_) return;  // superseded while it ran
    if (ok)
        emit built(QString::fromStdString(currentPage_));
    else
        emit failed(QString::fromStdString(error));
}

void PreviewBuildWorker::finish() {
    bool ok = false, any = false;
    std::string error;
    quint64 generation = 0;
    while (running_) {
        generation = runningGeneration_;
        takeResult(ok, error);  // its queued notice is ignored: running_ is false now
        any = true;
        if (pending_) {
            PreviewPageRequest next = std::move(*pending_);
            pending_.reset();
            start(std::move(next));
        }
    }
    if (!any || generation != generation_) return;
    if (ok)
        emit built(QString::fromStdString(currentPage_));
    else
        emit failed(QString::fromStdString(error));
}

void PreviewBuildWorker::stop() {
    pending_.reset();
    if (!running_) return;
    bool ok = false;
    std::string error;
    takeResult(ok, error);  // waits for the thread; its queued notice is ignored
    ++generation_;
}

}  // namespace qv
