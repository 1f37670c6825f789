/*
 * Tests CreateWorkingFolder and RemoveWorkingFolder inside a fresh root made by mkdtemp for each
 * test and removed recursively in TearDown. It covers distinct folders per call, the "qvx" name
 * with a trailing separator, creation of missing parent folders, and the error text when creation
 * fails.
 */
#include "core/document/working_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace qv {
namespace {

class WorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array rather
        // than a literal.
        char tmpl[] = "/tmp/qvwfXXXXXX";
        root_ = ::mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string root_;
};

TEST_F(WorkingFolderTest, EachInstanceGetsItsOwnFolderAndRemovesIt) {
    std::string error;
    std::string a = CreateWorkingFolder(root_, error);
    // The root is given with and without a trailing separator. Both calls must still produce
    // distinct folders directly under it.
    std::string b = CreateWorkingFolder(root_ + "/", error);
    ASSERT_FALSE(a.empty()) << error;
    ASSERT_FALSE(b.empty()) << error;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.back(), '/');
    // The path ends in "/", so parent_path() drops only the empty last element.
    // "/tmp/qvwfAb12Cd/qvx1a2b3c/" gives "qvx1a2b3c", whose first three characters are checked.
    EXPECT_EQ(fs::path(a).parent_path().filename().string().substr(0, 3), "qvx");
    std::ofstream(a + "Tmp.prj") << "x";
    fs::create_directories(a + "sub");
    // Removal is recursive: the folder goes away with its file and subfolder, while the sibling
    // stays.
    EXPECT_TRUE(RemoveWorkingFolder(a));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
}

TEST_F(WorkingFolderTest, MissingTemporaryFolderWithDotsIsCreated) {
    std::string error;
    // Neither "a.b" nor "c" exists yet. Both are created, and the dot does not stop "a.b" from
    // being treated as a folder.
    std::string folder = CreateWorkingFolder(root_ + "/a.b/c", error);
    ASSERT_FALSE(folder.empty()) << error;
    // rfind with position 0 returning 0 is a prefix test.
    EXPECT_EQ(folder.rfind(root_ + "/a.b/c/qvx", 0), 0u);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(WorkingFolderTest, FailureIsReportedWithTheReason) {
    std::string blocker = root_ + "/file";
    // A regular file stands where the folder would go. Creation returns an empty string, and the
    // error text names that path.
    std::ofstream(blocker) << "x";
    std::string error;
    EXPECT_EQ(CreateWorkingFolder(blocker, error), "");
    EXPECT_NE(error.find(blocker), std::string::npos);
}

}  // namespace
}  // namespace qv
