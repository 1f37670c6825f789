#include "core/support/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/support/text.h"

namespace fs = std::filesystem;

namespace qv {

static std::string SystemReason(int err) { return std::strerror(err); }

namespace {

std::atomic<FileSyncFunction> g_sync{&::fsync};
int SyncFile(int fd) { return g_sync.load()(fd); }

// The temporary copy being written, for the exit-signal handler. Only a
// single-threaded program that asked for the handler keeps it.
bool g_trackTemporary = false;
char g_temporaryPath[PATH_MAX];
volatile std::sig_atomic_t g_temporarySet = 0;

void TrackTemporary(const std::string& path) {
    if (!g_trackTemporary || path.size() >= sizeof g_temporaryPath) return;
    g_temporarySet = 0;
    std::memcpy(g_temporaryPath, path.c_str(), path.size() + 1);
    g_temporarySet = 1;
}
void UntrackTemporary() { g_temporarySet = 0; }

extern "C" void RemoveTemporaryAndEnd(int signalNumber) {
    if (g_temporarySet) ::unlink(g_temporaryPath);
    std::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the close's own failure (a late write error).
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Hands the descriptor over without closing it.
    int release() {
        int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// Removes a temporary file unless it was kept (renamed into place).
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
        UntrackTemporary();
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }
    void keep() {
        UntrackTemporary();
        path_.clear();
    }

private:
    std::string path_;
};

bool WriteAll(int fd, const char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool ReadAll(int fd, std::string& contents) {
    contents.clear();
    // Whole blocks, not character by character: project files run to megabytes.
    char block[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        contents.append(block, size_t(n));
    }
}

// The file a write to path lands in: symbolic links followed to their final
// target (which need not exist yet). False with errno on a loop or a link
// that cannot be read.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return false;
        link.resize(size_t(n));
        fs::path next(link);
        target = next.is_absolute() ? link : (fs::path(target).parent_path() / next).string();
    }
    errno = ELOOP;
    return false;
}

bool ReadOnlyByMode(const struct stat& st) { return (st.st_mode & 0222) == 0; }

// Rewrites a file that has several hard links in place, so all of them see
// the new contents. The space is reserved first, so a full disk or a size
// limit fails before a byte of the old contents changed; a later failure
// puts the old contents back.
bool RewriteInPlace(const std::string& target, const std::string& contents, int& err) {
    Descriptor fd(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    std::string old;
    if (fd.get() < 0 || !ReadAll(fd.get(), old)) {
        err = errno;
        return false;
    }
    if (contents.size() > old.size()) {
        int r = ::posix_fallocate(fd.get(), 0, off_t(contents.size()));
        if (r != 0 && r != EOPNOTSUPP && r != EINVAL) {
            err = r;
            return false;
        }
    }
    if (::lseek(fd.get(), 0, SEEK_SET) == 0 && WriteAll(fd.get(), contents.data(), contents.size()) &&
        ::ftruncate(fd.get(), off_t(contents.size())) == 0 && SyncFile(fd.get()) == 0 && fd.close())
        return true;
    err = errno;
    if (fd.get() >= 0 && ::lseek(fd.get(), 0, SEEK_SET) == 0 && WriteAll(fd.get(), old.data(), old.size()))
        if (::ftruncate(fd.get(), off_t(old.size())) != 0) {
            // The old text is back; a longer tail stays, nothing more can be done.
        }
    return false;
}

// Removes the temporary copies of one target that writers which no longer
// run left in `folder`: same prefix, six more characters, a regular file of
// this user whose lock nobody holds. `own` is the writer's own copy.
void RemoveLeftTemporaries(const std::string& folder, const std::string& prefix, const std::string& own) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = (fs::path(folder) / name).string();
        if (path == own) continue;
        struct stat before {};
        if (::lstat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_uid != ::geteuid())
            continue;
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a running writer's
        struct stat now {};
        if (::fstat(fd.get(), &now) == 0 && now.st_ino == before.st_ino && now.st_dev == before.st_dev)
            ::unlink(path.c_str());
    }
}

// Creates the temporary copy of a write (namePrefix and six random
// characters) and locks it; the lock is held until the copy is renamed or
// removed, so a later writer of the same target tells a copy being written
// from one a killed writer left (RemoveLeftTemporaries). Another writer's
// clean-up can come between the creation and the lock, and take the copy for
// a left one: a copy that is locked by someone else or already removed is
// given up for a new one. Where the file system has no locks, the copy is
// used unlocked. Returns the descriptor (or -1 with errno) and its path.
int CreateLockedTemporary(const std::string& namePrefix, std::string& path) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        path = namePrefix + "XXXXXX";
        Descriptor fd(::mkostemp(path.data(), O_CLOEXEC));
        if (fd.get() < 0) return -1;
        // held by a clean-up, which removes it (a running writer's copy is
        // never locked by anyone else)
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        struct stat st {};
        if (::fstat(fd.get(), &st) == 0 && st.st_nlink > 0) return fd.release();
        // removed by a clean-up before the lock
    }
    errno = EAGAIN;
    return -1;
}

}  // namespace

FileSyncFunction SetFileSyncFunction(FileSyncFunction sync) { return g_sync.exchange(sync ? sync : &::fsync); }

std::string TemporaryNamePrefix(const std::string& targetName, long nameLimit) {
    // "." in front, "." and six random characters behind.
    const size_t room = nameLimit > 8 ? size_t(nameLimit - 8) : 1;
    std::string kept = targetName.substr(0, std::min(targetName.size(), room));
    // Never cut a UTF-8 character in two.
    if (kept.size() < targetName.size())
        while (!kept.empty() && (static_cast<unsigned char>(targetName[kept.size()]) & 0xC0) == 0x80) kept.pop_back();
    return "." + kept + ".";
}

