#include "core/support/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace qv {
namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIoTest, FailedWriteKeepsThePreviousFile) {
    std::string path = dir_ + "/a.qvx", err, back;
    ASSERT_TRUE(WriteFileAtomically(path, "keep", err));
    // A file size limit makes the write itself fail, even for root.
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = old;
    tiny.rlim_cur = 8;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    bool wrote = WriteFileAtomically(path, "this text is longer than eight bytes", err);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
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
    EXPECT_FALSE(ForceFolders("  "));
    EXPECT_TRUE(ForceFolders("  " + dir_ + "/x/y/z "));
    std::string err;
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/x/p", "same", err));
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/x/q", "same", err));
    ASSERT_TRUE(WriteFileAtomically(dir_ + "/x/r", "sane", err));
    EXPECT_TRUE(FilesEqual(dir_ + "/x/p", dir_ + "/x/q"));
    EXPECT_FALSE(FilesEqual(dir_ + "/x/p", dir_ + "/x/r"));
    EXPECT_FALSE(FilesEqual(dir_ + "/x/p", dir_ + "/x/none"));
    EXPECT_TRUE(DeleteFolderTree(dir_ + "/x"));
    EXPECT_FALSE(fs::exists(dir_ + "/x"));
}

}  // namespace
}  // namespace qv
