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
    for (const Case& c : cases) {
        std::string caption = DocumentCaption(c.name);
        if (c.marked) caption = MarkedCaption(caption, "*");
        EXPECT_EQ(caption, c.expected);
        EXPECT_EQ(CaptionShowsModified(caption), c.marked);
    }
}

TEST(CaptionTest, MarkingTwiceGivesOneMark) {
    std::string once = MarkedCaption(DocumentCaption("a"), "*");
    EXPECT_EQ(MarkedCaption(once, "*"), once);
    EXPECT_EQ(MarkedCaption(once, ""), once);
}

}  // namespace
}  // namespace qv
