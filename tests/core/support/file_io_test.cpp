/*
 * Tests the file helpers on real files in a new folder made by mkdtemp for each test and removed
 * afterwards. WriteFileAtomically is shown to leave the old text whenever a write fails, and to
 * write through symbolic and hard links. Temporary copies are named ".<name>.<6 characters>"
 * beside the target. The copy is flushed through a replaceable sync function before it takes the
 * target's place. Copies left by killed writers are removed by later writes, and a signal handler
 * removes a copy being written. Many tests count or list the folder entries to show no copy is
 * left.
 */
#include "core/support/file_io.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace qv {
namespace {

std::string SystemReasonText(int err) { return std::strerror(err); }

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the array must be writable.
        char tmpl[] = "/tmp/qvtestXXXXXX";
        dir_ = ::mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string dir_;
};

TEST_F(FileIoTest, WriteThenReadBackLeavesNoTemporaryFile) {
    std::string path = dir_ + "/a.qvx", err, back;
    ASSERT_TRUE(WriteFileAtomically(path, "one\r\n", err)) << err;
    ASSERT_TRUE(WriteFileAtomically(path, "two\r\n", err)) << err;
    ASSERT_TRUE(ReadWholeFile(path, back, err));
    EXPECT_EQ(back, "two\r\n");
    // A single entry in the folder shows that the second write left no temporary copy behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, FailedWriteKeepsThePreviousFile) {
    std::string path = dir_ + "/a.qvx", err, back;
    ASSERT_TRUE(WriteFileAtomically(path, "keep", err));
    // A file size limit makes the write itself fail, even for root.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Ignoring SIGXFSZ turns an oversized write into an EFBIG error instead of killing the test.
    // The limit and the old handler are restored right after the write.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old;
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    bool wrote = WriteFileAtomically(path, "this text is longer than eight bytes", err);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    // The error text names the path being written.
    EXPECT_NE(err.find(path), std::string::npos);
    ASSERT_TRUE(ReadWholeFile(path, back, err));
    EXPECT_EQ(back, "keep");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, WriteIntoMissingFolderFailsWithReason) {
    std::string err;
    EXPECT_FALSE(WriteFileAtomically(dir_ + "/missing/a.qvx", "x", err));
    EXPECT_NE(err.find("No such file or directory"), std::string::npos) << err;
}

TEST_F(FileIoTest, ReadMissingFileGivesSystemReason) {
    std::string back, err;
    EXPECT_FALSE(ReadWholeFile(dir_ + "/nothing", back, err));
    EXPECT_NE(err.find("No such file or directory"), std::string::npos) << err;
}

TEST_F(FileIoTest, FoldersCreateCompareAndDelete) {
    // A name made only of blanks is refused. Blanks around a real path are trimmed, and every
    // missing level is created.
    EXPECT_FALSE(ForceFolders("  "));
    EXPECT_TRUE(ForceFolders("  " + dir_ + "/x/y/z "));
    std::string err;
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/x/p", "same", err));
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/x/q", "same", err));
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/x/r", "sane", err));
    // FilesEqual compares contents: "same" matches "same" but not "sane", and a missing file
    // compares unequal.
    EXPECT_TRUE(FilesEqual(dir_ + "/x/p", dir_ + "/x/q"));
    EXPECT_FALSE(FilesEqual(dir_ + "/x/p", dir_ + "/x/r"));
    EXPECT_FALSE(FilesEqual(dir_ + "/x/p", dir_ + "/x/none"));
    EXPECT_TRUE(DeleteFolderTree(dir_ + "/x"));
    EXPECT_FALSE(fs::exists(dir_ + "/x"));
}

// Names in the folder, so a test sees any temporary file left behind.
static std::vector<std::string> Names(const std::string& dir) {
    // Sorted so the result does not depend on the folder's listing order.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(FileIoTest, SymbolicLinksAreWrittenThroughAndStayLinks) {
    std::string err;
    fs::create_directory(dir_ + "/site");
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/site/page.htm", "old", err)) << err;
    fs::create_symlink("site/page.htm", dir_ + "/relative.htm");
    fs::create_symlink(dir_ + "/relative.htm", dir_ + "/chain.htm");
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/chain.htm", "new", err)) << err;
    EXPECT_TRUE(fs::is_symlink(dir_ + "/chain.htm"));
    EXPECT_TRUE(fs::is_symlink(dir_ + "/relative.htm"));
    EXPECT_EQ(Slurp(dir_ + "/site/page.htm"), "new");
    // Only page.htm in site/ shows the temporary copy went beside the real target and was not left
    // behind.
    EXPECT_EQ(Names(dir_ + "/site"), std::vector<std::string>{"page.htm"});
    // A link to a file that does not exist yet creates the file it names.
    fs::create_symlink("site/fresh.htm", dir_ + "/dangling.htm");
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/dangling.htm", "made", err)) << err;
    EXPECT_EQ(Slurp(dir_ + "/site/fresh.htm"), "made");
    EXPECT_TRUE(fs::is_symlink(dir_ + "/dangling.htm"));
    // A loop of links fails instead of spinning.
    fs::create_symlink(dir_ + "/loop2", dir_ + "/loop1");
    fs::create_symlink(dir_ + "/loop1", dir_ + "/loop2");
    // Two links that point at each other fail with the ELOOP reason.
    EXPECT_FALSE(WriteFileAtomically(dir_ + "/loop1", "x", err));
    EXPECT_NE(err.find(SystemReasonText(ELOOP)), std::string::npos) << err;
}

