/*
 * Applies the menu code to every .htm or .html file below a folder, on a pool of worker threads.
 * The calling thread counts the pages, then lists them again, queuing each path in waiting;
 * workers take paths, run UpdateOnePage through ChangePageText under the page lock, and push the
 * SitePage onto done. collect, run only on the calling thread, numbers results, fills the summary
 * and calls onPage, whose false stops further listing. The queues and the closing flag are shared
 * under one mutex with one condition variable.
 */
#include "core/publish/site_update.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <filesystem>
#include <system_error>

#include "core/publish/page_update.h"
#include "core/support/text.h"

namespace qv {

namespace fs = std::filesystem;

bool IsSitePageName(const std::string& fileName) {
    const std::string lower = ToLowerAscii(fileName);
    auto ends = [&](const char* tail) {
        const std::string t(tail);
        // The strict > excludes a name that is only the extension, such as ".htm".
        return lower.size() > t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
    };
    return ends(".htm") || ends(".html");
}

// Calls visit for every page file below folder, in the order the folder lists them.
static bool ForEachSitePage(const std::string& folder, const std::function<bool(const fs::path&)>& visit,
                            std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "The folder \"" + folder + "\" does not exist or is not a folder.";
        return false;
    }
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Entries whose type cannot be read are skipped rather than failing the walk.
        if (!it->is_regular_file(typeError) || !IsSitePageName(it->path().filename().string())) continue;
        // A visitor's false ends the walk early but is not an error.
        if (!visit(it->path())) return true;
    }
    if (ec) {
        error = "Cannot read the folder \"" + folder + "\". " + ec.message();
        return false;
    }
    return true;
}

bool CountSitePages(const std::string& folder, size_t& count, std::string& error) {
    count = 0;
    return ForEachSitePage(folder, [&](const fs::path&) { return ++count, true; }, error);
}

static SitePage UpdateOnePage(const std::string& path, const MenuCode& code) {
    SitePage page;
    page.path = path;
    PagePublish outcome;
    std::string error;
    bool written = false;
    // The lambda's false makes ChangePageText fail, so a Broken page ends as Failed with this
    // message; for other results an unmodified text means nothing is written.
    const bool ok = ChangePageText(path, [&](std::string& text) {
        outcome = PublishIntoPage(text, code);
        if (outcome.result == PagePublishResult::Broken) {
            error = "The page \"" + path + "\" cannot be updated: " + outcome.problem + ".";
            return false;
        }
        if (outcome.result == PagePublishResult::Updated) text = std::move(outcome.text);
        return true;
    }, written, error);
    if (!ok) {
        page.result = SitePageResult::Failed;
        page.message = error;
    } else if (outcome.result == PagePublishResult::NoBlock) {
        page.result = SitePageResult::Skipped;
        if (!outcome.unmarkedLines.empty()) page.message = UnmarkedCodeMessage(path, outcome.unmarkedLines);
    } else {
        // Updated with written false happens when the new text equals the old.
        page.result = written ? SitePageResult::Updated : SitePageResult::Unchanged;
    }
    return page;
}

bool UpdateSitePages(const std::string& folder, const MenuCode& code,
                     const std::function<bool(const SitePage&)>& onPage, SiteSummary& summary, std::string& error,
                     int workers) {
    summary = {};
    size_t total = 0;
    if (!CountSitePages(folder, total, error)) return false;
    workers = std::max(1, workers);

    // Writing a page waits for the disk (every page is synced before it
    // replaces the old one), so several pages are worked on at once. The
    // calling thread lists the pages and hears every result; at most
    // 2 x workers pages are under way, whatever the size of the site.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> waiting;
    std::deque<SitePage> done;
    bool closing = false;
    std::vector<std::thread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back([&] {
            std::unique_lock<std::mutex> lock(mutex);
            for (;;) {
                changed.wait(lock, [&] { return closing || !waiting.empty(); });
                // Workers exit only once closing is set and the queue is empty, so queued paths
                // are always processed.
                if (waiting.empty()) return;
                std::string path = std::move(waiting.front());
                waiting.pop_front();
                lock.unlock();
                SitePage page = UpdateOnePage(path, code);
                lock.lock();
                done.push_back(std::move(page));
                changed.notify_all();
            }
        });

    size_t underway = 0;
    bool stop = false;
    // Hands finished pages to onPage; waits for one when `wait`.
    auto collect = [&](bool wait) {
        std::unique_lock<std::mutex> lock(mutex);
        if (wait) changed.wait(lock, [&] { return !done.empty(); });
        while (!done.empty()) {
            SitePage page = std::move(done.front());
            done.pop_front();
            --underway;
            // The mutex is dropped while onPage runs so workers can keep adding results.
            lock.unlock();
            // Indexes follow the order results arrive, not the listing order.
            page.index = ++summary.pages;
            // The count was taken earlier; max keeps index within total if pages appeared since.
            page.total = std::max(total, page.index);
            switch (page.result) {
                case SitePageResult::Updated: ++summary.updated; break;
                case SitePageResult::Unchanged: ++summary.unchanged; break;
                case SitePageResult::Skipped: ++summary.skipped; break;
                case SitePageResult::Failed: ++summary.failed; break;
            }
            if (!stop && onPage && !onPage(page)) stop = summary.cancelled = true;
            lock.lock();
        }
    };
    // With 4 workers at most 8 pages are queued or in progress; listing waits for a result before
    // queuing the 9th.
    const size_t limit = size_t(workers) * 2;
    const bool listed = ForEachSitePage(folder, [&](const fs::path& file) {
        while (underway >= limit) collect(true);
        collect(false);
        // Returning false stops the walk; ForEachSitePage still reports success, so a cancelled
        // run returns true with summary.cancelled set.
        if (stop) return false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            waiting.push_back(file.string());
            ++underway;
        }
        changed.notify_all();
        return true;
    }, error);
    // Pages under way when the run was stopped are finished and counted.
    while (underway > 0) collect(true);
    {
        std::lock_guard<std::mutex> lock(mutex);
        closing = true;
    }
    changed.notify_all();
    for (std::thread& t : threads) t.join();
    // listed is false only when the walk hit a folder error; results already queued were still
    // collected.
    return listed;
}

std::string SiteSummaryLine(const SiteSummary& s) {
    // E.g. updated 2, unchanged 1, nothing else, gives "updated 2, unchanged 1, skipped 0, failed
    // 0 (3 pages)".
    return "updated " + std::to_string(s.updated) + ", unchanged " + std::to_string(s.unchanged) + ", skipped " +
           std::to_string(s.skipped) + ", failed " + std::to_string(s.failed) + " (" + std::to_string(s.pages) +
           (s.pages == 1 ? " page" : " pages") + (s.cancelled ? ", cancelled" : "") + ")";
}

}  // namespace qv
