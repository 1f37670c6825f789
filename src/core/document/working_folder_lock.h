#pragma once
// Each running designer holds a lock (flock) on a file in its working folder
// for as long as it runs. The kernel drops the lock when the process ends,
// however it ends (exit, crash, kill -9), so a later instance can tell the
// folder of a running designer from one that was left behind.
#include <string>

namespace qv {

// The lock file's name inside the working folder.
inline constexpr const char* kWorkingFolderLockName = ".lock";

class WorkingFolderLock {
public:
    WorkingFolderLock() = default;
    ~WorkingFolderLock();
    WorkingFolderLock(const WorkingFolderLock&) = delete;
    WorkingFolderLock& operator=(const WorkingFolderLock&) = delete;

    // Creates the lock file in `folder` and locks it. The file is created and
    // locked under a temporary name first and then renamed into place, so no
    // other instance ever finds an unlocked lock file of a running designer.
    bool acquire(const std::string& folder, std::string& error);
    bool held() const { return fd_ >= 0; }
    // Drops the lock (the lock file stays until the folder is removed).
    void release();

private:
    int fd_ = -1;
};

// Opens `path` and takes an exclusive flock on it without waiting. Returns
// the descriptor that holds it (close it to release), -1 when someone else
// holds it, or -2 when the file cannot be opened (missing).
int TryLockFile(const std::string& path);

// Tries to take the lock of `folder` without waiting. Returns an open file
// descriptor that holds it (close it to release), -1 when a running designer
// holds it, or -2 when the folder has no lock file.
int TryLockWorkingFolder(const std::string& folder);

}  // namespace qv
