/*
 * Names, writes, lists, claims and deletes recovery copies, each made of three files that share a
 * base name in the recovery folder. Base names come from the local time and the process ID.
 * Writing replaces the .info and then the .qvx, each through the atomic file writer. Listing finds
 * the .qvx files and reads each one's .info. RecoveryClaim holds an flock on the .lock, and
 * DiscardRecoveryCopy unlinks the .lock last.
 */
#include "core/document/recovery_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/support/file_io.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

static constexpr const char* kPrefix = "recovery-";
static constexpr const char* kProjectExt = ".qvx";
static constexpr const char* kInfoExt = ".info";
static constexpr const char* kLockExt = ".lock";

RecoveryCopy RecoveryCopyOf(const std::string& recoveryFolder, const std::string& baseName) {
    RecoveryCopy copy;
    copy.projectPath = JoinFolder(recoveryFolder, baseName + kProjectExt);
    copy.infoPath = JoinFolder(recoveryFolder, baseName + kInfoExt);
    copy.lockPath = JoinFolder(recoveryFolder, baseName + kLockExt);
    return copy;
}

std::string RecoveryBaseName(int year, int month, int day, int hour, int minute, int second, long pid) {
    char buffer[64];
    // snprintf truncates rather than overflows if an unusually wide number does not fit in the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%s%04d%02d%02d-%02d%02d%02d-%ld", kPrefix, year, month, day, hour, minute,
                  second, pid);
    return buffer;
}

std::string RecoveryBaseNameNow(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    ::localtime_r(&t, &local);
    return RecoveryBaseName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                            local.tm_sec, static_cast<long>(::getpid()));
}

std::string FormatRecoveryInfo(const std::string& originalFile) { return "file=" + originalFile + "\n"; }

// Reads the text line by line and accepts CRLF endings. It returns what follows the first "file="
// line; without one it returns "", the same value an untitled document gives.
std::string ParseRecoveryInfo(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines shorter than five characters compare unequal here and are skipped.
        if (line.compare(0, 5, "file=") == 0) return line.substr(5);
        start = end + 1;
    }
    return std::string();
}

bool WriteRecoveryCopy(const std::string& recoveryFolder, const std::string& baseName,
                       const std::string& projectText, const std::string& originalFile, RecoveryCopy& copy,
                       std::string& error) {
    if (!ForceFolders(recoveryFolder)) {
        error = "Cannot create folder \"" + recoveryFolder + "\".";
        return false;
    }
    RecoveryCopy result = RecoveryCopyOf(recoveryFolder, baseName);
    if (!WriteRecoveryCopy(result, projectText, originalFile, error)) return false;
    // copy is assigned only on success, so a failed write leaves the caller's copy as it was.
    result.originalFile = originalFile;
    copy = result;
    return true;
}

bool WriteRecoveryCopy(const RecoveryCopy& copy, const std::string& projectText, const std::string& originalFile,
                       std::string& error) {
    // The .info first: a listed .qvx then always has its companion.
    const bool existed = ::access(copy.projectPath.c_str(), F_OK) == 0;
    if (!WriteFileAtomically(copy.infoPath, FormatRecoveryInfo(originalFile), error)) return false;
    if (!WriteFileAtomically(copy.projectPath, projectText, error)) {
        if (!existed) ::unlink(copy.infoPath.c_str());
        return false;
    }
    return true;
}

static bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<RecoveryCopy> ListRecoveryCopies(const std::string& recoveryFolder) {
    std::vector<std::string> bases;
    if (DIR* dir = ::opendir(recoveryFolder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            // 9 is the length of the prefix and 4 the length of ".qvx". For example,
            // "recovery-20261213-041502-4711.qvx" yields the base "recovery-20261213-041502-4711".
            if (name.compare(0, 9, kPrefix) == 0 && EndsWith(name, kProjectExt))
                bases.push_back(name.substr(0, name.size() - 4));
        }
        ::closedir(dir);
    }
    // Newest first: the names hold the time, most significant part first.
    std::sort(bases.begin(), bases.end(), [](const std::string& a, const std::string& b) { return a > b; });
    std::vector<RecoveryCopy> copies;
    for (const std::string& base : bases) {
        RecoveryCopy copy = RecoveryCopyOf(recoveryFolder, base);
        std::string info, error;
        // A copy whose .info is missing or unreadable is still listed, with no original file.
        if (ReadWholeFile(copy.infoPath, info, error)) copy.originalFile = ParseRecoveryInfo(info);
        copies.push_back(copy);
    }
    return copies;
}

RecoveryClaim::~RecoveryClaim() { release(); }

void RecoveryClaim::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool RecoveryClaim::take(const RecoveryCopy& copy, bool mustExist) {
    release();
    // Close-on-exec: programs the designer starts must not keep the claim.
    int fd = ::open(copy.lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // The lock does not block: a copy held elsewhere fails at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // A copy discarded by another designer between our open and our lock has
    // its lock file unlinked already: the lock then holds nothing.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_nlink == 0) {
        ::close(fd);
        return false;
    }
    if (mustExist && ::access(copy.projectPath.c_str(), F_OK) != 0) {
        ::unlink(copy.lockPath.c_str());  // made by this open: nothing to claim
        ::close(fd);
        return false;
    }
    // The lock lasts until release, the next take or destruction.
    fd_ = fd;
    return true;
}

void DiscardRecoveryCopy(const RecoveryCopy& copy) {
    ::unlink(copy.projectPath.c_str());
    ::unlink(copy.infoPath.c_str());
    // Last: whoever holds the claim still holds it while the files go.
    if (!copy.lockPath.empty()) ::unlink(copy.lockPath.c_str());
}

}  // namespace qv
