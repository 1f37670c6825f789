#pragma once
// Changing a web page that other programs (another publish run, the user's
// editor) may change at the same time. The page is read, changed and written
// while an advisory lock on it is held, and the write is refused when the
// bytes on disk are no longer those that were read, so an insertion is never
// lost without a word.
#include <functional>
#include <string>

#include "core/publish/page_lines.h"

namespace qv {

// An exclusive advisory lock (flock) on a page file, released when the object
// goes. Pages are replaced by a rename, so after the lock is granted it checks
// that the path still names the locked file and locks the new one otherwise.
class PageLock {
public:
    PageLock() = default;
    ~PageLock();
    PageLock(const PageLock&) = delete;
    PageLock& operator=(const PageLock&) = delete;

    // Waits up to timeoutMs for the lock; false with the reason in error when
    // the page cannot be opened or stays locked by another program.
    bool acquire(const std::string& path, std::string& error, int timeoutMs = 30000);
    void release();

private:
    int fd_ = -1;
};

// Loads the page under the lock, lets `change` edit its lines and saves it.
// Fails (page unchanged) when it cannot be read or written, or when its bytes
// changed between the read and the write.
bool ChangePage(const std::string& path, const std::function<void(PageLines&)>& change, std::string& error);

// Loads the page's bytes under the lock and lets `change` rewrite them; the
// page is written (atomically) only when `change` returns true and the text
// differs, so everything `change` leaves alone keeps its bytes, encoding and
// line breaks. `written` tells whether the file was replaced. Fails, leaving
// the page as it is, when it cannot be read or written or when its bytes
// changed between the read and the write.
bool ChangePageText(const std::string& path, const std::function<bool(std::string&)>& change, bool& written,
                    std::string& error);

// Saves `page` under the lock when the page on disk, read as lines, still
// equals `expectedText` (PageText of the lines last loaded or saved);
// otherwise refuses, leaving the file as the other program wrote it.
// The page is written with lineBreak after every line.
bool SavePageIfUnchanged(const std::string& path, const PageLines& page, const std::string& expectedText,
                         std::string& error, const std::string& lineBreak = "\r\n");

}  // namespace qv