// A fifo, a link to one, a folder and a device are refused before anything is written.
TEST_F(FileIoTest, TargetsThatAreNotRegularFilesAreRefused) {
    ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
    fs::create_directory(dir_ + "/folder");
    fs::create_symlink(dir_ + "/fifo", dir_ + "/link-to-fifo");
    struct Case {
        std::string path, reason;
    } cases[] = {
        {dir_ + "/fifo", "not a regular file"},
        {dir_ + "/link-to-fifo", "not a regular file"},
        {dir_ + "/folder", "Is a directory"},
        {"/dev/null", "not a regular file"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(WriteFileAtomically(c.path, "data", err)) << c.path;
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    }
    // lstat shows the refused targets are still a character device and a fifo, not replaced by
    // regular files.
    struct stat st {};
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    ASSERT_EQ(::lstat((dir_ + "/fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // The listing shows no new files were created.
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"fifo", "folder", "link-to-fifo"}));
}

TEST_F(FileIoTest, ReadOnlyTargetsAreRefusedAndPermissionsKept) {
    std::string path = dir_ + "/page.htm", err;
    ASSERT_TRUE(WriteFileAtomically(path, "old", err));
    // Checked by the permission bits, so the refusal holds for root as well.
    ::chmod(path.c_str(), 0444);
    EXPECT_TRUE(IsReadOnlyFile(path));
    EXPECT_FALSE(WriteFileAtomically(path, "new", err));
    EXPECT_NE(err.find("Permission denied"), std::string::npos) << err;
    EXPECT_EQ(Slurp(path), "old");
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"page.htm"});

    ::chmod(path.c_str(), 0640);
    EXPECT_FALSE(IsReadOnlyFile(path));
    ASSERT_TRUE(WriteFileAtomically(path, "new", err)) << err;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The rewritten file keeps its 0640 permission bits.
    EXPECT_EQ(st.st_mode & 07777, mode_t(0640));
    EXPECT_EQ(Slurp(path), "new");
}

// A hard-linked target is rewritten in place, so writing through either name changes both. They
// stay one inode with a link count of 2.
TEST_F(FileIoTest, HardLinksStayOneFile) {
    std::string a = dir_ + "/a.htm", b = dir_ + "/b.htm", err;
    ASSERT_TRUE(WriteFileAtomically(a, "old text", err));
    fs::create_hard_link(a, b);
    ASSERT_TRUE(WriteFileAtomically(a, "a longer new text", err)) << err;
    EXPECT_EQ(Slurp(b), "a longer new text");
    ASSERT_TRUE(WriteFileAtomically(b, "short", err)) << err;
    EXPECT_EQ(Slurp(a), "short");
    EXPECT_EQ(fs::hard_link_count(a), 2u);
    EXPECT_TRUE(fs::equivalent(a, b));
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"a.htm", "b.htm"}));
}

// Runs body in a child process with a file size limit of `limit` bytes and
// returns its wait status: the limit must not kill the child.
template <typename Body>
int WithSizeLimit(rlim_t limit, Body body) {
    // The child ignores the file size signal so that going over the limit shows up as a write
    // error. It exits with 0 when body succeeds and 3 otherwise, and never returns into the test.
    pid_t pid = ::fork();
    if (pid == 0) {
        IgnoreFileSizeSignal();
        struct rlimit l {};
        ::getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &l);
        ::_exit(body() ? 0 : 3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

TEST_F(FileIoTest, ASizeLimitIsAWriteErrorThatLeavesNothingBehind) {
    std::string path = dir_ + "/page.htm", link = dir_ + "/linked.htm", err;
    ASSERT_TRUE(WriteFileAtomically(path, "keep", err));
    const std::string big(4096, 'x');
    // 4096 bytes against a 100-byte limit must fail with "File too large", not kill the child.
    int status = WithSizeLimit(100, [&] {
        std::string e;
        return !WriteFileAtomically(path, big, e) && e.find("File too large") != std::string::npos;
    });
    // WIFEXITED rules out death by SIGXFSZ, and exit status 0 means body saw the expected failure.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Slurp(path), "keep");
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"page.htm"});

    // The in-place rewrite of a hard-linked file keeps the old text too.
    fs::create_hard_link(path, link);
    // For the hard-linked case, the failed in-place rewrite still leaves "keep" readable through
    // the other name, and no temporary copy remains.
    status = WithSizeLimit(100, [&] {
        std::string e;
        return !WriteFileAtomically(path, big, e);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Slurp(link), "keep");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"linked.htm", "page.htm"}));
}

