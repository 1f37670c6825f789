/*
 * Finds the working folders in the temporary folder by name and gathers facts about each through
 * lstat and a lock attempt. The rule in IsStaleWorkingFolder then decides, and each stale folder
 * is deleted while this designer holds its lock.
 */
#include "core/document/stale_working_folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "core/document/working_folder_lock.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

bool IsWorkingFolderName(const std::string& name) {
    // A length of 9 is "qvx" plus the six characters that mkdtemp fills in.
    if (name.size() != 9 || name.compare(0, 3, "qvx") != 0) return false;
    for (size_t i = 3; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

bool IsStaleWorkingFolder(const WorkingFolderFacts& facts) {
    if (!facts.realFolder || !facts.ownedByUser || facts.isOwn) return false;
    // When a lock file exists, only the lock decides; the folder's age does not matter.
    if (facts.hasLockFile) return facts.lockIsFree;
    return facts.ageSeconds >= kUnlockedFolderGraceSeconds;
}

std::vector<std::string> RemoveStaleWorkingFolders(const std::string& tempFolder, const std::string& ownFolder,
                                                   std::int64_t nowSeconds) {
    std::vector<std::string> removed;
    const std::string base = TrimTrailing(tempFolder, '/');
    const std::string own = TrimTrailing(ownFolder, '/');
    // base is empty only when tempFolder consists of slashes alone, which means the root.
    DIR* dir = ::opendir(base.empty() ? "/" : base.c_str());
    if (!dir) return removed;
    std::vector<std::string> names;
    // The names are collected first, so the directory is closed before anything in it is deleted.
    while (dirent* entry = ::readdir(dir))
        if (IsWorkingFolderName(entry->d_name)) names.push_back(entry->d_name);
    ::closedir(dir);

    for (const std::string& name : names) {
        const std::string path = base + "/" + name;
        struct stat st {};
        // lstat does not follow links, so a symbolic link gives S_ISDIR false and is never a real
        // folder.
        if (::lstat(path.c_str(), &st) != 0) continue;
        WorkingFolderFacts facts;
        facts.realFolder = S_ISDIR(st.st_mode);
        facts.ownedByUser = st.st_uid == ::geteuid();
        facts.isOwn = path == own;
        facts.ageSeconds = nowSeconds - static_cast<std::int64_t>(st.st_mtime);
        // -2 means the lock was not tried or its file could not be opened. Any open failure
        // therefore counts as having no lock file, and the grace period applies. -1 means the lock
        // is held elsewhere, and 0 or more means it is held here.
        int lockFd = -2;
        if (facts.realFolder && facts.ownedByUser && !facts.isOwn) lockFd = TryLockWorkingFolder(path);
        facts.hasLockFile = lockFd != -2;
        facts.lockIsFree = lockFd >= 0;
        // The lock, when taken, is held until the folder is gone, so no other
        // starting designer can judge the same folder at the same time.
        if (IsStaleWorkingFolder(facts) && DeleteFolderTree(path)) removed.push_back(path);
        if (lockFd >= 0) ::close(lockFd);
    }
    return removed;
}

}  // namespace qv
