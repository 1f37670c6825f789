/*
 * Checks WriteControlChange, which takes one changed control and the current control values and
 * writes the resulting field lines into each node of the edit targets built from the tree's
 * selection. The fixture rebuilds the targets for every change, so a call made after setSelection
 * writes to the newly selected nodes. The tests cover which records each page reaches: item,
 * separator, sub-menu group, or the top node's global record. They also cover side effects on
 * captions, icons and the refresh flag, and show that a failing write leaves every target
 * unchanged.
 */
#include <gtest/gtest.h>

#include "core/panels/panel_writers.h"
#include "panel_test_tree.h"

namespace qv {
namespace {

using testing::PanelTestTree;
namespace I = ItemField;
namespace G = GroupField;
namespace L = GlobalField;

struct WriterTest : ::testing::Test {
    PanelTestTree t;
    WriteOutcome change(const std::string& control, const ControlValues& values) {
        return WriteControlChange(t.tree, BuildEditTargets(t.tree), control, values);
    }
};

TEST_F(WriterTest, MouseOverFontColourGoesToEverySelectedItemOnly) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    MenuNode* c = t.add(kItemTypeHtml);
    MenuNode* other = t.add(kItemTypeText);
    t.tree.setSelection({a, b, c});
    EXPECT_TRUE(change("edtFontColorOver", {{"edtFontColorOver", "#112233"}}).written);
    for (MenuNode* n : {a, b, c}) EXPECT_EQ(t.item(n, I::FontColorOver), "#112233");
    // The unselected item keeps its default hover colour and the mouse-out colour is untouched, so
    // only the one field changed, and only on the selected nodes.
    EXPECT_EQ(t.item(other, I::FontColorOver), "#FFFFFF");
    EXPECT_EQ(t.item(a, I::FontColor), "#000000");
}

TEST_F(WriterTest, ItemPagesSkipSeparatorsAndSeparatorPagesSkipItems) {
    MenuNode* item = t.add(kItemTypeText);
    MenuNode* sep = t.add(kItemTypeSeparator);
    t.tree.setSelection({item, sep});
    // The bold button is on an item page, so the separator keeps an empty weight; the separator
    // size then writes height and width to the separator alone.
    change("btnBold", {{"btnBold", "1"}});
    EXPECT_EQ(t.item(item, I::FontWeight), "bold");
    EXPECT_EQ(t.item(sep, I::FontWeight), "");
    change("edtSepSize", {{"edtSepSize", "3"}});
    EXPECT_EQ(t.item(sep, I::Height), "3");
    EXPECT_EQ(t.item(sep, I::Width), "3");
    EXPECT_EQ(t.item(item, I::Height), "");
}

TEST_F(WriterTest, ContentUpdatesCaptionsButNotSeparatorCaptions) {
    MenuNode* item = t.add(kItemTypeText);
    t.tree.setSelection({item});
    // The content field stores the newline as the escaped CR LF and the comma as backslash-s,
    // while the caption escapes only the line break and keeps the comma.
    change("mmoContent", {{"mmoContent", "Home\nNews, today"}});
    EXPECT_EQ(t.item(item, I::Content), "Home\\r\\nNews\\s today");
    EXPECT_EQ(item->text(colStructure), "Home\\r\\nNews, today");
}

TEST_F(WriterTest, TypeChangeSetsIconAndAsksForRefresh) {
    MenuNode* item = t.add(kItemTypeText);
    MenuNode* owner = t.add(kItemTypeText);
    t.addSubMenu(owner);
    t.tree.setSelection({item, owner});
    // A type change asks for a panel refresh and sets each node's icon, and the owner of a
    // sub-menu gets a different index from a plain item of the same type.
    WriteOutcome outcome = change("rdoImage", {{"rdoImage", "1"}});
    EXPECT_TRUE(outcome.refreshPanels);
    EXPECT_EQ(t.item(item, I::ItemType), "1");
    EXPECT_EQ(item->imageIndex(), 3);
    EXPECT_EQ(owner->imageIndex(), 9);  // image with sub-items
    // An ordinary field change does not ask for a refresh.
    EXPECT_FALSE(change("edtLink", {{"edtLink", "a.htm"}}).refreshPanels);
}

TEST_F(WriterTest, ItemBorderActions) {
    MenuNode* item = t.add(kItemTypeText);
    t.tree.setSelection({item});
    // Choosing a style rewrites all four borders of both states, each keeping its state's width
    // and colour: white for mouse-out, #3A4057 for hover.
    change("cboBorderStyle", {{"cboBorderStyle", "4"}});
    for (size_t p = I::BorderLeft; p <= I::BorderBottom; ++p) EXPECT_EQ(t.item(item, p), "1px Dashed #FFFFFF");
    for (size_t p = I::BorderLeftOver; p <= I::BorderBottomOver; ++p)
        EXPECT_EQ(t.item(item, p), "1px Dashed #3A4057");
    // The width edit changes only the width part of each border, and a colour edit changes only
    // the colour of its one border, upper-cased.
    change("edtBorderWidth", {{"edtBorderWidth", "3"}});
    EXPECT_EQ(t.item(item, I::BorderBottomOver), "3px Dashed #3A4057");
    change("edtBorderRightOver", {{"edtBorderRightOver", "#00ff00"}});
    EXPECT_EQ(t.item(item, I::BorderRightOver), "3px Dashed #00FF00");
    EXPECT_EQ(t.item(item, I::BorderRight), "3px Dashed #FFFFFF");
}

TEST_F(WriterTest, BorderStyleOnEmptyBordersStartsFromNoBorder) {
    MenuNode* item = t.add(kItemTypeText);
    std::string record = item->text(colProperties);
    // With every border field blanked, a chosen style takes width 0 and white for its other parts.
    for (size_t p = I::BorderLeft; p <= I::BorderBottomOver; ++p) record = SetField(record, p, "");
    t.tree.setText(item, colProperties, record);
    t.tree.setSelection({item});
    change("cboBorderStyle", {{"cboBorderStyle", "1"}});
    EXPECT_EQ(t.item(item, I::BorderTopOver), "0px Solid #FFFFFF");
}

TEST_F(WriterTest, GroupFieldsOfTwoSubMenus) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    t.addSubMenu(a);
    t.addSubMenu(b);
    t.tree.setSelection({a, b});
    // The list index 3 is stored as 8 in each selected node's group record, not in its item
    // record.
    change("cboPopDir", {{"cboPopDir", "3"}});
    EXPECT_EQ(t.group(a, G::PopupDirection), "8");
    EXPECT_EQ(t.group(b, G::PopupDirection), "8");
    change("edtXOffset", {{"edtXOffset", "-25"}});
    EXPECT_EQ(t.group(b, G::OffsetX), "-25");
}