TEST_F(FileIoTest, ReadingRefusesPipesDevicesAndFolders) {
    ASSERT_EQ(::mkfifo((dir_ + "/fifo").c_str(), 0644), 0);
    // A pipe without a writer would block a plain open; /dev/zero never ends.
    for (const std::string& path : {dir_ + "/fifo", std::string("/dev/zero"), dir_}) {
        std::string back = "untouched", err;
        EXPECT_FALSE(ReadWholeFile(path, back, err)) << path;
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_LT(back.size(), 100u);
    }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The sync seam: what each call saw of the target when the written copy was
// flushed (the target must still hold its old text: the flush comes first).
std::string g_syncTarget;
// The text of the target, recorded at each sync call in order.
std::vector<std::string> g_targetAtSync;
// Stands in for fsync. It records what the target holds at that moment, then performs the real
// flush.
int CountingSync(int fd) {
    std::string seen, err;
    ReadWholeFile(g_syncTarget, seen, err);
    g_targetAtSync.push_back(seen);
    return ::fsync(fd);
}

// The first flush sees "old", so the new copy is flushed before it replaces the target. For the
// hard-linked rewrite, the flush sees "new", so the flush also comes before that target is
// overwritten.
TEST_F(FileIoTest, EveryReplacingWriteIsFlushedBeforeItReplacesTheTarget) {
    g_syncTarget = dir_ + "/menu.qvx";
    g_targetAtSync.clear();
    std::string err;
    ASSERT_TRUE(WriteFileAtomically(g_syncTarget, "old", err)) << err;
    FileSyncFunction before = SetFileSyncFunction(&CountingSync);
    ASSERT_TRUE(WriteFileAtomically(g_syncTarget, "new", err)) << err;
    // A hard-linked target is rewritten in place: flushed too.
    ASSERT_EQ(::link(g_syncTarget.c_str(), (dir_ + "/other.qvx").c_str()), 0);
    ASSERT_TRUE(WriteFileAtomically(g_syncTarget, "newer", err)) << err;
    // The previous sync function is restored so later tests use the real flush.
    SetFileSyncFunction(before);
    ASSERT_GE(g_targetAtSync.size(), 2u);
    EXPECT_EQ(g_targetAtSync[0], "old");
    EXPECT_EQ(g_targetAtSync[1], "new");
}

TEST_F(FileIoTest, AFailingFlushKeepsThePreviousFile) {
    const std::string path = dir_ + "/menu.qvx";
    std::string err, back;
    ASSERT_TRUE(WriteFileAtomically(path, "old", err)) << err;
    // The flush fails with EIO, so the write must fail and keep "old". The single folder entry
    // shows the copy was removed.
    FileSyncFunction before = SetFileSyncFunction([](int) {
        errno = EIO;
        return -1;
    });
    EXPECT_FALSE(WriteFileAtomically(path, "new", err));
    SetFileSyncFunction(before);
    ASSERT_TRUE(ReadWholeFile(path, back, err));
    EXPECT_EQ(back, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, TheLongestNamesTheFolderTakesCanBeWritten) {
    // pathconf gives the folder's longest allowed name. The loop writes names 8 short of it, 1
    // short and exactly that long, each made of 'n' characters plus ".htm".
    const long limit = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
    for (long length : {limit - 8, limit - 1, limit}) {
        const std::string path = dir_ + "/" + std::string(size_t(length) - 4, 'n') + ".htm";
        std::string err, back;
        ASSERT_TRUE(WriteFileAtomically(path, "page", err)) << length << ": " << err;
        ASSERT_TRUE(ReadWholeFile(path, back, err));
        EXPECT_EQ(back, "page");
    }
    // With a 255-byte limit, the prefix keeps 255 - 6 = 249 bytes and leaves room for the
    // 6-character suffix.
    EXPECT_EQ(TemporaryNamePrefix(std::string(300, 'a'), 255).size(), 255u - 6);
    // A name cut inside a UTF-8 character keeps the character whole or drops it.
    const std::string umlauts = std::string(246, 'a') + "\xc3\xa4\xc3\xa4";
    // 246 'a' plus two 2-byte "ä" come to 250 bytes. Only 247 fit between the two dots of a
    // 249-byte prefix, and that would split the first "ä", so both are dropped: "." + 246 'a' +
    // ".".
    const std::string prefix = TemporaryNamePrefix(umlauts, 255);
    EXPECT_EQ(prefix, "." + std::string(246, 'a') + ".");
}

// Only a leftover copy of the same target that no process holds locked is removed. "other" belongs
// to another name, "busy" is locked with flock, and ".page.htm.notes" does not have the
// 6-character suffix form.
TEST_F(FileIoTest, CopiesLeftByKilledWritersGoWithTheNextWriteButNotOnesBeingWritten) {
    const std::string path = dir_ + "/page.htm";
    const std::string left = dir_ + "/.page.htm.AbC123";    // a killed writer's
    const std::string other = dir_ + "/.other.htm.AbC123";  // another target's
    const std::string busy = dir_ + "/.page.htm.XyZ789";    // a running writer's
    for (const std::string& p : {left, other, busy}) std::ofstream(p) << "partial";
    const std::string user = dir_ + "/.page.htm.notes";     // not a temporary name
    std::ofstream(user) << "mine";
    // The exclusive flock stands for a running writer holding its copy.
    int holder = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

    std::string err;
    ASSERT_TRUE(WriteFileAtomically(path, "page", err)) << err;
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(busy));
    EXPECT_TRUE(fs::exists(user));
    ::close(holder);
}

TEST_F(FileIoTest, WritersOfOneTargetAtTheSameTimeAllSucceed) {
    // Each writer clears copies that killed writers left of the same target;
    // none may take another running writer's copy for one, even in the moment
    // between its creation and its lock (as two publish runs copying menu.js
    // into one folder).
    const std::string path = dir_ + "/menu.js";
    // The sync is made a no-op so 4 × 300 writes finish quickly. The test is about concurrent
    // temporary copies, not flushing.
    FileSyncFunction before = SetFileSyncFunction([](int) { return 0; });
    constexpr int kWriters = 4, kWrites = 300;
    std::vector<std::string> failures[kWriters];
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w]() {
            for (int i = 0; i < kWrites; ++i) {
                std::string err;
                if (!WriteFileAtomically(path, "writer " + std::to_string(w), err)) failures[w].push_back(err);
            }
        });
    }
    for (std::thread& t : writers) t.join();
    SetFileSyncFunction(before);
    // gtest builds the streamed message only when the check fails, so front() is reached only for
    // a non-empty list.
    for (int w = 0; w < kWriters; ++w)
        EXPECT_TRUE(failures[w].empty()) << "writer " << w << ": " << failures[w].size() << " writes failed, as "
                                         << failures[w].front();
    std::string back, err;
    ASSERT_TRUE(ReadWholeFile(path, back, err)) << err;
    // The final text must be one writer's whole text. The single entry shows no copy is left over.
    EXPECT_EQ(back.rfind("writer ", 0), 0u) << back;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// "./" paths and a symbolic link name the same file. A different file with the same contents does
