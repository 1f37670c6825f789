/*
 * Tests the panel rules that act on control values before anything is written. Each case builds a
 * ControlValues map from control name to text and checks one of four results: which dependent
 * controls are enabled, which menu-type sub-page is shown, how a scroll-box switch is kept
 * checked, and how number edits are corrected.
 */
#include <gtest/gtest.h>

#include "core/panels/control_rules.h"
#include "core/panels/number_edits.h"

namespace qv {
namespace {

TEST(ControlRules, DependentControlsFollowTheirSwitches) {
    ControlValues v{{"chkBgTransparent", "1"}, {"cboBorderStyle", "0"}, {"cboGroupBorder", "2"},
                    {"cboShadowType", "0"}, {"chkClick", "0"},       {"chkStretch", "1"}};
    // DependentEnabledStates maps each dependent control name to whether it is enabled. A
    // transparent background disables the normal colour edit and its button, but the "Over" colour
    // stays enabled.
    auto s = DependentEnabledStates(v);
    EXPECT_FALSE(s["edtBgColor"]);
    EXPECT_FALSE(s["btnBgColor"]);
    EXPECT_TRUE(s["edtBgColorOver"]);
    // Border style "None" disables width and every colour of both columns.
    EXPECT_FALSE(s["edtBorderWidth"]);
    EXPECT_FALSE(s["edtBorderBottomOver"]);
    EXPECT_FALSE(s["btnBorderLeft"]);
    // The group border style "2" is not None, so the group width and colours stay enabled.
    EXPECT_TRUE(s["edtGroupBorderWidth"]);
    EXPECT_TRUE(s["btnGroupBorderTop"]);
    // Shadow type "0" disables both the shadow size and the shadow colour.
    EXPECT_FALSE(s["edtShadowSize"]);
    EXPECT_FALSE(s["btnShadowColor"]);
    // chkClick "0" turns off chkHighLight.
    EXPECT_FALSE(s["chkHighLight"]);
    EXPECT_TRUE(s["edtStretchWidth"]);
    EXPECT_EQ(ColorEdits().size(), 19u);
    // The button is not just the edit name with its prefix swapped, as "Select" is inserted before
    // "Over".
    EXPECT_EQ(ColorButtonOf("edtFontColorOver"), "btnFontColorSelectOver");
}

TEST(ControlRules, MenuTypeSubPagesAndScrollBoxes) {
    EXPECT_EQ(MenuTypeSubPage({{"rdoDefault", "1"}}), 0);
    EXPECT_EQ(MenuTypeSubPage({{"rdoScrollable", "1"}}), 1);
    EXPECT_EQ(MenuTypeSubPage({{"rdoContext", "1"}}), 2);
    // The context menu type also disables lblAdditionalSettings.
    EXPECT_FALSE(DependentEnabledStates({{"rdoContext", "1"}})["lblAdditionalSettings"]);
    ControlValues v{{"chkXScroll", "0"}, {"chkYScroll", "0"}};
    // Both boxes are clear, so the named box is checked again and true reports the change. When
    // the other box is still checked, false is returned.
    EXPECT_TRUE(KeepOneScrollBoxChecked(v, "chkYScroll"));
    EXPECT_EQ(v["chkYScroll"], "1");
    v = {{"chkXScroll", "0"}, {"chkYScroll", "1"}};
    EXPECT_FALSE(KeepOneScrollBoxChecked(v, "chkXScroll"));
}

TEST(NumberEdits, CorrectionsBeforeWriting) {
    struct Case {
        const char* control;
        const char* text;
        const char* corrected;
    };
    // Out-of-range values are clamped: font size 200 becomes 144, X offset 2500 becomes 1000, and
    // width 5000 becomes 1024. Spacing turns negative or non-numeric text into 0, and width turns
    // -1 into empty. A control that is not a number edit, such as edtLink, passes through
    // unchanged.
    const Case cases[] = {
        {"edtFontSize", "200", "144"}, {"edtSpacing", "-3", "0"},   {"edtSpacing", "abc", "0"},
        {"edtXOffset", "-25", "-25"},  {"edtXOffset", "2500", "1000"}, {"edtWidth", "-1", ""},
        {"edtWidth", "5000", "1024"},  {"edtWidth", "0", "0"},      {"edtShowTime", "99999", "99999"},
        {"edtAlpha", "101", "100"},    {"edtLink", "-1", "-1"},     // not a number edit
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectedNumberText(c.control, {{c.control, c.text}}), c.corrected) << c.control << " " << c.text;
    // The stretch width limit depends on cboStretchUnit: unit "1" caps it at 2000, unit "0" at
    // 100.
    EXPECT_EQ(CorrectedNumberText("edtStretchWidth", {{"edtStretchWidth", "2500"}, {"cboStretchUnit", "1"}}), "2000");
    EXPECT_EQ(CorrectedNumberText("edtStretchWidth", {{"edtStretchWidth", "150"}, {"cboStretchUnit", "0"}}), "100");
    EXPECT_EQ(StretchWidthAfterUnitChange({{"edtStretchWidth", "150"}, {"cboStretchUnit", "0"}}), "100");
    // On leaving the control, edtWidth turns 0 into empty, while edtSpacing keeps its 0.
    EXPECT_EQ(NumberTextOnLeave("edtWidth", "0"), "");
    EXPECT_EQ(NumberTextOnLeave("edtHeight", "12"), "12");
    EXPECT_EQ(NumberTextOnLeave("edtSpacing", "0"), "0");
}

}  // namespace
}  // namespace qv
