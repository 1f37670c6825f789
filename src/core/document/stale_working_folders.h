#pragma once
// Working folders left behind by designers that no longer run (a crash, a
// power cut, kill -9) are removed when the next designer starts. A folder is
// only ever removed when it is certain that no running designer owns it.
#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// A folder without a lock file is spared while it is younger than this: its
// owner may be between creating the folder and its lock file, or be a
// designer of a version that kept no lock file.
inline constexpr std::int64_t kUnlockedFolderGraceSeconds = 24 * 60 * 60;

// "qvx" followed by six letters or digits: the names CreateWorkingFolder makes.
bool IsWorkingFolderName(const std::string& name);

// What is known about one candidate folder in the temporary folder.
struct WorkingFolderFacts {
    bool realFolder = false;      // a folder itself, not a symbolic link or a file
    bool ownedByUser = false;     // belongs to the user running this designer
    bool isOwn = false;           // this designer's own working folder
    bool hasLockFile = false;
    bool lockIsFree = false;      // nobody holds the lock: its owner has ended
    std::int64_t ageSeconds = 0;  // since the folder was last modified
};

// The rule: a locked folder belongs to a running designer and is never
// stale; a folder with a free lock is; one without a lock file only after
// the grace period. Other users' folders and links are left alone.
bool IsStaleWorkingFolder(const WorkingFolderFacts& facts);

// Removes the stale working folders directly inside `tempFolder`, never
// `ownFolder`, holding each one's lock while deleting it. `nowSeconds` is the
// current time in seconds since the epoch. Returns the removed folders.
std::vector<std::string> RemoveStaleWorkingFolders(const std::string& tempFolder, const std::string& ownFolder,
                                                   std::int64_t nowSeconds);

}  // namespace qv
