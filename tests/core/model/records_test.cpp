/*
 * Exercises the comma-separated record layer: splitting and joining records, reading and writing
 * fields by position, and the backslash escapes used for commas and line breaks in captions and
 * paths. It also covers color and border text, size units, and the mapping that carries sub-menu
 * group changes onto the top-level global record. Out-of-range positions must throw
 * RecordIndexError naming the position, so the other tests can rely on field access failing
 * loudly.
 */
#include "core/model/records.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A single trailing comma ends the record and does not start an empty field, so "a,b," gives two
// fields while "a,b,," gives a third, empty one. JoinRecord always writes that ending comma back,
// so splitting and rejoining "a,b" gains one.
TEST(SplitRecord, FieldsAndTrailingComma) {
    EXPECT_EQ(SplitRecord("a,b"), (Fields{"a", "b"}));
    EXPECT_EQ(SplitRecord("a,b,"), (Fields{"a", "b"}));
    EXPECT_EQ(SplitRecord("a,,b,"), (Fields{"a", "", "b"}));
    EXPECT_EQ(SplitRecord("a,b,,"), (Fields{"a", "b", ""}));
    EXPECT_TRUE(SplitRecord("").empty());
    EXPECT_EQ(JoinRecord(SplitRecord("a,b")), "a,b,");
}

TEST(SplitRecord, DefaultRecordsHaveTheirFieldCounts) {
    IdCounter counter = 0;
    EXPECT_EQ(SplitRecord(DefaultGlobalRecord()).size(), kGlobalFieldCount);
    EXPECT_EQ(SplitRecord(DefaultGroupRecord(counter)).size(), kGroupFieldCount);
    EXPECT_EQ(SplitRecord(DefaultItemRecord("0", "x", counter)).size(), kItemFieldCount);
    // A separator is an item record of kind "2" with an empty caption.
    Fields sep = SplitRecord(DefaultItemRecord("2", "", counter));
    ASSERT_EQ(sep.size(), kItemFieldCount);
    // From position 4 on, every field must be empty except positions 12 and 13 ("1"), 26
    // ("#000000") and 50 ("2"). The failure message names the position, so a shifted layout shows
    // where it went wrong.
    for (size_t i = 4; i < sep.size(); ++i) {
        std::string want = (i == 12 || i == 13) ? "1" : i == 26 ? "#000000" : i == 50 ? "2" : "";
        EXPECT_EQ(sep[i], want) << "position " << i;
    }
    // The separator takes the identifier just drawn for the item it follows.
    EXPECT_EQ(sep[1], "kxe2");
    // The group and the item each drew one identifier (counter 0 to 1 to 2), and the separator
    // drew none, so the count stays at 2.
    EXPECT_EQ(counter, 2);
}

// Positions run from 0 to size minus 1 of the split record, so "a,b," accepts only 0 and 1.
TEST(Fields, OutOfRangePositionThrowsAndNamesPosition) {
    EXPECT_EQ(GetField("a,b,", 1), "b");
    EXPECT_EQ(SetField("a,b,", 0, "z"), "z,b,");
    EXPECT_THROW(GetField("a,b,", 2), RecordIndexError);
    try {
        SetField("a,b,", 5, "x");
        FAIL();
    } catch (const RecordIndexError& e) {
        EXPECT_NE(std::string(e.what()).find("(5)"), std::string::npos);
    }
    // Each change is split at its first '=' only, so "1=x=y" stores "x=y" and "2=" empties field
    // 2.
    EXPECT_EQ(ApplyFieldChanges("a,b,c,", {"1=x=y", "2="}), "a,x=y,,");
    // One bad position makes the whole batch throw, even though the first change is valid.
    EXPECT_THROW(ApplyFieldChanges("a,b,", {"0=q", "3=x"}), RecordIndexError);
}

TEST(Escaping, RoundTripAndNonEscapes) {
    // Commas become \s, backslashes \\, CR \r and LF \n.
    EXPECT_EQ(EscapeFieldText("a,b\\c\r\nd"), "a\\sb\\\\c\\r\\nd");
    EXPECT_EQ(UnescapeFieldText("a\\sb\\\\c\\r\\nd"), "a,b\\c\r\nd");
    // Because backslashes are doubled, literal "\s" text stays distinct from an escaped comma.
    EXPECT_EQ(EscapeFieldText("\\s"), "\\\\s");
    EXPECT_EQ(UnescapeFieldText("\\\\s"), "\\s");
    // A lone trailing backslash, an unknown escape and an uppercase \S all pass through unescaped.
    EXPECT_EQ(UnescapeFieldText("x\\"), "x\\");
    EXPECT_EQ(UnescapeFieldText("\\q"), "\\q");
    EXPECT_EQ(UnescapeFieldText("\\S"), "\\S");
}

