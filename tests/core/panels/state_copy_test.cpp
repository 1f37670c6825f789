/*
 * Checks CopyStateFields, which copies one part's values between the mouse-out and hover fields
 * within each given node's own item record, and StateFieldPairs, which lists the field positions
 * of a part as pairs of mouse-out and hover. The boolean chooses the direction: true copies
 * mouse-out into hover, and false copies hover into mouse-out. The return value reports whether
 * any field changed.
 */
#include "core/panels/state_copy.h"

#include <gtest/gtest.h>

#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv {
namespace {

TEST(StateCopy, EachItemCopiesItsOwnValuesOfThePart) {
    MenuTree tree;
    tree.createTop(kTopNodeCaption);
    IdCounter ids = 0;
    // Each item gets its own background and top border, so a copy that crossed from one item to
    // another would show.
    auto add = [&](const char* bg, const char* border) {
        MenuNode* n = tree.appendChild(tree.top());
        std::string r = DefaultItemRecord(kItemTypeText, "x", ids);
        r = SetField(r, ItemField::BgColor, bg);
        r = SetField(r, ItemField::BorderTop, border);
        tree.setText(n, colProperties, r);
        return n;
    };
    MenuNode* a = add("#111111", "1px Solid #AAAAAA");
    MenuNode* b = add("#222222", "2px Dashed #BBBBBB");
    const std::string borderOverOfA = GetField(a->text(colProperties), ItemField::BorderTopOver);

    // Passing the top node along with the items does not stop the copy for the two items.
    EXPECT_TRUE(CopyStateFields(tree, {tree.top(), a, b}, StatePart::Background, true));
    EXPECT_EQ(GetField(a->text(colProperties), ItemField::BgColorOver), "#111111");
    EXPECT_EQ(GetField(b->text(colProperties), ItemField::BgColorOver), "#222222");
    // Other parts stay as they were.
    EXPECT_EQ(GetField(a->text(colProperties), ItemField::BorderTopOver), borderOverOfA);
    // Nothing left to copy: no change is reported.
    EXPECT_FALSE(CopyStateFields(tree, {a, b}, StatePart::Background, true));

    tree.setText(b, colProperties, SetField(b->text(colProperties), ItemField::BorderTopOver, "3px Solid #CCCCCC"));
    // Copying the other way takes b's new hover border into its mouse-out border, and gives a the
    // hover border it had from the start.
    EXPECT_TRUE(CopyStateFields(tree, {a, b}, StatePart::Border, false));
    EXPECT_EQ(GetField(b->text(colProperties), ItemField::BorderTop), "3px Solid #CCCCCC");
    EXPECT_EQ(GetField(a->text(colProperties), ItemField::BorderTop), borderOverOfA);
}

TEST(StateCopy, EveryPairIsAFieldAndItsHoverCounterpart) {
    // The hover field of each pair follows its mouse-out field in the record:
    // right after it, or (borders) four fields later.
    for (StatePart part : {StatePart::Image, StatePart::Icon, StatePart::Arrow, StatePart::Background,
                           StatePart::Border, StatePart::Font})
        for (const auto& [out, over] : StateFieldPairs(part))
            EXPECT_TRUE(over == out + 1 || (part == StatePart::Border && over == out + 4)) << out << " " << over;
}

}  // namespace
}  // namespace qv