void RemoveTemporaryFileOnExitSignals() {
    g_trackTemporary = true;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, RemoveTemporaryAndEnd);
}

FileState ReadFileState(const std::string& path) {
    FileState state;
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return state;
    state.exists = true;
    state.device = st.st_dev;
    state.inode = st.st_ino;
    state.size = std::uint64_t(st.st_size);
    state.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return state;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

static bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& error,
                            unsigned* mode);
static bool WriteFile(const std::string& path, const std::string& contents, std::string& error, int givenMode);

bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error) {
    return ReadWholeFile(path, contents, error, nullptr);
}

bool ReadFileHead(const std::string& path, size_t maxBytes, std::string& head, std::string& error) {
    return ReadRegularFile(path, maxBytes, head, error, nullptr);
}

bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error, unsigned* mode) {
    return ReadRegularFile(path, std::string::npos, contents, error, mode);
}

static bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents, std::string& error,
                            unsigned* mode) {
    // Opened without blocking, so a pipe with no writer cannot hang us before
    // fstat says what the file is.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        error = "Cannot open file \"" + path + "\". " + SystemReason(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        error = "Cannot open file \"" + path + "\". " + SystemReason(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = "Cannot open file \"" + path + "\". " + SystemReason(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "Cannot open file \"" + path + "\". It is a device or pipe, not a regular file.";
        return false;
    }
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (mode) *mode = unsigned(st.st_mode & 07777);
    if (maxBytes != std::string::npos) {
        contents.resize(maxBytes);
        size_t got = 0;
        while (got < maxBytes) {
            ssize_t n = ::read(fd.get(), contents.data() + got, maxBytes - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                error = "Cannot read file \"" + path + "\". " + SystemReason(errno);
                return false;
            }
            if (n == 0) break;
            got += size_t(n);
        }
        contents.resize(got);
        return true;
    }
    if (st.st_size > 0) contents.reserve(size_t(st.st_size));
    if (!ReadAll(fd.get(), contents)) {
        error = "Cannot read file \"" + path + "\". " + SystemReason(errno);
        return false;
    }
    return true;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ReadOnlyByMode(st);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error) {
    return WriteFile(path, contents, error, -1);
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error, unsigned mode) {
    return WriteFile(path, contents, error, int(mode & 07777));
}

// givenMode < 0: an existing file keeps its bits, a new one gets 0644 less
// the umask; otherwise the file gets givenMode less the umask.
static bool WriteFile(const std::string& path, const std::string& contents, std::string& error, int givenMode) {
    auto fail = [&](const char* what, const std::string& reason) {
        error = std::string(what) + " \"" + path + "\". " + reason;
        return false;
    };
    std::string target;
    if (!FollowLinks(path, target)) return fail("Cannot write file", SystemReason(errno));

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (S_ISDIR(st.st_mode)) return fail("Cannot write file", SystemReason(EISDIR));
        if (!S_ISREG(st.st_mode))
            return fail("Cannot write file", "It is a device or pipe, not a regular file.");
        // Root may write anything; the permission bits still say the owner
        // wants the file left alone.
        if (ReadOnlyByMode(st) || ::access(target.c_str(), W_OK) != 0)
            return fail("Cannot write file", SystemReason(EACCES));
    }

    fs::path targetPath(target);
    fs::path folder = targetPath.parent_path();
    if (folder.empty()) folder = ".";
    long nameLimit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameLimit <= 0) nameLimit = NAME_MAX;
    const std::string prefix = TemporaryNamePrefix(targetPath.filename().string(), nameLimit);
    std::string pattern;
    Descriptor fd(CreateLockedTemporary((folder / prefix).string(), pattern));
    if (fd.get() < 0) return fail("Cannot create file", SystemReason(errno));
    TemporaryFile temporary(pattern);
    TrackTemporary(pattern);
    // A second descriptor of the same open file keeps the lock after the
    // first is closed (to see a late write error) until the rename is done.
    Descriptor lockHolder(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));

    // Keep the permissions (and owner, when allowed) of an existing file; new
    // files get the usual 0644 less umask.
    mode_t mode = givenMode < 0 ? 0644 : mode_t(givenMode);
    if (exists && givenMode < 0) {
        mode = st.st_mode & 07777;
        if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
            // Not allowed for ordinary users: the file becomes theirs, as any save by them would.
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd.get(), mode);

    if (!WriteAll(fd.get(), contents.data(), contents.size()) || SyncFile(fd.get()) != 0) {
        return fail("Cannot write file", SystemReason(errno));
    }
    if (!fd.close()) return fail("Cannot write file", SystemReason(errno));

    if (exists && st.st_nlink > 1) {
        // A rename would split the links; the complete copy written above
        // shows the text fits, and the in-place write reserves its space.
        int err = 0;
        if (!RewriteInPlace(target, contents, err)) return fail("Cannot write file", SystemReason(err));
        if (givenMode >= 0) ::chmod(target.c_str(), mode);
        RemoveLeftTemporaries(folder.string(), prefix, pattern);
        return true;
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) return fail("Cannot write file", SystemReason(errno));
    temporary.keep();
    RemoveLeftTemporaries(folder.string(), prefix, pattern);
    return true;
}

bool ForceFolders(const std::string& path) {
    std::string p = TrimBlanks(path);
    if (p.empty()) return false;
    std::error_code ec;
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

bool DeleteFolderTree(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec && !fs::exists(path, ec);
}

bool FilesEqual(const std::string& a, const std::string& b) {
    std::string ca, cb, err;
    if (!ReadWholeFile(a, ca, err) || !ReadWholeFile(b, cb, err)) return false;
    return ca == cb;
}

}  // namespace qv
