/*
 * Checks FillPanels, which builds the control values for a shown node and page from that node's
 * records and the global record, starting from the values passed in. Each test builds a small menu
 * from the default records with PanelTestTree, changes a field or two with SetField, then fills
 * and reads back control values. Which control groups are filled depends on the page, and controls
 * outside them keep their incoming values. A record shorter than its field count makes FillPanels
 * throw RecordIndexError until CompleteShortRecords pads it.
 */
#include <gtest/gtest.h>

#include "core/panels/panel_fill.h"
#include "core/panels/record_completion.h"
#include "panel_test_tree.h"

namespace qv {
namespace {

using testing::PanelTestTree;
namespace I = ItemField;
namespace G = GroupField;
namespace L = GlobalField;

TEST(PanelFill, ItemPagesFromTheShownItem) {
    PanelTestTree t;
    MenuNode* item = t.add(kItemTypeText, "Home");
    std::string record = SetField(item->text(colProperties), I::TextDecoration, "underline overline");
    t.tree.setText(item, colProperties, SetField(record, I::Width, "120"));
    // edtWidth starts as old so the test can show that the Font page leaves the General controls
    // untouched.
    ControlValues v = FillPanels(t.tree, item, PageId::Font, {{"edtWidth", "old"}});
    EXPECT_EQ(v["btnUnderline"], "1");
    EXPECT_EQ(v["btnOverline"], "1");
    EXPECT_EQ(v["btnStrike"], "0");
    EXPECT_EQ(v["cboFontFace"], "Arial");
    // Fields the test did not set show the values of the default item record.
    EXPECT_EQ(v["edtBgColorOver"], "#60667B");
    EXPECT_EQ(v["cboBorderStyle"], "1");
    EXPECT_EQ(v["edtBorderWidth"], "1");
    EXPECT_EQ(v["edtBorderTopOver"], "#3A4057");
    // The General group (type, content, sizes) waits for a General page.
    EXPECT_EQ(v["edtWidth"], "old");
    EXPECT_EQ(v.count("mmoContent"), 0u);
    v = FillPanels(t.tree, item, PageId::General, v);
    EXPECT_EQ(v["edtWidth"], "120");
    EXPECT_EQ(v["mmoContent"], "Home");
    EXPECT_EQ(v["rdoText"], "1");
    // Global pages are filled for every shown node.
    EXPECT_EQ(v["edtShowTime"], "250");
    EXPECT_EQ(v["lstLinkCursor"], "1");
}

TEST(PanelFill, EmptyBordersShowNoBorder) {
    PanelTestTree t;
    MenuNode* sep = t.add(kItemTypeSeparator);
    // The separator's default record has empty borders, which fill as style 0 and width 0 with a
    // white hover colour.
    ControlValues v = FillPanels(t.tree, sep, PageId::SeparatorGeneral, {});
    EXPECT_EQ(v["cboBorderStyle"], "0");
    EXPECT_EQ(v["edtBorderWidth"], "0");
    EXPECT_EQ(v["edtBorderLeftOver"], "#FFFFFF");
    EXPECT_EQ(v["edtSepSize"], "1");
    EXPECT_EQ(v["edtSepColor"], "#000000");
    EXPECT_EQ(v["rdoSeperator"], "1");
}

TEST(PanelFill, TopNodeShowsTheTopLevelBarInTheGroupPages) {
    PanelTestTree t;
    std::string global = t.top()->text(colProperties);
    global = SetField(global, L::Spacing, "6");
    global = SetField(global, L::BorderTop, "4px Groove #102030");
    global = SetField(global, L::BgColor, "transparent");
    global = SetField(global, L::Layout, "h");
    t.tree.setText(t.top(), colProperties, global);
    // On the top node the group pages read the global record: 4px Groove #102030 splits into width
    // 4, style index 5 and the colour, transparent checks the background box, and h shows layout
    // 0.
    ControlValues v = FillPanels(t.tree, t.top(), PageId::GroupGeneral, {});
    EXPECT_EQ(v["edtSpacing"], "6");
    EXPECT_EQ(v["cboLayout"], "0");
    EXPECT_EQ(v["edtGroupBorderWidth"], "4");
    EXPECT_EQ(v["cboGroupBorder"], "5");
    EXPECT_EQ(v["edtGroupBorderTop"], "#102030");
    EXPECT_EQ(v["chkGroupBg"], "1");
    EXPECT_EQ(v["edtAlpha"], "100");
    EXPECT_EQ(v["cboEffectShow"], "0");
    EXPECT_EQ(v["edtSpeed"], "50");
    EXPECT_EQ(v.count("cboPopDir"), 0u);  // no counterpart on the top node
}

TEST(PanelFill, SubMenuGroupPagesAndOldShortRecords) {
    PanelTestTree t;
    MenuNode* owner = t.add(kItemTypeText);
    t.addSubMenu(owner);
    // Splitting, changing and rejoining edits several fields at once; popping the last field
    // leaves the record one field short, and that field is Alpha.
    Fields group = SplitRecord(owner->text(colGroupProperties));
    group[G::PopupDirection] = "4";
    group[G::ShadowType] = "0";
    group.pop_back();  // a 22-field record from an older version
    t.tree.setText(owner, colGroupProperties, JoinRecord(group));
    ControlValues v = FillPanels(t.tree, owner, PageId::GroupPopDir, {{"edtAlpha", "80"}});
    // Stored values become list indexes through the bindings, so popup direction 4 shows as index
    // 1 and shadow type 0 as index 1.
    EXPECT_EQ(v["cboPopDir"], "1");
    EXPECT_EQ(v["cboShadowType"], "1");
    EXPECT_EQ(v["edtAlpha"], "80");  // the missing Alpha leaves the edit alone
    EXPECT_EQ(v["edtArrowWidth"], "0");
}

TEST(PanelFill, TooShortRecordsAreRefusedUntilCompleted) {
    PanelTestTree t;
    MenuNode* item = t.add(kItemTypeText);
    Fields fields = SplitRecord(item->text(colProperties));
    // 51 item fields and 29 global fields fall short of the counts, so the fill throws instead of
    // reading past the end.
    fields.resize(51);
    t.tree.setText(item, colProperties, JoinRecord(fields));
    Fields global = SplitRecord(t.top()->text(colProperties));
    global.resize(29);
    t.tree.setText(t.top(), colProperties, JoinRecord(global));
    EXPECT_THROW(FillPanels(t.tree, item, PageId::General, {}), RecordIndexError);

    // Completion returns how many records it padded (here the item record and the global record),
    // and a second run pads none.
    EXPECT_EQ(CompleteShortRecords(t.tree), 2u);
    EXPECT_EQ(SplitRecord(item->text(colProperties)).size(), kItemFieldCount);
    EXPECT_EQ(SplitRecord(t.top()->text(colProperties)).size(), kGlobalFieldCount);
    ControlValues v = FillPanels(t.tree, item, PageId::General, {});
    EXPECT_EQ(v["rdoText"], "1");
    EXPECT_EQ(v["edtIconBorderWidth"], "");
    EXPECT_EQ(CompleteShortRecords(t.tree), 0u);  // complete records are left alone
}

}  // namespace
}  // namespace qv
