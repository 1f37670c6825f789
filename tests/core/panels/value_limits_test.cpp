/*
 * Checks the limits of the numeric edits. CheckSpinValue clamps a control's text into its range,
 * and the stretch width's range depends on its unit. The item size helpers correct width and
 * height while typing, on leaving the edit and on stepping.
 */
#include "core/panels/value_limits.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ValueLimits, SpinValuesAreCorrected) {
    struct Case {
        std::string control, text, unit, expected;
    } cases[] = {
        {"edtFontSize", "200", "%", "144"},    {"edtFontSize", "12", "%", "12"},
        {"edtSpacing", "-3", "%", "0"},        {"edtSpacing", "abc", "%", "0"},
        {"edtSpacing", "", "%", "0"},          {"edtXOffset", "-25", "%", "-25"},
        {"edtXOffset", "2500", "%", "1000"},   {"edtYOffset", "abc", "%", "abc"},
        {"edtStretchWidth", "150", "%", "100"}, {"edtStretchWidth", "2500", "px", "2000"},
        {"edtStretchWidth", "1500", "px", "1500"}, {"edtShowTime", "99999", "%", "99999"},
        {"edtShowTime", "-5", "%", "0"},       {"edtAlpha", "101", "%", "100"},
        {"edtSpeed", "100", "%", "100"},       {"edtIconWidth", "99999999999", "%", "0"},
    };
    // Text above the limit becomes the limit (font size 200 becomes 144), negative or non-numeric
    // text becomes 0, and an overflowing number becomes 0; edtXOffset keeps negatives and
    // edtYOffset passes abc through.
    for (const Case& c : cases)
        EXPECT_EQ(CheckSpinValue(c.control, c.text, c.unit), c.expected) << c.control << " " << c.text;
    // The table holds 28 controls; a control without an entry, such as edtHideTime, gives no
    // limit.
    EXPECT_EQ(ValueLimits().size(), 28u);
    EXPECT_EQ(ValueLimitOf("edtScrollYOffset"), 2048);
    EXPECT_FALSE(ValueLimitOf("edtHideTime"));
}

TEST(ValueLimits, ItemWidthAndHeight) {
    struct Case {
        std::string text, changed;
        int step;
        std::string left;
    } cases[] = {
        {"-1", "", 0, ""}, {"5000", "1024", 1024, "5000"}, {"0", "0", 0, ""},
        {"x", "", 0, ""},  {"120", "120", 120, "120"},     {"", "", 0, ""},
    };
    // While typing, negative or non-numeric text clears the edit and 5000 is cut to 1024, with the
    // step position following the number; on leaving, text that is not positive becomes empty.
    for (const Case& c : cases) {
        ItemSizeEdit e = ItemSizeOnChange(c.text);
        EXPECT_EQ(e.text, c.changed) << c.text;
        EXPECT_EQ(e.stepPosition, c.step) << c.text;
        EXPECT_EQ(ItemSizeOnLeave(c.text), c.left) << c.text;
    }
    // Stepping starts from 1 on an empty edit and stays within 0 to 1024.
    EXPECT_EQ(ItemSizeStep("", 1).text, "1");
    EXPECT_EQ(ItemSizeStep("1024", 1).text, "1024");
    EXPECT_EQ(ItemSizeStep("0", -1).text, "0");
    EXPECT_EQ(StretchWidthForUnit("%", "150"), "100");
    EXPECT_EQ(StretchWidthForUnit("px", "150"), "150");
}

}  // namespace
}  // namespace qv
