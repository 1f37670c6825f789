/*
 * Tests editing several selected items at once. MixedControls lists the controls of one page whose
 * values differ across the page's targets. WriteControlChangeToEach writes one control into every
 * target, and each item keeps its own values for the other parts of the same field. The fixture
 * adds nodes to a PanelTestTree and rewrites single property fields before the selection is set.
 */
#include "core/panels/mixed_values.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "panel_test_tree.h"

namespace qv {
namespace {

using testing::PanelTestTree;
namespace I = ItemField;

struct MixedTest : ::testing::Test {
    PanelTestTree t;
    // SetField replaces one comma-separated field of the node's properties text, and setText
    // stores the whole line again.
    void set(MenuNode* n, size_t field, const std::string& value) {
        t.tree.setText(n, colProperties, SetField(n->text(colProperties), field, value));
    }
    std::set<std::string> mixed(PageId page) {
        // The targets are rebuilt from the current selection on every call, so this must run after
        // setSelection.
        return MixedControls(t.tree, BuildEditTargets(t.tree), page, {});
    }
};

TEST_F(MixedTest, OnlyTheControlsOfThePageWhoseValuesDifferAreMixed) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    MenuNode* c = t.add(kItemTypeText);
    set(a, I::FontColor, "#FFD166");
    set(b, I::FontColor, "#E5E7EB");
    set(c, I::FontColor, "#E5E7EB");
    set(b, I::BgColor, "#123456");  // another page
    t.tree.setSelection({a, b, c});
    // Only the font colour differs on the Font page. The background colour set on b alone differs
    // from a and c, so it shows up only on the Background page.
    EXPECT_EQ(mixed(PageId::Font), std::set<std::string>{"edtFontColor"});
    EXPECT_EQ(mixed(PageId::Background), std::set<std::string>{"edtBgColor"});
    t.tree.setSelection({b, c});
    // Two equal values, or a single selected item, give no mixed controls.
    EXPECT_TRUE(mixed(PageId::Font).empty());
    t.tree.setSelection({a});
    EXPECT_TRUE(mixed(PageId::Font).empty());
}

TEST_F(MixedTest, WritingOneControlKeepsEachItemsOwnValuesOfTheOthers) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    set(a, I::BorderTop, "1px Solid #AA0000");
    set(b, I::BorderTop, "1px Solid #00BB00");
    set(a, I::FontSize, "12px");
    set(b, I::FontSize, "1em");
    t.tree.setSelection({a, b});
    // The targets are built once and reused for all three writes, since the selection does not
    // change.
    const EditTargets targets = BuildEditTargets(t.tree);
    // The controls show the first item's values, the mixed ones empty.
    ControlValues shown = {{"edtBorderWidth", "3"}, {"cboBorderStyle", "1"}, {"edtBorderTop", ""},
                           {"edtFontSize", "16"}, {"cboSizeUnit", ""}};
    // The new width 3 is joined with each item's own style and colour, so a keeps #AA0000 and b
    // keeps #00BB00.
    EXPECT_TRUE(WriteControlChangeToEach(t.tree, targets, "edtBorderWidth", shown).written);
    EXPECT_EQ(t.item(a, I::BorderTop), "3px Solid #AA0000");
    EXPECT_EQ(t.item(b, I::BorderTop), "3px Solid #00BB00");
    // cboSizeUnit is shown empty because it is mixed, so each item keeps its own unit: 16px and
    // 16em.
    WriteControlChangeToEach(t.tree, targets, "edtFontSize", shown);
    EXPECT_EQ(t.item(a, I::FontSize), "16px");
    EXPECT_EQ(t.item(b, I::FontSize), "16em");
    // The edited control itself goes to every item.
    WriteControlChangeToEach(t.tree, targets, "edtBorderTop", {{"edtBorderTop", "#0000FF"}});
    // The colour write keeps the width 3 written earlier for both items.
    EXPECT_EQ(t.item(a, I::BorderTop), "3px Solid #0000FF");
    EXPECT_EQ(t.item(b, I::BorderTop), "3px Solid #0000FF");
}

TEST_F(MixedTest, ARefusedWriteChangesNoItem) {
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* b = t.add(kItemTypeText);
    set(a, I::FontColor, "#111111");
    t.tree.setText(b, colProperties, "2,kxe9,,Short,");  // too short to take the change
    t.tree.setSelection({a, b});
    const std::string before = a->text(colProperties);
    // a comes first and could take the change, yet its text must be unchanged after the throw from
    // b, so no item is written unless every item accepts.
    EXPECT_ANY_THROW(WriteControlChangeToEach(t.tree, BuildEditTargets(t.tree), "edtFontColor",
                                              {{"edtFontColor", "#222222"}}));
    EXPECT_EQ(a->text(colProperties), before);
}

}  // namespace
}  // namespace qv
