/*
 * Copies one part of an item's look between its mouse-out and mouse-over fields, node by node.
 * StateFieldPairs turns the part into (out, over) field index pairs. CopyStateFields then rewrites
 * each eligible node's item record through MenuTree::setText.
 */
#include "core/panels/state_copy.h"

#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv {

std::vector<std::pair<size_t, size_t>> StateFieldPairs(StatePart part) {
    using namespace ItemField;
    switch (part) {
        case StatePart::Image: return {{Image, ImageOver}};
        case StatePart::Icon: return {{Icon, IconOver}};
        case StatePart::Arrow: return {{Arrow, ArrowOver}};
        case StatePart::Background:
            return {{BgColor, BgColorOver}, {BgImage, BgImageOver}, {TileV, TileVOver}, {TileH, TileHOver}};
        case StatePart::Border:
            return {{BorderLeft, BorderLeftOver},
                    {BorderRight, BorderRightOver},
                    {BorderTop, BorderTopOver},
                    {BorderBottom, BorderBottomOver}};
        case StatePart::Font:
            return {{FontFace, FontFaceOver},   {FontSize, FontSizeOver},   {FontStyle, FontStyleOver},
                    {FontColor, FontColorOver}, {FontWeight, FontWeightOver}, {TextDecoration, TextDecorationOver}};
    }
    // Reached only for a value outside the enum's cases; no pairs means copying changes nothing.
    return {};
}

bool CopyStateFields(MenuTree& tree, const std::vector<MenuNode*>& nodes, StatePart part, bool toOver) {
    const std::vector<std::pair<size_t, size_t>> pairs = StateFieldPairs(part);
    bool changed = false;
    for (MenuNode* node : nodes) {
        if (!node || node->isTop() || !node->hasValue(colProperties)) continue;
        Fields f = SplitRecord(node->text(colProperties));
        if (f.empty() || f[0] != kItemRecordType) continue;
        // A short record is padded with empty fields so that every index in the pairs is in range;
        // padding alone does not count as a change.
        if (f.size() < kItemFieldCount) f.resize(kItemFieldCount);
        bool nodeChanged = false;
        for (const auto& [out, over] : pairs) {
            // With toOver, the pair (FontSize, FontSizeOver) copies FontSize into FontSizeOver;
            // without it, the over value goes back into FontSize.
            const size_t from = toOver ? out : over, to = toOver ? over : out;
            if (f[to] == f[from]) continue;
            f[to] = f[from];
            nodeChanged = true;
        }
        // Only records whose fields actually differed are joined and written back, so nodes
        // already alike cause no setText call.
        if (!nodeChanged) continue;
        tree.setText(node, colProperties, JoinRecord(f));
        changed = true;
    }
    return changed;
}

}  // namespace qv
