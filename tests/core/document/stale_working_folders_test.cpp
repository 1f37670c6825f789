/*
 * Tests how working folders left behind in the temporary folder are judged and swept.
 * IsWorkingFolderName and IsStaleWorkingFolder are pure checks over a name and a
 * WorkingFolderFacts record. RemoveStaleWorkingFolders applies them to real folders made by
 * CreateWorkingFolder. It receives the root, the caller's own folder to skip, and the current time
 * in seconds, and returns the paths it removed. The locks come from WorkingFolderLock, held by
 * this process, by a forked child, or already released, and TryLockWorkingFolder probes such a
 * lock directly.
 */
#include "core/document/stale_working_folders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/document/working_folder.h"
#include "core/document/working_folder_lock.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace qv {
namespace {

// Seconds since the epoch, the unit in which the sweep is given "now". Tests add the grace period
// to this value to make folders old without waiting.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A valid name is a lowercase "qvx" followed by exactly six letters or digits. Names one character
// short or long, a hyphen, an uppercase prefix, another prefix and the empty name are all
// rejected.
TEST(StaleWorkingFolderRule, NamesAreThoseCreateWorkingFolderMakes) {
    struct Case {
        const char* name;
        bool expected;
    } cases[] = {
        {"qvxA1b2C3", true}, {"qvx000000", true},  {"qvxA1b2C", false}, {"qvxA1b2C3d", false},
        {"qvyA1b2C3", false}, {"qvxA1b2-3", false}, {"QVXA1b2C3", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsWorkingFolderName(c.name), c.expected) << c.name;
}

// This starts from facts that all favour removal, and each variant flips a single fact. Each
// condition is thereby shown to prevent removal on its own.
TEST(StaleWorkingFolderRule, OnlyFoldersWhoseOwnerHasEndedAreStale) {
    WorkingFolderFacts left;
    left.realFolder = true;
    left.ownedByUser = true;
    left.hasLockFile = true;
    left.lockIsFree = true;
    EXPECT_TRUE(IsStaleWorkingFolder(left));

    WorkingFolderFacts running = left;
    running.lockIsFree = false;
    EXPECT_FALSE(IsStaleWorkingFolder(running));

    WorkingFolderFacts own = left;
    own.isOwn = true;
    EXPECT_FALSE(IsStaleWorkingFolder(own));

    WorkingFolderFacts otherUser = left;
    otherUser.ownedByUser = false;
    EXPECT_FALSE(IsStaleWorkingFolder(otherUser));

    WorkingFolderFacts link = left;
    link.realFolder = false;
    EXPECT_FALSE(IsStaleWorkingFolder(link));

    // Without a lock file the folder's age decides. At grace minus one second it is spared, and at
    // exactly the grace period it is removed, so the bound is inclusive.
    WorkingFolderFacts unlockedYoung = left;
    unlockedYoung.hasLockFile = false;
    unlockedYoung.lockIsFree = false;
    unlockedYoung.ageSeconds = kUnlockedFolderGraceSeconds - 1;
    EXPECT_FALSE(IsStaleWorkingFolder(unlockedYoung));
    WorkingFolderFacts unlockedOld = unlockedYoung;
    unlockedOld.ageSeconds = kUnlockedFolderGraceSeconds;
    EXPECT_TRUE(IsStaleWorkingFolder(unlockedOld));
}

class StaleWorkingFoldersTest : public ::testing::Test {
protected:
    // A working folder as a designer makes it, with the lock taken by `lock`.
    std::string MakeLocked(WorkingFolderLock& lock) {
        // The returned folder ends with a separator and starts with the temp root. Cutting off the
        // root's length gives the relative path that temp_.write expects, and the written Tmp.prj
        // lets survival be checked by a file.
        std::string error;
        std::string folder = CreateWorkingFolder(temp_.path(), error);
        EXPECT_FALSE(folder.empty()) << error;
        EXPECT_TRUE(lock.acquire(folder, error)) << error;
        temp_.write(folder.substr(temp_.path().size()) + "Tmp.prj", "[ver]\n");
        return folder;
    }
    static bool Exists(const std::string& path) { return fs::exists(path); }

    testing::TempFolder temp_;
};

TEST_F(StaleWorkingFoldersTest, RemovesFoldersWhoseLockIsFreeAndSparesLockedOnes) {
    WorkingFolderLock running;
    std::string runningFolder = MakeLocked(running);
    std::string leftFolder;
    {
        // The lock object goes out of scope at the closing brace, which frees the lock while the
        // folder stays, as after a designer that ended.
        WorkingFolderLock ended;
        leftFolder = MakeLocked(ended);
    }  // its designer has ended: the lock is gone, the folder stayed
    WorkingFolderLock mine;
    std::string ownFolder = MakeLocked(mine);
    mine.release();  // even with a free lock our own folder is never touched

    // The caller's own folder is passed so that the sweep skips it even though its lock is now
    // free.
    std::vector<std::string> removed = RemoveStaleWorkingFolders(temp_.path(), ownFolder, Now());

    ASSERT_EQ(removed.size(), 1u);
    // The returned paths lack the trailing separator that CreateWorkingFolder adds, hence the
    // appended "/".
    EXPECT_EQ(removed[0] + "/", leftFolder);
    EXPECT_FALSE(Exists(leftFolder));
    EXPECT_TRUE(Exists(runningFolder + "Tmp.prj"));
    EXPECT_TRUE(Exists(ownFolder + "Tmp.prj"));
}

TEST_F(StaleWorkingFoldersTest, AFolderLockedByAnotherProcessIsSparedUntilThatProcessDies) {
    std::string error;
    std::string folder = CreateWorkingFolder(temp_.path(), error);
    ASSERT_FALSE(folder.empty()) << error;
    // The parent blocks on this pipe until the child reports that it holds the lock. Without the
    // wait, the sweep could run before the lock is taken and remove a folder that the child is
    // about to own.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(300);  // never outlives a test run that went wrong
        WorkingFolderLock lock;
        std::string childError;
        char ok = lock.acquire(folder, childError) ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        // The child stays alive, keeping the lock, until the parent sends SIGKILL.
        for (;;) ::pause();  // holds the lock until killed
    }
    // The guard kills and reaps the child even when an ASSERT leaves the test early, so no child
    // keeps running after the test.
    struct KillAtEnd {
        pid_t pid;
        ~KillAtEnd() {
            if (pid > 0 && ::kill(pid, SIGKILL) == 0) ::waitpid(pid, nullptr, 0);
        }
    } guard{child};
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    // The child must really have taken the lock; otherwise the following checks would prove
    // nothing.
    ASSERT_EQ(ok, '1');

    EXPECT_TRUE(RemoveStaleWorkingFolders(temp_.path(), "", Now()).empty());
    EXPECT_TRUE(Exists(folder));

    // Killed without any chance to clean up, as by a crash.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Zeroing the pid stops the guard from killing and reaping a child that has already been
    // reaped.
    guard.pid = 0;
    // After SIGKILL no cleanup code ran in the child, yet the lock is now free and the folder is
    // removed. The lock thus ends with its process.
    std::vector<std::string> removed = RemoveStaleWorkingFolders(temp_.path(), "", Now());
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_FALSE(Exists(folder));
}

TEST_F(StaleWorkingFoldersTest, FoldersWithoutLockFileAreRemovedOnlyAfterTheGracePeriod) {
    std::string error;
    std::string folder = CreateWorkingFolder(temp_.path(), error);
    ASSERT_FALSE(folder.empty()) << error;

    // A folder made by CreateWorkingFolder has no lock file yet, so only its age counts. Just
    // made, it is younger than the grace period.
    EXPECT_TRUE(RemoveStaleWorkingFolders(temp_.path(), "", Now()).empty());
    EXPECT_TRUE(Exists(folder));

    // Moving "now" 60 seconds past the grace period makes the same folder old.
    EXPECT_EQ(RemoveStaleWorkingFolders(temp_.path(), "", Now() + kUnlockedFolderGraceSeconds + 60).size(), 1u);
    EXPECT_FALSE(Exists(folder));
}

TEST_F(StaleWorkingFoldersTest, OtherNamesAndLinksAreLeftAlone) {
    // A link named like a working folder points at a folder with a free lock:
    // neither the link nor what it points at is touched.
    testing::TempFolder elsewhere;
    {
        WorkingFolderLock ended;
        std::string error;
        ASSERT_TRUE(ended.acquire(elsewhere.path(), error)) << error;
    }
    elsewhere.write("keep.txt", "x");
    // The link carries a valid working-folder name, and its target's lock is free. The sweep must
    // not follow it or delete it.
    fs::create_directory_symlink(elsewhere.path(), temp_.path() + "qvxLINK01");
    temp_.write("qvxFILE01", "not a folder");
    temp_.write("other/keep.txt", "x");

    // "Now" lies far beyond the grace period, so age alone would qualify anything. Only the name,
    // file-type and link checks can spare these entries.
    EXPECT_TRUE(RemoveStaleWorkingFolders(temp_.path(), "", Now() + 10 * kUnlockedFolderGraceSeconds).empty());
    EXPECT_TRUE(Exists(elsewhere.file("keep.txt")));
    EXPECT_TRUE(fs::is_symlink(temp_.path() + "qvxLINK01"));
    EXPECT_TRUE(Exists(temp_.file("qvxFILE01")));
    EXPECT_TRUE(Exists(temp_.file("other/keep.txt")));
}

TEST(WorkingFolderLockTest, TheLockIsHeldUntilReleased) {
    testing::TempFolder folder;
    WorkingFolderLock lock;
    std::string error;
    ASSERT_TRUE(lock.acquire(folder.path(), error)) << error;
    // Acquiring leaves the lock file in the folder and no leftover file with the ".new" suffix.
    EXPECT_TRUE(fs::exists(folder.file(kWorkingFolderLockName)));
    EXPECT_FALSE(fs::exists(folder.file(std::string(kWorkingFolderLockName) + ".new")));
    // TryLockWorkingFolder returns -1 while the lock is held, a descriptor of zero or more when
    // the lock is free (the caller must close it), and -2 when the folder has no lock file.
    EXPECT_EQ(TryLockWorkingFolder(folder.path()), -1);
    lock.release();
    int fd = TryLockWorkingFolder(folder.path());
    EXPECT_GE(fd, 0);
    if (fd >= 0) ::close(fd);
    testing::TempFolder empty;
    EXPECT_EQ(TryLockWorkingFolder(empty.path()), -2);
}

}  // namespace
}  // namespace qv
