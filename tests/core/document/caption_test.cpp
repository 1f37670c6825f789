/*
 * Tests the window caption in two forms that must agree: DocumentCaption and MarkedCaption build
 * the text as plain functions, while WindowCaption keeps it as state through setTitle. In
 * setTitle, false names the document and true adds the modified mark. The mark goes inside the
 * brackets after the name and is added at most once; naming the document again clears it.
 */
#include "core/document/caption.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CaptionTest, FourStates) {
    struct Case {
        std::string name;
        bool marked;
        std::string expected;
    } cases[] = {
        {"Untitled", false, "Quorvane -  [Untitled]"},
        {"Untitled", true, "Quorvane -  [Untitled*]"},
        {"/home/u/top.qvx", false, "Quorvane -  [/home/u/top.qvx]"},
        {"/home/u/top.qvx", true, "Quorvane -  [/home/u/top.qvx*]"},
    };
    // For each case, the function route and the WindowCaption route must give the same text, and
    // modified() must follow the mark.
    for (const Case& c : cases) {
        std::string caption = DocumentCaption(c.name);
        if (c.marked) caption = MarkedCaption(caption, "*");
        EXPECT_EQ(caption, c.expected);
        WindowCaption window;
        window.setTitle(c.name, false);
        if (c.marked) window.setTitle("*", true);
        EXPECT_EQ(window.text(), c.expected);
        EXPECT_EQ(window.modified(), c.marked);
    }
}

// A star inside or at the end of a file name is part of the name. The mark is tracked as state,
// not read back from the text, so "star*" starts unmarked and gains a second star only when
// marked.
TEST(CaptionTest, AStarInThePathIsNotTheMark) {
    struct Case {
        std::string name;
        std::string unmarked, marked;
    } cases[] = {
        {"/menus/a*b.qvx", "Quorvane -  [/menus/a*b.qvx]", "Quorvane -  [/menus/a*b.qvx*]"},
        {"/menus/star*", "Quorvane -  [/menus/star*]", "Quorvane -  [/menus/star**]"},
        {"*", "Quorvane -  [*]", "Quorvane -  [**]"},
    };
    for (const Case& c : cases) {
        WindowCaption window;
        EXPECT_EQ(window.setTitle(c.name, false), c.unmarked);
        EXPECT_FALSE(window.modified()) << c.name;
        EXPECT_EQ(window.setTitle("*", true), c.marked);
        EXPECT_EQ(window.setTitle("*", true), c.marked);  // once, however often
        // Marking again with "*" or with an empty text leaves the single mark in place.
        EXPECT_EQ(window.setTitle("", true), c.marked);
        EXPECT_TRUE(window.modified());
        window.setTitle(c.name, false);  // a save names the document again
        EXPECT_FALSE(window.modified());
    }
}

TEST(CaptionTest, MarkingTwiceGivesOneMark) {
    std::string once = MarkedCaption(DocumentCaption("a"), "*");
    // MarkedCaption applied to text that already ends with the mark returns it unchanged,
    // whichever mark text is given.
    EXPECT_EQ(MarkedCaption(once, "*"), once);
    EXPECT_EQ(MarkedCaption(once, ""), once);
}

}  // namespace
}  // namespace qv
