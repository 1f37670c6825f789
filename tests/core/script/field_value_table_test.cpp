/*
 * Tests FieldValueTable, which numbers the distinct texts seen at each field position from 0, in
 * order of first use. intern() returns an existing number or adds the next one, while find() only
 * looks and returns kMissing for an unknown text or position.
 */
#include "core/script/field_value_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(FieldValueTable, NumbersValuesPerPositionInOrderOfFirstUse) {
    FieldValueTable table;
    EXPECT_EQ(table.find(0, "a"), FieldValueTable::kMissing);
    EXPECT_EQ(table.intern(0, "a"), 0u);
    EXPECT_EQ(table.intern(0, "b"), 1u);
    EXPECT_EQ(table.intern(3, "a"), 0u);  // the same text elsewhere is another value
    EXPECT_EQ(table.intern(0, "a"), 0u);
    EXPECT_EQ(table.intern(0, ""), 2u);
    EXPECT_EQ(table.intern(0, std::string("a\0", 2)), 3u);  // texts are compared whole
    EXPECT_EQ(table.find(3, "b"), FieldValueTable::kMissing);
    EXPECT_EQ(table.find(7, "a"), FieldValueTable::kMissing);
    // positions() is one past the highest position interned, so using position 3 gives 4.
    // valuesAt() of a position never used is 0.
    EXPECT_EQ(table.positions(), 4u);
    EXPECT_EQ(table.valuesAt(0), 4u);
    EXPECT_EQ(table.valuesAt(1), 0u);
    EXPECT_EQ(table.valuesAt(3), 1u);
}

TEST(FieldValueTable, KeepsEveryValueWhileItGrows) {
    FieldValueTable table;
    // 50000 texts spread over 7 positions give each position over 7000 values. The second pass
    // checks that growing renumbered or lost none of them.
    for (std::uint32_t i = 0; i < 50000; ++i)
        ASSERT_EQ(table.intern(i % 7, "value " + std::to_string(i / 7)), i / 7) << i;
    for (std::uint32_t i = 0; i < 50000; ++i) ASSERT_EQ(table.find(i % 7, "value " + std::to_string(i / 7)), i / 7) << i;
    EXPECT_EQ(table.find(0, "value 50000"), FieldValueTable::kMissing);
}

}  // namespace
}  // namespace qv
