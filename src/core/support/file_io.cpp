#include "core/support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/support/text.h"

namespace fs = std::filesystem;

namespace qv {

static std::string SystemReason(int err) { return std::strerror(err); }

bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = "Cannot open file \"" + path + "\". " + SystemReason(EISDIR);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Cannot open file \"" + path + "\". " + SystemReason(errno);
        return false;
    }
    // Whole blocks, not character by character: project files run to megabytes.
    contents.clear();
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) contents.append(block, size_t(in.gcount()));
    if (in.bad()) {
        error = "Cannot read file \"" + path + "\". " + SystemReason(errno);
        return false;
    }
    return true;
}

static bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = "Cannot create file \"" + path + "\". " + SystemReason(errno);
        return false;
    }
    // Keep the permissions of an existing file; new files get the usual 0644 less umask.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(fd, mode);
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    int writeErr = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        writeErr = errno;
    }
    if (ok && ::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        writeErr = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        error = "Cannot write file \"" + path + "\". " + SystemReason(writeErr);
    }
    return ok;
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
