/*
 * EditorOffsetOfPoint and PointOfEditorOffset convert between a (line, column) point and a flat
 * editor offset. Each line break counts as one character and each UTF-8 sequence as one character.
 * Points and offsets beyond the page are clamped to it.
 */
#include "core/settings/insertion_point.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(InsertionPointTest, OffsetsAndPointsRoundTrip) {
    const PageLines page = {"<html>", "", "abcd", "x\xC3\xA9y"};  // "xéy": é is one character
    struct Case {
        long line, column;
        size_t offset;
    } cases[] = {{0, 0, 0}, {0, 6, 6}, {1, 0, 7}, {2, 2, 10}, {3, 2, 15}, {3, 3, 16}};
    for (const Case& c : cases) {
        EXPECT_EQ(EditorOffsetOfPoint(page, c.line, c.column), c.offset) << c.line << "," << c.column;
        PagePoint p = PointOfEditorOffset(page, c.offset);
        EXPECT_EQ(p.line, c.line);
        EXPECT_EQ(p.column, c.column);
    }
}

// A column past the line end clamps to the end, so (0,99) gives 2. A line past the page uses the
// last line, so (40,1) gives 3+1 = 4. Negative values give 0, and so does an empty page.
TEST(InsertionPointTest, StoredPointsBeyondThePageAreClamped) {
    const PageLines page = {"ab", "cde"};
    EXPECT_EQ(EditorOffsetOfPoint(page, 0, 99), 2u);   // end of line 0
    EXPECT_EQ(EditorOffsetOfPoint(page, 40, 1), 4u);   // last line
    EXPECT_EQ(EditorOffsetOfPoint(page, -1, -1), 0u);
    EXPECT_EQ(EditorOffsetOfPoint({}, 3, 3), 0u);      // an empty (missing) page
    PagePoint end = PointOfEditorOffset(page, 1000);
    EXPECT_EQ(end.line, 1);
    EXPECT_EQ(end.column, 3);
}

TEST(InsertionPointTest, PickedPointIsWhereTheInsertionPutsTheCode) {
    PageLines page = {"<body>", "<td></td>"};
    PagePoint p = PointOfEditorOffset(page, EditorOffsetOfPoint(page, 1, 4));
    InsertBodyCode(page, {"HideDiv();"}, p.line, p.column);
    ASSERT_GE(page.size(), 3u);
    EXPECT_EQ(page[1].substr(0, 4), "<td>");
    EXPECT_EQ(page.back(), "</td>");
}

}  // namespace
}  // namespace qv
