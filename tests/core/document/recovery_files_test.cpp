/*
 * Exercises the recovery-copy helpers: the base names built from a timestamp and a number, the
 * info text that records which file a copy belongs to, writing copies into a folder, listing them
 * newest first, and discarding them. It also tests RecoveryClaim, which lets only one holder take
 * a copy at a time and refuses a copy once it has been discarded. A copy is a project file plus an
 * optional info file that share one base name. ListRecoveryCopies is driven only by the files it
 * finds in the folder, so stray and orphaned files are planted to show that they are skipped.
 */
#include "core/document/recovery_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace qv {
namespace {

TEST(RecoveryFilesTest, BaseNamesSortByTheTimeTheyWereWritten) {
    // The base name is "recovery-", then the date as YYYYMMDD, then the time as HHMMSS, then the
    // number without padding. Here 4 h 15 min 2 s becomes "041502".
    EXPECT_EQ(RecoveryBaseName(2026, 12, 13, 4, 15, 2, 4711), "recovery-20261213-041502-4711");
    // All time fields are zero-padded and run from year down to second, so plain string order is
    // time order. "20260930" already sorts before "20261001", whatever the trailing numbers 99999
    // and 1 are.
    EXPECT_LT(RecoveryBaseName(2026, 9, 30, 23, 59, 59, 99999), RecoveryBaseName(2026, 10, 1, 0, 0, 0, 1));
}

TEST(RecoveryFilesTest, InfoNamesTheDocumentsOwnFile) {
    // The round trip keeps a path that contains a space.
    EXPECT_EQ(ParseRecoveryInfo(FormatRecoveryInfo("/home/ann/menus/top bar.qvx")), "/home/ann/menus/top bar.qvx");
    EXPECT_EQ(ParseRecoveryInfo(FormatRecoveryInfo("")), "");
    // The parser accepts CRLF line endings and other keys before "file=". It returns that key's
    // value with the carriage return removed.
    EXPECT_EQ(ParseRecoveryInfo("saved=1\r\nfile=/a/b.qvx\r\n"), "/a/b.qvx");
    // Text with no "file=" line yields the same empty result as an untitled document.
    EXPECT_EQ(ParseRecoveryInfo("garbage"), "");
}

TEST(RecoveryFilesTest, CopiesAreWrittenAndListedNewestFirst) {
    testing::TempFolder home;
    // The folder has no trailing separator, and WriteRecoveryCopy must create it.
    const std::string folder = home.path() + "recovery";  // created on demand
    RecoveryCopy older, newer;
    std::string error;
    // The older copy is one second earlier but has the larger trailing number. The listing order
    // below therefore shows that time decides, not the number.
    ASSERT_TRUE(WriteRecoveryCopy(folder, RecoveryBaseName(2026, 1, 2, 3, 4, 5, 10), "[ver]\nold\n", "/m/a.qvx",
                                  older, error))
        << error;
    // An empty original file marks the copy as untitled.
    ASSERT_TRUE(WriteRecoveryCopy(folder, RecoveryBaseName(2026, 1, 2, 3, 4, 6, 9), "[ver]\nnew\n", "", newer, error))
        << error;
    // Neither this file nor the orphaned info file below may appear in the listing. The first
    // lacks the recovery name, and the second has no project copy beside it.
    home.write("recovery/notes.qvx", "not ours");
    home.write("recovery/recovery-20260101-000000-1.info", "file=/orphan.qvx\n");  // no project copy

    std::vector<RecoveryCopy> copies = ListRecoveryCopies(folder);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].projectPath, newer.projectPath);
    EXPECT_EQ(copies[0].originalFile, "");
    EXPECT_EQ(copies[1].projectPath, older.projectPath);
    EXPECT_EQ(copies[1].originalFile, "/m/a.qvx");
    // The project text is stored byte for byte in a file named after the base name.
    EXPECT_EQ(home.read("recovery/" + fs::path(older.projectPath).filename().string()), "[ver]\nold\n");

    // Discarding removes both the project file and the info file, so the next listing shrinks by
    // one.
    DiscardRecoveryCopy(copies[0]);
    EXPECT_FALSE(fs::exists(newer.projectPath));
    EXPECT_FALSE(fs::exists(newer.infoPath));
    EXPECT_EQ(ListRecoveryCopies(folder).size(), 1u);
}

TEST(RecoveryFilesTest, ACopyWithoutInfoIsStillOfferedAsUntitled) {
    testing::TempFolder folder;
    // A recovery-named project file with no info beside it is still listed.
    folder.write("recovery-20260101-000000-1.qvx", "[ver]\n");
    std::vector<RecoveryCopy> copies = ListRecoveryCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].originalFile, "");
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(ListRecoveryCopies(folder.path() + "missing").empty());
}

TEST(RecoveryFilesTest, OnlyOneDesignerCanTakeACopyAndADiscardedCopyCannotBeTaken) {
    testing::TempFolder folder;
    RecoveryCopy copy;
    std::string error;
    ASSERT_TRUE(WriteRecoveryCopy(folder.path(), "recovery-20260101-000000-1", "[ver]\n", "", copy, error)) << error;

    // The claims are separate objects on the same copy. While one holds the copy, the other's take
    // fails; after release, the other's take succeeds.
    RecoveryClaim first, second;
    EXPECT_TRUE(first.take(copy));
    EXPECT_FALSE(second.take(copy));
    first.release();
    EXPECT_TRUE(second.take(copy));

    // Taken by one and discarded after the user declined: nobody gets it.
    DiscardRecoveryCopy(copy);
    second.release();
    RecoveryClaim late;
    // A discarded copy can no longer be taken, even though no claim holds it now.
    EXPECT_FALSE(late.take(copy));
}

}  // namespace
}  // namespace qv
