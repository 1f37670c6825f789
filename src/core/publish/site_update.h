#pragma once
// Publishing a menu again into every page of a web site that holds it: each
// *.htm and *.html file below a folder is read, and where it holds the
// menu's block the block is replaced in place (under the page's lock, written
// atomically, every other byte kept). Pages are visited one at a time, so
// the memory needed does not grow with the number of pages.
#include <cstddef>
#include <functional>
#include <string>

#include "core/publish/menu_block.h"

namespace qv {

enum class SitePageResult {
    Updated,    // the block was replaced and the page written
    Unchanged,  // the page already held exactly this menu
    Skipped,    // no block of this menu (unmarked menu code is reported in message)
    Failed,     // the page could not be read, understood or written (message says why)
};

struct SitePage {
    std::string path;
    SitePageResult result = SitePageResult::Skipped;
    std::string message;  // why it failed; for a skipped page, unmarked menu code found in it
    size_t index = 0;     // 1-based among the pages found
    size_t total = 0;     // pages found when the run started
};

struct SiteSummary {
    size_t pages = 0;
    size_t updated = 0;
    size_t unchanged = 0;
    size_t skipped = 0;
    size_t failed = 0;
    bool cancelled = false;
};

// Whether a file name ends in ".htm" or ".html" (any letter case).
bool IsSitePageName(const std::string& fileName);

// The *.htm and *.html files below folder (symbolic links to folders are not
// followed); false with the reason when the folder cannot be read.
bool CountSitePages(const std::string& folder, size_t& count, std::string& error);

// Visits every page below folder, `workers` pages at a time (each page is
// still read, changed and written under its own lock); `onPage` hears each
// result on the calling thread, in the order the pages finish, and returns
// false to stop: no page is started after that, those under way are finished
// and counted, and the summary is marked cancelled. False with the reason in
// error when the folder cannot be read; page failures only count in the
// summary.
bool UpdateSitePages(const std::string& folder, const MenuCode& code,
                     const std::function<bool(const SitePage&)>& onPage, SiteSummary& summary, std::string& error,
                     int workers = 8);

// "updated 12, unchanged 3, skipped 40, failed 0 (55 pages)".
std::string SiteSummaryLine(const SiteSummary& summary);

}  // namespace qv