// not, and a missing file compares false.
TEST_F(FileIoTest, SameFileComparesDeviceAndInode) {
    const std::string a = dir_ + "/a.qvx", b = dir_ + "/b.qvx";
    std::ofstream(a) << "a";
    std::ofstream(b) << "a";
    fs::create_symlink(a, dir_ + "/link.qvx");
    EXPECT_TRUE(SameFile(a, dir_ + "/./a.qvx"));
    EXPECT_TRUE(SameFile(a, dir_ + "/link.qvx"));
    EXPECT_FALSE(SameFile(a, b));
    EXPECT_FALSE(SameFile(a, dir_ + "/missing.qvx"));
}

TEST_F(FileIoTest, AnExitSignalRemovesTheCopyBeingWritten) {
    // A child writes a big file and is interrupted while it is flushing.
    const std::string path = dir_ + "/big.js";
    // The child installs the exit-signal cleanup and raises SIGTERM from inside the flush, while
    // the temporary copy exists.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(60);
        RemoveTemporaryFileOnExitSignals();
        SetFileSyncFunction([](int) {
            ::raise(SIGTERM);  // ended while the copy exists
            return 0;
        });
        std::string err;
        WriteFileAtomically(path, std::string(1 << 20, 'x'), err);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must end by SIGTERM itself. An empty folder then shows the copy was removed and
    // the target was never created.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
}

}  // namespace
}  // namespace qv
