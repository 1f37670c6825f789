// Moving nodes to another place of the tree by drag and drop.
#include <algorithm>
#include <unordered_set>

#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/tree_editor.h"

namespace qv {

// The outermost of nodes, in display order.
static std::vector<MenuNode*> MovedInDisplayOrder(MenuTree& tree, const std::vector<MenuNode*>& nodes) {
    std::vector<MenuNode*> outermost = OutermostNodes(nodes);
    std::unordered_set<MenuNode*> wanted(outermost.begin(), outermost.end());
    std::vector<MenuNode*> ordered;
    ForEachInDisplayOrder(tree.top(), [&](MenuNode* n) {
        if (wanted.count(n)) ordered.push_back(n);
    });
    return ordered;
}

bool TreeEditor::canMoveNodes(const std::vector<MenuNode*>& nodes, const MenuNode* parent) const {
    if (nodes.empty() || !parent || parent->isSeparator()) return false;
    for (const MenuNode* n : nodes) {
        if (!n || n->isTop()) return false;
        for (const MenuNode* p = parent; p; p = p->parent())
            if (p == n) return false;  // onto itself or into its own subtree
    }
    return true;
}

bool TreeEditor::moveNodes(const std::vector<MenuNode*>& nodes, MenuNode* parent, size_t row) {
    // Checked and done in one step: a move that is refused changes nothing.
    if (!canMoveNodes(nodes, parent)) return false;
    if (onEndCaptionEdit) onEndCaptionEdit();
    const std::vector<MenuNode*> moving = MovedInDisplayOrder(tree_, nodes);
    std::unordered_set<MenuNode*> movingSet(moving.begin(), moving.end());
    // The nodes go before this child of parent; moved nodes are no anchor.
    MenuNode* anchor = row < parent->childCount() ? parent->children()[row] : nullptr;
    while (anchor && movingSet.count(anchor)) anchor = anchor->nextSibling();

    // An item without children that takes some opens a sub-menu, once they are in.
    const bool opensSubMenu = !parent->isTop() && !parent->hasChildren();
    std::vector<MenuNode*> oldParents;
    bool moved = false;
    for (MenuNode* n : moving) {
        MenuNode* from = n->parent();
        size_t to = anchor ? anchor->row() : parent->childCount();
        if (from == parent && (to == n->row() || to == n->row() + 1)) continue;  // already there
        if (!tree_.move(n, parent, to)) continue;
        moved = true;
        if (from != parent && std::find(oldParents.begin(), oldParents.end(), from) == oldParents.end())
            oldParents.push_back(from);
    }
    if (moved && opensSubMenu && parent->hasChildren()) {
        if (!parent->hasValue(colGroupProperties))
            tree_.setText(parent, colGroupProperties, DefaultGroupRecord(idCounter_));
        setArrow(parent, true);
        raiseIcon(parent, kSubMenuIconOffset);
    }
    for (MenuNode* p : oldParents) {
        if (p->isTop() || p->hasChildren()) continue;
        tree_.clearCell(p, colGroupProperties);
        setArrow(p, false);
        raiseIcon(p, -kSubMenuIconOffset);
    }
    if (moved) tree_.setExpanded(parent, true);
    const std::vector<MenuNode*>& selection = tree_.selection();
    setEnabled(selection.size() == 1 ? UpdateTreeCommands(tree_.focused(), copyBuffer_.empty())
                                     : SelectionCommands(selection, copyBuffer_.empty()));
    if (onPanelsUpdate) onPanelsUpdate();
    return moved;
}

}  // namespace qv
