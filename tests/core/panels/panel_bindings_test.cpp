/*
 * Checks the control-to-field bindings of the settings panels. Each binding maps one or more panel
 * controls to one field of the global, group or item record. FillBinding turns a field's text into
 * control values, and WriteBinding turns control values back into lines of field position and
 * text. Most cases fill and then write, comparing the shown control value and the rewritten field
 * text. They cover escaping, fallbacks for unknown words, and controls whose write depends on
 * other controls' values.
 */
#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/panels/panel_bindings.h"

namespace qv {
namespace {

// Resolves a control name to its binding, throwing instead of returning null, so a missing binding
// fails only the current test and gives a readable message.
const Binding& For(const std::string& control) {
    const Binding* b = BindingForControl(control);
    if (!b) throw std::runtime_error("no binding for " + control);
    return *b;
}
// Starts from the given control values (empty by default), so tests can show which existing values
// a fill keeps and which it overwrites.
ControlValues Filled(const std::string& control, const std::string& field, ControlValues values = {}) {
    FillBinding(For(control), field, values);
    return values;
}
// Writes from the control values alone; no record is passed in, so the output depends only on the
// controls the binding reads.
FieldLines Written(const std::string& control, const ControlValues& values) {
    return WriteBinding(For(control), values);
}

TEST(PanelBindings, EveryControlTriggersOneBindingAndFieldsFitTheirRecords) {
    for (const Binding& b : AllBindings()) {
        // Picks the field count of the record the binding's writer targets; any writer that is
        // neither global nor group is checked against the item record.
        size_t count = b.writer == Writer::GlobalField  ? kGlobalFieldCount
                       : b.writer == Writer::GroupField ? kGroupFieldCount
                                                        : kItemFieldCount;
        // A field position at or past the count would index beyond the end of the record.
        EXPECT_LT(b.field, count) << b.controls[0];
        // Lookup returns the first binding claiming a control, so a later binding with the same
        // first control would lose the lookup to the earlier one and fail here.
        EXPECT_EQ(BindingForControl(b.controls[0]), &b) << b.controls[0];
    }
    EXPECT_EQ(BindingForControl("rdoSeperator"), nullptr);  // shows the type, never writes it
    // chkStretch is bound to the stretch width field, although its write also emits the menu type
    // (see MenuTypeAndStretchWidth).
    EXPECT_EQ(BindingForControl("chkStretch")->field, GlobalField::StretchWidth);
}

struct RoundTrip {
    std::string control;
    std::string field;     // record text
    std::string shown;     // value of the control after filling
    std::string written;   // field text written back from that value
};

TEST(PanelBindings, SingleControlFillAndWrite) {
    // In field text a backslash followed by s stands for a comma and a doubled backslash for one
    // backslash, so the link a\sb\\c shows as a,b\c and writes back the same.
    const RoundTrip cases[] = {
        {"edtLink", "a\\sb\\\\c", "a,b\\c", "a\\sb\\\\c"},
        {"cboTarget", "_blank", "_blank", "_blank"},
        {"edtIcon", "C:\\img\\a.gif", "C:\\img\\a.gif", "C:\\img\\a.gif"},  // paths are not escaped
        {"btnItalic", "italic", "1", "italic"},
        {"btnItalic", "oblique", "0", "normal"},
        {"btnBoldOver", "bold", "1", "bold"},
        {"chkTileV", "1", "1", "1"},
        {"chkTileH", "", "0", "0"},
        {"cboLayout", "v", "1", "v"},
        {"cboLayout", "x", "0", "h"},
        {"cboPopDir", "8", "3", "8"},
        {"cboShadowType", "", "0", ""},
        {"cboShadowType", "1", "2", "1"},
        {"cboShadowType", "zz", "0", ""},
        {"edtFontColor", "#00FF00", "#00FF00", "#00FF00"},
        {"edtShadowColor", "255", "255", "#FF0000"},  // a decimal colour value is red-first after writing
        {"edtSpacing", "7", "7", "7"},
    };
    // Where the written text differs from the field, an unrecognized word (oblique, x, zz) picked
    // the control's default, which writes its own text (normal, h or empty), so such a field
    // changes on its first write.
    for (const RoundTrip& c : cases) {
        ControlValues v = Filled(c.control, c.field);
        EXPECT_EQ(ValueOf(v, c.control), c.shown) << c.control << " " << c.field;
        FieldLines lines = Written(c.control, v);
        // Each of these controls writes exactly one line, and it goes to the binding's own field
        // position.
        ASSERT_EQ(lines.size(), 1u) << c.control;
        EXPECT_EQ(lines[0].second, c.written) << c.control << " " << c.field;
        EXPECT_EQ(lines[0].first, For(c.control).field);
    }
}

TEST(PanelBindings, ContentKeepsLineBreaksAsCrLf) {
    // The escaped CR LF pair shows as a single newline, and the write turns that newline back into
    // the escaped pair, so the field text survives the round trip.
    ControlValues v = Filled("mmoContent", "One\\r\\nTwo\\sThree");
    EXPECT_EQ(ValueOf(v, "mmoContent"), "One\nTwo,Three");
    EXPECT_EQ(Written("mmoContent", v), (FieldLines{{ItemField::Content, "One\\r\\nTwo\\sThree"}}));
}

TEST(PanelBindings, ButtonGroupsFallBackAsTheirPagesSay) {
    // Horizontal alignment: anything but left/right presses Center.
    ControlValues v = Filled("btnLeft", "");
    EXPECT_EQ(v["btnCenter"], "1");
    EXPECT_EQ(v["btnLeft"], "0");
    // Writing reads the pressed button of the group and emits its word, here right, whichever
    // button the write was reached through.
    v = Filled("btnRight", "right");
    EXPECT_EQ(Written("btnRight", v), (FieldLines{{ItemField::HAlign, "right"}}));
    // Item type: the hidden separator button shows a separator's type.
    v = Filled("rdoText", "2");
    EXPECT_EQ(v["rdoSeperator"], "1");
    EXPECT_EQ(v["rdoText"], "0");
    v = Filled("rdoText", "3");
    EXPECT_EQ(v["rdoHTML"], "1");
    // Menu align keeps its buttons for a word it does not know.
    v = Filled("rdoLeft", "center");
    // An unknown word returns the values unchanged, so the buttons set by center stay as they
    // were.
    EXPECT_EQ(Filled("rdoLeft", "middle", v), v);
    // No checked button: nothing to write.
    EXPECT_TRUE(Written("rdoText", {}).empty());
}

TEST(PanelBindings, FontSizeWithUnit) {
    ControlValues v{{"edtFontSize", "5"}, {"cboSizeUnit", "3"}};
    EXPECT_EQ(Filled("edtFontSize", "", v), v);  // an empty size changes nothing
    // The trailing unit is split off: the number goes to the edit and the unit picks an index in
    // the unit list, so 12px gives 12 and index 1, and 150% gives 150 and index 8.
    v = Filled("edtFontSize", "12px", v);
    EXPECT_EQ(v["edtFontSize"], "12");
    EXPECT_EQ(v["cboSizeUnit"], "1");
    v = Filled("edtFontSizeOver", "150%");
    EXPECT_EQ(v["edtFontSizeOver"], "150");
    EXPECT_EQ(v["cboSizeUnitOver"], "8");
    // Writing joins the edit's number to the unit at the list index, index 0 giving pt, so 8 with
    // index 0 writes 8pt, even though the write goes through the list control.
    EXPECT_EQ(Written("cboSizeUnit", {{"edtFontSize", "8"}, {"cboSizeUnit", "0"}}),
              (FieldLines{{ItemField::FontSize, "8pt"}}));
}

TEST(PanelBindings, TextDecorationToggles) {
    // The field is a list of words split by spaces; each word presses its own button and any
    // button whose word is missing is released.
    ControlValues v = Filled("btnUnderline", "underline overline");
    EXPECT_EQ(v["btnUnderline"], "1");
    EXPECT_EQ(v["btnOverline"], "1");
    EXPECT_EQ(v["btnStrike"], "0");
    // Writing through any button rebuilds the whole list from every pressed button with underline
    // first, and writes none when no button is pressed.
    EXPECT_EQ(Written("btnStrike", v)[0].second, "underline overline");
    EXPECT_EQ(Written("btnOverline", {{"btnOverline", "1"}})[0].second, "overline");
    EXPECT_EQ(Written("btnStrikeOver", {{"btnStrikeOver", "1"}, {"btnUnderlineOver", "1"}}),
              (FieldLines{{ItemField::TextDecorationOver, "underline line-through"}}));
    EXPECT_EQ(Written("btnUnderline", {})[0].second, "none");
}

TEST(PanelBindings, TransparentColourFields) {
    ControlValues v{{"edtBgColor", "#123456"}};
    // The word transparent checks the box but leaves the colour edit as it was, so the earlier
    // colour stays in the edit.
    v = Filled("chkBgTransparent", "transparent", v);
    EXPECT_EQ(v["chkBgTransparent"], "1");
    EXPECT_EQ(v["edtBgColor"], "#123456");  // left alone
    // While the box is checked, the write emits transparent whatever the edit holds.
    EXPECT_EQ(Written("edtBgColor", v)[0].second, "transparent");
    // A colour instead of the word unchecks the box, and the write then emits the edit's colour.
    v = Filled("chkBgTransparentOver", "#60667B");
    EXPECT_EQ(v["chkBgTransparentOver"], "0");
    EXPECT_EQ(Written("edtBgColorOver", v), (FieldLines{{ItemField::BgColorOver, "#60667B"}}));
    // The group background shows the colour normalized through TextToColor.
    v = Filled("chkGroupBg", "abc");
    EXPECT_EQ(v["edtGroupBgColor"], "#000000");
    // The written colour is upper-cased, #ff0000 becoming #FF0000; a box missing from the values
    // counts as unchecked.
    EXPECT_EQ(Written("chkSepTransparent", {{"edtSepColor", "#ff0000"}}),
              (FieldLines{{ItemField::BgColor, "#FF0000"}}));
}

TEST(PanelBindings, SeparatorSizeWritesHeightAndWidth) {
    // One edit writes two lines, height first and then width, both with the same number.
    EXPECT_EQ(Written("edtSepSize", {{"edtSepSize", "3"}}),
              (FieldLines{{ItemField::Height, "3"}, {ItemField::Width, "3"}}));
}

TEST(PanelBindings, ClickToShowBoxes) {
    ControlValues v{{"chkHighLight", "1"}};
    // The field maps onto two boxes: empty unchecks chkClick but leaves chkHighLight, 0 checks
    // chkClick and clears chkHighLight, and 1 checks chkHighLight.
    EXPECT_EQ(Filled("chkClick", "", v)["chkHighLight"], "1");  // empty leaves the highlight box
    EXPECT_EQ(Filled("chkClick", "", v)["chkClick"], "0");
    v = Filled("chkClick", "0", v);
    EXPECT_EQ(v["chkClick"], "1");
    EXPECT_EQ(v["chkHighLight"], "0");
    EXPECT_EQ(Filled("chkClick", "1")["chkHighLight"], "1");
    // The write needs both boxes: an unchecked chkClick writes an empty field, and a checked one
    // writes 1 or 0 from the highlight box.
    EXPECT_EQ(Written("chkHighLight", {{"chkClick", "0"}, {"chkHighLight", "1"}})[0].second, "");
    EXPECT_EQ(Written("chkHighLight", {{"chkClick", "1"}, {"chkHighLight", "1"}})[0].second, "1");
    EXPECT_EQ(Written("chkClick", {{"chkClick", "1"}, {"chkHighLight", "0"}})[0].second, "0");
}

TEST(PanelBindings, MenuTypeAndStretchWidth) {
    ControlValues v{{"chkStretch", "1"}};
    // Type 1 presses rdoScrollable and clears chkStretch, while type 3 presses rdoDefault and
    // checks chkStretch, so one button serves two types and the box tells them apart.
    v = Filled("rdoDefault", "1", v);
    EXPECT_EQ(v["rdoScrollable"], "1");
    EXPECT_EQ(v["chkStretch"], "0");
    v = Filled("rdoDefault", "3", v);
    EXPECT_EQ(v["rdoDefault"], "1");
    EXPECT_EQ(v["chkStretch"], "1");
    // Static with the stretch box checked stays stretched.
    EXPECT_EQ(Written("rdoDefault", v)[0].second, "3");
    v["rdoDefault"] = "0";
    v["rdoContext"] = "1";
    EXPECT_EQ(Written("rdoContext", v)[0].second, "2");

    // The stretch width splits like the font size, 640px giving 640 and unit index 1.
    v = Filled("edtStretchWidth", "640px");
    EXPECT_EQ(v["edtStretchWidth"], "640");
    EXPECT_EQ(v["cboStretchUnit"], "1");
    v["chkStretch"] = "1";
    // The menu type goes first, then the width.
    EXPECT_EQ(Written("chkStretch", v), (FieldLines{{GlobalField::MenuType, "3"}, {GlobalField::StretchWidth, "640px"}}));
    v["chkStretch"] = "0";
    // No type button is pressed in these values, so the box alone decides the type: checked gave 3
    // above and unchecked gives 0.
    EXPECT_EQ(Written("cboStretchUnit", v)[0], (std::pair<size_t, std::string>{GlobalField::MenuType, "0"}));
}

TEST(PanelBindings, AutoScrollBoxes) {
    // Only the exact words x, y and xy check boxes; yx and an empty field check neither.
    const std::pair<std::string, std::pair<std::string, std::string>> cases[] = {
        {"x", {"1", "0"}}, {"y", {"0", "1"}}, {"xy", {"1", "1"}}, {"yx", {"0", "0"}}, {"", {"0", "0"}}};
    for (const auto& [field, boxes] : cases) {
        ControlValues v = Filled("chkXScroll", field);
        EXPECT_EQ(v["chkXScroll"], boxes.first) << field;
        EXPECT_EQ(v["chkYScroll"], boxes.second) << field;
    }
    // Writing joins the checked boxes as x then y, giving xy or y; a missing chkXScroll counts as
    // unchecked.
    EXPECT_EQ(Written("chkYScroll", {{"chkXScroll", "1"}, {"chkYScroll", "1"}})[0].second, "xy");
    EXPECT_EQ(Written("chkYScroll", {{"chkYScroll", "1"}})[0].second, "y");
}

TEST(PanelBindings, CursorListsMatchNamesWithoutCaseElseKeepAPath) {
    // Names match whatever their case, the write uses the list's own spelling (help becomes Help),
    // and a match sets the custom caption to Customize.
    ControlValues v = Filled("lstCursor", "help");
    EXPECT_EQ(v["lstCursor"], "3");
    EXPECT_EQ(v[CustomCursorCaptionKey("lstCursor")], "Customize");
    EXPECT_EQ(Written("lstCursor", v)[0].second, "Help");
    // A value matching no name is kept as a custom path: the list selects index 7, the caption
    // shows the part after the last backslash, and the write returns the full path.
    v = Filled("lstLinkCursor", "C:\\cur\\hand.cur");
    EXPECT_EQ(v["lstLinkCursor"], "7");
    EXPECT_EQ(v[CustomCursorCaptionKey("lstLinkCursor")], "hand.cur");
    EXPECT_EQ(Written("lstLinkCursor", v), (FieldLines{{GlobalField::LinkCursor, "C:\\cur\\hand.cur"}}));
}

TEST(PanelBindings, AlphaKeepsItsNumberForAnEmptyField) {
    ControlValues v{{"edtAlpha", "60"}};
    // The edit keeps its current number when the field is empty or not a number, and takes the
    // field's value only when it parses.
    EXPECT_EQ(Filled("edtAlpha", "", v)["edtAlpha"], "60");
    EXPECT_EQ(Filled("edtAlpha", "x", v)["edtAlpha"], "60");
    EXPECT_EQ(Filled("edtAlpha", "35", v)["edtAlpha"], "35");
}

}  // namespace
}  // namespace qv
