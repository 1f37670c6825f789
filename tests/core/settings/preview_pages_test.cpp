/*
 * LimitMarginText turns typed margin text into a whole number from 0 to 100. ParseFilePos and
 * FilePosText read and write positions as "column,line". PreviewPageList shows "Use Default Page"
 * in row 0 and the pages from row 1, with paths matched ignoring letter case. ApplyOptions copies
 * the dialog's values and selected row into PreviewOptions.
 */
#include "core/settings/preview_pages.h"

#include <gtest/gtest.h>

#include "core/settings/app_settings.h"

namespace qv {
namespace {

TEST(PreviewPagesTest, MarginRuleKeepsZeroToHundred) {
    // Text above 100 is cut to 100. Negative numbers, words, empty text, decimals and numbers too
    // large to parse all give 0.
    const std::pair<const char*, const char*> cases[] = {
        {"250", "100"}, {"-3", "0"}, {"abc", "0"}, {"", "0"}, {"100", "100"}, {"101", "100"},
        {"0", "0"},     {"42", "42"}, {"4.5", "0"}, {"99999999999999999999", "0"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(LimitMarginText(typed), shown) << typed;
}

TEST(PreviewPagesTest, PositionsReadAndWriteAsXCommaY) {
    PagePosition p = ParseFilePos("5,12");
    EXPECT_EQ(p.column, 5);
    EXPECT_EQ(p.line, 12);
    EXPECT_EQ(FilePosText(p), "5,12");
    // A part that is not a number reads as 0, and a missing line part reads as 0.
    p = ParseFilePos("x,7");
    EXPECT_EQ(p.column, 0);
    EXPECT_EQ(p.line, 7);
    p = ParseFilePos("3");
    EXPECT_EQ(p.column, 3);
    EXPECT_EQ(p.line, 0);
}

TEST(PreviewPagesTest, DefaultEntryComesFirstAndSelectionFollowsPreviewFile) {
    PreviewPageList pages({"/site/a.htm", "/site/B.htm"}, {"1,2", "3,4"});
    ASSERT_EQ(pages.rowCount(), 3);
    EXPECT_EQ(pages.rowText(0), "Use Default Page");
    EXPECT_EQ(pages.rowText(2), "/site/B.htm");
    // An empty preview file means the default page, which is row 0. An unlisted path gives -1, and
    // rows past the end are not page rows.
    EXPECT_EQ(pages.rowOfPreviewFile(""), 0);
    EXPECT_EQ(pages.rowOfPreviewFile("/SITE/b.htm"), 2);  // letter case ignored
    EXPECT_EQ(pages.rowOfPreviewFile("/site/gone.htm"), -1);
    EXPECT_FALSE(pages.isPageRow(0));
    EXPECT_TRUE(pages.isPageRow(1));
    EXPECT_FALSE(pages.isPageRow(3));
}

TEST(PreviewPagesTest, AddRefusesAListedPageInAnyLetterCase) {
    // "/SITE/A.HTM" matches "/site/a.htm" ignoring case, so add() refuses it and the row count
    // stays 2.
    PreviewPageList pages({"/site/a.htm"}, {"0,0"});
    EXPECT_FALSE(pages.add("/SITE/A.HTM", {1, 1}));
    EXPECT_EQ(pages.rowCount(), 2);
    EXPECT_TRUE(pages.add("/site/b.htm", {5, 12}));
    EXPECT_EQ(pages.fileList(), (std::vector<std::string>{"/site/a.htm", "/site/b.htm"}));
    EXPECT_EQ(pages.filePos(), (std::vector<std::string>{"0,0", "5,12"}));
}

TEST(PreviewPagesTest, DeleteSelectsTheRowNowAtThatPlaceOrTheLast) {
    // remove() returns the row to select. Removing row 2 leaves "/c" at row 2 with its "3,3"
    // position. Removing the last page selects the new last row, and removing the only page
    // selects row 0.
    PreviewPageList pages({"/a", "/b", "/c"}, {"1,1", "2,2", "3,3"});
    EXPECT_EQ(pages.remove(2), 2);  // /b gone, /c now at row 2
    EXPECT_EQ(pages.path(2), "/c");
    EXPECT_EQ(pages.position(2).column, 3);
    EXPECT_EQ(pages.remove(2), 1);  // the last page: the new last row
    EXPECT_EQ(pages.remove(1), 0);  // the only page: "Use Default Page"
    EXPECT_EQ(pages.rowCount(), 1);
    EXPECT_TRUE(pages.filePos().empty());
}

TEST(PreviewPagesTest, MissingPositionsReadAsStartOfPage) {
    PreviewPageList pages({"/a", "/b"}, {"7,8"});
    EXPECT_EQ(pages.filePos(), (std::vector<std::string>{"7,8", "0,0"}));
}

TEST(PreviewPagesTest, OkTakesTheSelectedPageOrFallsBackToTheDefaultPage) {
    // A page row supplies both previewFile and posX/posY from its stored position, here "/b" and
    // "5,12".
    PreviewPageList pages({"/a", "/b"}, {"1,2", "5,12"});
    PreviewOptions option;
    option.posX = 9;
    option.posY = 9;
    ApplyOptions(option, pages, 2, "10", "20", "#00FF00");
    EXPECT_EQ(option.leftMargin, "10");
    EXPECT_EQ(option.topMargin, "20");
    EXPECT_EQ(option.bgColor, "#00FF00");
    EXPECT_EQ(option.previewFile, "/b");
    EXPECT_EQ(option.posX, 5);
    EXPECT_EQ(option.posY, 12);

    // Row 0 and -1 clear previewFile but leave the previous position alone.
    for (int row : {0, -1}) {  // the default page, or nothing selected
        PreviewOptions o = option;
        ApplyOptions(o, pages, row, "1", "2", "#FFFFFF");
        EXPECT_EQ(o.previewFile, "");
        EXPECT_EQ(o.posX, 5);  // kept
        EXPECT_EQ(o.posY, 12);
    }
}

TEST(PreviewPagesTest, SavedListsReloadIntoTheSameRows) {
    MemorySettingsStore store;
    PreviewPageList pages;
    pages.add("/a", {5, 12});
    PreviewOptions option;
    SaveSettings(store, option, pages.fileList(), pages.filePos());
    EXPECT_EQ(store.value("FilePos"), "5,12\r\n");
    AppSettings loaded = LoadSettings(store, [](const std::string&) { return true; });
    PreviewPageList again(loaded.fileList, loaded.filePos);
    EXPECT_EQ(again.path(1), "/a");
    EXPECT_EQ(again.position(1).line, 12);
}

}  // namespace
}  // namespace qv