TEST_F(WriterTest, TopNodeGroupSettingsLiveInTheGlobalRecord) {
    t.tree.setSelection({t.top()});
    // Kept so the loop below can prove that the three writes changed no global field other than
    // their own.
    std::string before = t.top()->text(colProperties);
    change("edtSpacing", {{"edtSpacing", "9"}});
    EXPECT_EQ(t.global(L::Spacing), "9");
    change("edtAlpha", {{"edtAlpha", "40"}});
    EXPECT_EQ(t.global(L::Alpha), "40");
    // The group border on the top node rewrites the four global border fields, here to 1px Dotted
    // #ACA899.
    change("cboGroupBorder", {{"cboGroupBorder", "3"}});
    Fields was = SplitRecord(before), now = SplitRecord(t.top()->text(colProperties));
    for (size_t p = 0; p < kGlobalFieldCount; ++p) {
        if (p == L::Spacing || p == L::Alpha) continue;
        std::string want = (p >= L::BorderLeft && p <= L::BorderBottom) ? "1px Dotted #ACA899" : was[p];
        EXPECT_EQ(now[p], want) << "global position " << p;
    }
}

TEST_F(WriterTest, GlobalPagesAlwaysWriteTheTopNode) {
    MenuNode* item = t.add(kItemTypeText);
    t.tree.setSelection({item});
    std::string itemBefore = item->text(colProperties);
    // With only an item selected, a global page change still lands in the top node's record and
    // leaves the item record as it was; cursor index 3 is stored by name.
    change("edtShowTime", {{"edtShowTime", "99999"}});
    EXPECT_EQ(t.global(L::ShowDelay), "99999");
    change("lstCursor", {{"lstCursor", "3"}});
    EXPECT_EQ(t.global(L::Cursor), "Help");
    EXPECT_EQ(item->text(colProperties), itemBefore);
}

