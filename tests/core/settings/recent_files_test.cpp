/*
 * AddRecentFile puts a path first, removes its earlier copy, ignores an empty path and keeps at
 * most ten entries. Matching uses letter case. ReadRecentFiles cleans a stored CRLF list of
 * blanks, repeats and excess entries. RecentFileMenuText builds a menu label from the entry's
 * number and file name.
 */
#include "core/settings/recent_files.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using List = std::vector<std::string>;

TEST(RecentFiles, AddPutsThePathFirstOnceAndKeepsTen) {
    struct Case {
        List list;
        std::string path;
        List want;
    };
    List ten;
    for (int i = 0; i < 10; ++i) ten.push_back("/m/" + std::to_string(i) + ".qvx");
    // For a full list, the oldest entry (9) is dropped to make room at the top.
    List tenAfter = ten;
    tenAfter.pop_back();
    tenAfter.insert(tenAfter.begin(), "/m/new.qvx");
    const Case cases[] = {
        {{}, "/m/a.qvx", {"/m/a.qvx"}},
        {{"/m/a.qvx", "/m/b.qvx"}, "/m/b.qvx", {"/m/b.qvx", "/m/a.qvx"}},
        {{"/m/a.qvx", "/m/b.qvx"}, "/m/a.qvx", {"/m/a.qvx", "/m/b.qvx"}},
        {{"/m/a.qvx"}, "", {"/m/a.qvx"}},
        // Paths are compared with letter case, as the file system does.
        {{"/m/A.qvx"}, "/m/a.qvx", {"/m/a.qvx", "/m/A.qvx"}},
        {ten, "/m/new.qvx", tenAfter},
        {ten, "/m/9.qvx", {"/m/9.qvx", "/m/0.qvx", "/m/1.qvx", "/m/2.qvx", "/m/3.qvx", "/m/4.qvx", "/m/5.qvx",
                           "/m/6.qvx", "/m/7.qvx", "/m/8.qvx"}},
    };
    for (const Case& c : cases) EXPECT_EQ(AddRecentFile(c.list, c.path), c.want) << c.path;
    EXPECT_EQ(RemoveRecentFile({"/m/a.qvx", "/m/b.qvx"}, "/m/a.qvx"), List{"/m/b.qvx"});
}

TEST(RecentFiles, StoredListIsCleanedWhenRead) {
    MemorySettingsStore store;
    EXPECT_TRUE(ReadRecentFiles(store).empty());
    WriteRecentFiles(store, {"/m/a.qvx", "/m/b b.qvx"});
    EXPECT_EQ(store.value(SettingName::RecentFiles), "/m/a.qvx\r\n/m/b b.qvx\r\n");
    EXPECT_EQ(ReadRecentFiles(store), (List{"/m/a.qvx", "/m/b b.qvx"}));
    // Edited by hand: blank lines, a repeated path and too many entries.
    std::string text = "/m/a.qvx\r\n\r\n/m/a.qvx\n";
    for (int i = 0; i < 12; ++i) text += "/m/" + std::to_string(i) + ".qvx\r\n";
    store.setValue(SettingName::RecentFiles, text);
    List read = ReadRecentFiles(store);
    ASSERT_EQ(read.size(), kMaxRecentFiles);
    EXPECT_EQ(read.front(), "/m/a.qvx");
    EXPECT_EQ(read.back(), "/m/8.qvx");
}

TEST(RecentFiles, ExistingEntriesAndMenuTexts) {
    List list{"/m/a.qvx", "/gone.qvx", "/m/c.qvx"};
    EXPECT_EQ(ExistingRecentFiles(list, [](const std::string& p) { return p != "/gone.qvx"; }),
              (List{"/m/a.qvx", "/m/c.qvx"}));
    EXPECT_EQ(RecentFileMenuText(0, "/m/top.qvx"), "&1 top.qvx");
    EXPECT_EQ(RecentFileMenuText(8, "/m/top.qvx"), "&9 top.qvx");
    // The tenth label is "1&0", so its keyboard accelerator is the 0.
    EXPECT_EQ(RecentFileMenuText(9, "/m/top.qvx"), "1&0 top.qvx");
    // An ampersand in a file name is doubled so the menu shows it rather than treating it as an
    // accelerator.
    EXPECT_EQ(RecentFileMenuText(1, "/m/Tom & Jerry.qvx"), "&2 Tom && Jerry.qvx");
}

}  // namespace
}  // namespace qv
