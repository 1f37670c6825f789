/*
 * Makes the working folder's lock file by creating a pending file, locking it and renaming it into
 * place, so the lock file only ever appears under its real name already locked. TryLockFile probes
 * another folder's lock and returns a descriptor or a negative code.
 */
#include "core/document/working_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/support/install_dir.h"

namespace qv {

WorkingFolderLock::~WorkingFolderLock() { release(); }

void WorkingFolderLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the flock
    fd_ = -1;
}

bool WorkingFolderLock::acquire(const std::string& folder, std::string& error) {
    release();
    const std::string target = JoinFolder(folder, kWorkingFolderLockName);
    const std::string pending = target + ".new";
    // Close-on-exec: programs the designer starts must not keep the lock
    // alive after it ended.
    int fd = ::open(pending.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "Cannot create \"" + pending + "\". " + std::strerror(errno);
        return false;
    }
    // The rename comes after the flock, so anyone who opens the target name finds it already
    // locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::rename(pending.c_str(), target.c_str()) != 0) {
        error = "Cannot lock \"" + target + "\". " + std::strerror(errno);
        ::close(fd);
        ::unlink(pending.c_str());
        return false;
    }
    fd_ = fd;
    return true;
}

int TryLockFile(const std::string& path) {
    // A read-only descriptor is enough to take an flock.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Returns -2 when the file cannot be opened, -1 when another process holds the lock, and
    // otherwise a locked descriptor that the caller must close.
    if (fd < 0) return -2;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int TryLockWorkingFolder(const std::string& folder) { return TryLockFile(JoinFolder(folder, kWorkingFolderLockName)); }

}  // namespace qv