TEST(Escaping, Captions) {
    EXPECT_EQ(CaptionDisplayText("One\\r\\nTwo\\sThree\\\\Four"), "One\\r\\nTwo,Three\\Four");
    EXPECT_EQ(CaptionFieldText("a,b\\r\\nc"), "a\\sb\\r\\nc");
}

TEST(Colors, TextAndBack) {
    // Colors are written as uppercase "#RRGGBB". The '#' is optional when reading, and empty or
    // non-hex text reads as 0.
    EXPECT_EQ(ColorToText(0xFF0000), "#FF0000");
    EXPECT_EQ(TextToColor("#00FF00"), 0x00FF00u);
    EXPECT_EQ(TextToColor("00FF00"), 0x00FF00u);
    EXPECT_EQ(TextToColor(""), 0u);
    EXPECT_EQ(TextToColor("zzzzzz"), 0u);
}

TEST(Borders, ParseFormatReplace) {
    // Border text is "<width>px <style> <color>". Part 1 is the style, and fewer than three parts
    // throws.
    Border b = ParseBorder("2px Dashed #00FF00");
    EXPECT_EQ(b.width, "2");
    EXPECT_EQ(b.style, "Dashed");
    EXPECT_EQ(b.color, "#00FF00");
    EXPECT_EQ(FormatBorder("3", "Solid", "#000000"), "3px Solid #000000");
    EXPECT_EQ(ReplaceBorderPart("2px Solid #000000", 1, "Dotted"), "2px Dotted #000000");
    EXPECT_THROW(ParseBorder("2px Solid"), RecordIndexError);
    EXPECT_THROW(ParseBorder(""), RecordIndexError);
}

TEST(GroupToGlobal, MappedAndDroppedPositions) {
    // The map returns the global position for a group field, or -1 when the top-level record has
    // no counterpart; for example 22 goes to 29, 13 goes to 17, and 3 and 17 are dropped.
    EXPECT_EQ(GroupToGlobalFieldMap(3), -1);
    EXPECT_EQ(GroupToGlobalFieldMap(22), 29);
    EXPECT_EQ(GroupToGlobalFieldMap(13), 17);
    EXPECT_EQ(GroupToGlobalFieldMap(17), -1);
}

TEST(GroupToGlobal, ChangesAddressedToTopNode) {
    const std::string global = DefaultGlobalRecord();
    // Popup direction has no counterpart on the top-level bar: nothing changes.
    EXPECT_EQ(ApplyFieldChanges(global, GroupChangesForGlobalRecord({"3=4"})), global);
    // "22=50" is renumbered to position 29 and "13=#00FF00" to 17, while "17=x" is dropped, so the
    // record keeps its length.
    const std::string changed =
        ApplyFieldChanges(global, GroupChangesForGlobalRecord({"22=50", "13=#00FF00", "17=x"}));
    EXPECT_EQ(GetField(changed, 29), "50");
    EXPECT_EQ(GetField(changed, 17), "#00FF00");
    EXPECT_EQ(SplitRecord(changed).size(), kGlobalFieldCount);
    // A change whose position is not a number throws std::invalid_argument instead of being
    // dropped.
    EXPECT_THROW(GroupChangesForGlobalRecord({"x=1"}), std::invalid_argument);
}

TEST(Sizes, SplitUnit) {
    // The leading number is split from its unit, and empty input gives an empty unit.
    EXPECT_EQ(SplitSize("12px").number, "12");
    EXPECT_EQ(SplitSize("12px").unit, "px");
    EXPECT_EQ(SplitSize("100%").number, "100");
    EXPECT_EQ(SplitSize("100%").unit, "%");
    EXPECT_EQ(SplitSize("").unit, "");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Commas become \s, and a backslash is doubled only where it would otherwise pair with the next
// character into \s or \\. Other backslashes, such as the \r inside "\res", stay as typed, so
// ordinary Windows paths remain readable.
TEST(Escaping, PathsKeepTheirFieldAndReadBackAsTyped) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"a,b.gif", "a\\sb.gif"},
        {"<res>\\arrow.gif", "<res>\\arrow.gif"},  // no comma: stored as typed
        {"C:\\Prog\\res\\arrow.gif", "C:\\Prog\\res\\arrow.gif"},
        {"C:\\site\\a.gif", "C:\\\\site\\a.gif"},  // "\s" would read as a comma
        {"\\\\server\\share", "\\\\\\\\server\\\\share"},
        {"dir\\,x", "dir\\\\\\sx"},
        {"end\\", "end\\"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapePathText(c.typed), c.stored) << c.typed;
        EXPECT_EQ(UnescapePathText(EscapePathText(c.typed)), c.typed) << c.typed;
        // No stored path may contain a raw comma, since a comma would split the record.
        EXPECT_EQ(EscapePathText(c.typed).find(','), std::string::npos) << c.typed;
    }
}

}  // namespace
}  // namespace qv
