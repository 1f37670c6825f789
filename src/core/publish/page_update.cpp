/*
 * Serializes edits of one page file through an exclusive flock and writes only when the bytes on
 * disk still match what was read. Each public function acquires a PageLock, reads and checks the
 * page, applies its change, compares again and replaces the file atomically; the lock lives on the
 * stack and is released on every return path by the destructor.
 */
#include "core/publish/page_update.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/support/file_io.h"

namespace qv {

PageLock::~PageLock() { release(); }

void PageLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    fd_ = -1;
}

bool PageLock::acquire(const std::string& path, std::string& error, int timeoutMs) {
    // Releasing first keeps a repeated acquire from leaking the earlier descriptor.
    release();
    // The deadline is fixed once, so time spent on a replaced file counts against the same
    // timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            error = "Cannot open file \"" + path + "\". " + std::strerror(errno);
            return false;
        }
        // Wait for the lock in short steps, so a page held for ever by
        // another program ends in a message instead of a hang.
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // EINTR retries like a held lock; any other error ends at once.
            if (errno != EWOULDBLOCK && errno != EINTR) {
                error = "Cannot lock file \"" + path + "\". " + std::strerror(errno);
                ::close(fd);
                return false;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                error = "The page \"" + path + "\" is being changed by another program. Please try again later.";
                ::close(fd);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        struct stat locked {}, named {};
        // If the path now names a different inode, or stat fails, the lock guards nothing that
        // will be written; the loop reopens the path, and an open failure then ends it.
        if (::fstat(fd, &locked) == 0 && ::stat(path.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
            locked.st_ino == named.st_ino) {
            fd_ = fd;
            return true;
        }
        // The holder before us replaced the file: lock the new one.
        ::close(fd);
    }
}

static bool ReadPageBytes(const std::string& path, std::string& bytes, std::string& error) {
    if (!ReadWholeFile(path, bytes, error)) return false;
    return CheckPageEncoding(path, bytes, error);
}

// A program that writes without asking for the lock (an editor) may have
// changed the page since it was read: then nothing is written.
static bool UnchangedSince(const std::string& path, const std::string& before, std::string& error) {
    std::string now;
    if (!ReadWholeFile(path, now, error)) return false;
    // The comparison is byte for byte, so even a change to line breaks alone refuses the write.
    if (now == before) return true;
    error = "The page \"" + path +
            "\" was changed by another program while the menu was being inserted; it was left as it is. "
            "Please try again.";
    return false;
}

bool ChangePage(const std::string& path, const std::function<void(PageLines&)>& change, std::string& error) {
    PageLock lock;
    if (!lock.acquire(path, error)) return false;
    std::string before;
    if (!ReadPageBytes(path, before, error)) return false;
    PageLines page = PageLinesOfText(before);
    // change runs on lines, so the saved page has CR LF after every line whatever breaks it had.
    change(page);
    if (!UnchangedSince(path, before, error)) return false;
    return SavePage(path, page, error);
}

bool ChangePageText(const std::string& path, const std::function<bool(std::string&)>& change, bool& written,
                    std::string& error) {
    written = false;
    PageLock lock;
    if (!lock.acquire(path, error)) return false;
    std::string before;
    if (!ReadPageBytes(path, before, error)) return false;
    std::string text = before;
    if (!change(text)) return false;
    // An unchanged text writes nothing and succeeds with written false; a false from change fails
    // with whatever error it set.
    if (text == before) return true;
    if (!UnchangedSince(path, before, error)) return false;
    if (!WriteFileAtomically(path, text, error)) return false;
    written = true;
    return true;
}

bool SavePageIfUnchanged(const std::string& path, const PageLines& page, const std::string& expectedText,
                         std::string& error, const std::string& lineBreak) {
    PageLock lock;
    if (!lock.acquire(path, error)) return false;
    std::string now;
    if (!ReadPageBytes(path, now, error)) return false;
    // The disk text is normalized as lines before comparison, so "a\nb" and "a\r\nb\r\n" both
    // match an expectedText of "a\r\nb\r\n".
    if (PageText(PageLinesOfText(now)) != expectedText) {
        error = "The page \"" + path +
                "\" was changed by another program after it was opened here; it was not overwritten. Open it "
                "again to place the menu.";
        return false;
    }
    std::string text;
    for (const std::string& line : page) {
        text += line;
        text += lineBreak;
    }
    return WriteFileAtomically(path, text, error);
}

}  // namespace qv