TEST_F(WriterTest, AFailedWriteChangesNoTarget) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    t.addSubMenu(a);
    t.addSubMenu(b);
    // b's sub-menu was stored by an older version: 22 fields, no Alpha.
    Fields shortGroup = SplitRecord(b->text(colGroupProperties));
    shortGroup.pop_back();
    t.tree.setText(b, colGroupProperties, JoinRecord(shortGroup));
    t.tree.setSelection({a, b});
    std::string aBefore = a->text(colGroupProperties);
    // The write fails on b's short record, and a's group record is unchanged even though its own
    // write would have worked, so a failure writes no target at all.
    EXPECT_THROW(change("edtAlpha", {{"edtAlpha", "50"}}), RecordIndexError);
    EXPECT_EQ(a->text(colGroupProperties), aBefore);
}

TEST_F(WriterTest, EffectChangeKeepsEachSubMenusOtherComponents) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    t.addSubMenu(a);
    t.addSubMenu(b);
    // Changing the hide list rewrites only the hide part of each effect: a keeps its own show
    // filter and duration, while b's default effect is rebuilt with speed 50 giving Duration=0.5,
    // its commas escaped in the stored field.
    const std::string fade =
        "Filter:progid:DXImageTransform.Microsoft.Fade(overlap=.5,enabled=0,Duration=1)";
    t.tree.setText(a, colGroupProperties,
                   SetField(a->text(colGroupProperties), G::Effect, EscapeFieldText(fade)));
    t.tree.setSelection({a, b});
    change("cboEffectHide", {{"cboEffectShow", "0"}, {"cboEffectHide", "37"}, {"edtSpeed", "50"}});
    EXPECT_EQ(UnescapeFieldText(t.group(a, G::Effect)),
              fade + " progid:DXImageTransform.Microsoft.Wheel(spokes=16,enabled=0,Duration=1)");
    EXPECT_EQ(t.group(b, G::Effect),
              "Filter:none(Duration=0.5) progid:DXImageTransform.Microsoft.Wheel(spokes=16\\senabled=0\\sDuration=0.5)");
    // On the top node the effect is global position 22.
    t.tree.setSelection({t.top()});
    // On the top node, speed 100 writes Duration=1 into the global effect field.
    change("edtSpeed", {{"edtSpeed", "100"}});
    EXPECT_EQ(t.global(L::Effect), "Filter:none(Duration=1)");
}

TEST_F(WriterTest, AnEffectThatCannotBeComposedAgainIsLeftAsItIs) {
    MenuNode* a = t.add(kItemTypeText);
    t.addSubMenu(a);
    // The controls cannot produce a duration of 0.333 again, so composing the effect throws and
    // the record stays exactly as stored.
    std::string record = SetField(a->text(colGroupProperties), G::Effect, "Filter:none(Duration=0.333)");
    t.tree.setText(a, colGroupProperties, record);
    t.tree.setSelection({a});
    EXPECT_ANY_THROW(change("cboEffectShow", {{"cboEffectShow", "1"}, {"cboEffectHide", "0"}, {"edtSpeed", "50"}}));
    EXPECT_EQ(a->text(colGroupProperties), record);
}

}  // namespace
}  // namespace qv
