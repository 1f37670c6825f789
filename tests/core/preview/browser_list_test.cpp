/*
 * Checks the browser list of the preview. Stored entries are lines of a name and a path split by
 * the code-1 character. The preview menu is built from fixed items, the detected browser and the
 * entries, and a chosen menu row becomes a launch plan. Installed browsers are found by probing
 * the folders of a search path.
 */
#include "core/preview/browser_list.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {

// Lets gtest print entries in failure messages.
static std::ostream& operator<<(std::ostream& os, const BrowserEntry& e) { return os << e.name << "|" << e.path; }

namespace {

TEST(BrowserListTest, StoredLinesSplitAtCodeOne) {
    // Lines end in CR LF; a line without the separator becomes a name with an empty path, and
    // writing entries back ends every line with CR LF, so no entries give an empty text.
    const std::string text = std::string("Alpha\x01/opt/alpha\r\nBeta\x01/usr/bin/beta\r\nHand written\r\n");
    std::vector<BrowserEntry> entries = ParseBrowserList(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (BrowserEntry{"Alpha", "/opt/alpha"}));
    EXPECT_EQ(entries[2], (BrowserEntry{"Hand written", ""}));  // no separator: no path
    entries.pop_back();
    EXPECT_EQ(BrowserListText(entries), "Alpha\x01/opt/alpha\r\nBeta\x01/usr/bin/beta\r\n");
    EXPECT_TRUE(ParseBrowserList("").empty());
    EXPECT_EQ(BrowserListText({}), "");
}

TEST(BrowserListTest, EmptyListGivesTheFiveFixedItems) {
    // With no entries and nothing detected, the menu still has the default item, the detected item
    // (its empty version leaves a trailing space) and the list editor, split by two separators.
    std::vector<BrowserMenuItem> items = BrowserMenuItems({}, {});
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "Default Browser");
    EXPECT_EQ(items[1].kind, BrowserMenuKind::Separator);
    EXPECT_EQ(items[2].text, "Internet Explorer ");
    EXPECT_EQ(items[3].kind, BrowserMenuKind::Separator);
    EXPECT_EQ(items[4].text, "Edit Browser List...");
}

TEST(BrowserListTest, EntriesFollowTheDetectedItemInOrder) {
    // Entries sit between the detected item and the second separator, each menu item records its
    // entry index, and the version is shortened, 7.00.5730.11 becoming 7.0.
    std::vector<BrowserMenuItem> items = BrowserMenuItems({{"Alpha", "/a"}, {"Beta", "/b"}}, {"6.0", "/ie"});
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[2].text, "Internet Explorer 6.0");
    EXPECT_EQ(items[3].text, "Alpha");
    EXPECT_EQ(items[4].text, "Beta");
    EXPECT_EQ(items[4].entry, 1);
    EXPECT_EQ(ShortBrowserVersion("7.00.5730.11"), "7.0");
    EXPECT_EQ(DetectedListRow({}), "Internet Explorer  <Auto Detect>");
}

TEST(BrowserListTest, LaunchPlans) {
    const std::vector<BrowserEntry> entries = {{"Alpha", "/opt/alpha"}, {"Nameless", ""}};
    const std::string page = "/tmp/qvxAB/42Preview.htm";
    // Row 0 opens the page with the default handler, row 2 needs a detected program, and rows from
    // 3 on start entries, so row 4 is the entry without a path; the working folder is the page's
    // folder with its trailing slash.
    BrowserLaunch l = PlanBrowserLaunch(0, page, {}, entries);
    EXPECT_EQ(l.kind, BrowserLaunch::OpenWithDefault);
    EXPECT_EQ(l.argument, page);
    l = PlanBrowserLaunch(3, page, {}, entries);
    EXPECT_EQ(l.kind, BrowserLaunch::StartProgram);
    EXPECT_EQ(l.program, "/opt/alpha");
    EXPECT_EQ(l.argument, page);  // one argument, as it stands
    EXPECT_EQ(l.workingFolder, "/tmp/qvxAB/");
    EXPECT_EQ(PlanBrowserLaunch(2, page, {}, entries).kind, BrowserLaunch::Nothing);  // nothing detected
    EXPECT_EQ(PlanBrowserLaunch(2, page, {"6.0", "/ie"}, entries).program, "/ie");
    EXPECT_EQ(PlanBrowserLaunch(4, page, {}, entries).kind, BrowserLaunch::Nothing);  // no path
    EXPECT_EQ(PlanBrowserLaunch(9, page, {}, entries).kind, BrowserLaunch::Nothing);
    EXPECT_EQ(PlanBrowserLaunch(0, "", {}, entries).kind, BrowserLaunch::Nothing);  // no page yet
}

TEST(BrowserListTest, EditorNeedsNameAndPathBeyondBlanks) {
    // Names and paths are checked after trimming blanks; RowAfterRemoval(2, 3) stays 2 while
    // RowAfterRemoval(2, 2) steps back to 1.
    EXPECT_FALSE(BrowserEntryComplete("   ", "/usr/bin/x"));
    EXPECT_FALSE(BrowserEntryComplete("X", " "));
    EXPECT_TRUE(BrowserEntryComplete(" X ", "/usr/bin/x"));
    EXPECT_EQ(RowAfterRemoval(2, 3), 2);
    EXPECT_EQ(RowAfterRemoval(2, 2), 1);
}

TEST(BrowserListTest, InstalledBrowsersComeFromAbsolutePathFolders) {
    const std::set<std::string> present = {"/usr/bin/firefox-esr", "/usr/local/bin/chromium", "/usr/bin/chromium",
                                           "./epiphany", "/bin/brave-browser"};
    auto exists = [&](const std::string& p) { return present.count(p) != 0; };
    // Empty and relative entries of the search path are skipped, a folder with a trailing slash
    // still works, and the first folder with a hit wins; results follow the order of the known
    // browsers, not of the path.
    std::vector<BrowserEntry> found = FindInstalledBrowsers("/usr/local/bin:/usr/bin/::.:/bin", exists);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], (BrowserEntry{"Firefox", "/usr/bin/firefox-esr"}));
    EXPECT_EQ(found[1], (BrowserEntry{"Chromium", "/usr/local/bin/chromium"}));  // first folder wins
    EXPECT_EQ(found[2], (BrowserEntry{"Brave", "/bin/brave-browser"}));          // never the current folder
}

}  // namespace
}  // namespace qv
