/*
 * Edits a menu tree through its focused node: it adds siblings and children, deletes the
 * selection, reorders a node among its siblings and clears the tree. TTreeListStructure keeps a
 * pointer to a MenuTree it does not own. It reads focus and selection from that tree on every
 * call. focusedItem hides the top node, so delete and the moves do nothing while the top node has
 * focus. Both add operations report the new node through their callback before giving it sole
 * focus.
 */
#include "core/model/tree_structure.h"

#include <algorithm>
#include <unordered_set>

#include "core/model/records.h"

namespace qv {

std::vector<MenuNode*> OutermostNodes(const std::vector<MenuNode*>& nodes) {
    // A node whose ancestor is in the list goes with that ancestor; the top
    // node is never among them.
    std::unordered_set<MenuNode*> listed(nodes.begin(), nodes.end());
    std::vector<MenuNode*> roots;
    for (MenuNode* n : nodes) {
        if (n->isTop()) continue;
        bool coveredByAncestor = false;
        // The walk stops at the first listed ancestor. A listed top node never covers anything, so
        // children of the top node stay in the result even when the top node is selected. For
        // example, {A, A's child B, C} gives {A, C}.
        for (MenuNode* p = n->parent(); p && !coveredByAncestor; p = p->parent())
            coveredByAncestor = !p->isTop() && listed.count(p);
        if (!coveredByAncestor) roots.push_back(n);
    }
    return roots;
}

void ClearTree(MenuTree& tree) {
    tree.clearAll();
    tree.createTop(kTopNodeCaption);
}

TTreeListStructure::TTreeListStructure(MenuTree& tree) : TreeList(&tree) {
    if (tree.empty()) tree.createTop(kTopNodeCaption);
}

MenuNode* TTreeListStructure::focusedItem() const {
    MenuNode* f = TreeList->focused();
    // Focus on the top node becomes nullptr, which the add, delete and move operations treat as no
    // focused item.
    return (f && !f->isTop()) ? f : nullptr;
}

void TTreeListStructure::AddItem() {
    MenuTree& tree = *TreeList;
    if (tree.empty()) tree.createTop(kTopNodeCaption);
    MenuNode* node;
    // With a focused item, the new node goes right after it among its siblings (row + 1).
    // Otherwise it becomes the last child of the top node.
    if (MenuNode* f = focusedItem())
        node = tree.insertChild(f->parent(), f->row() + 1);
    else
        node = tree.appendChild(tree.top());
    tree.setText(node, colStructure, kNewItemCaption);
    if (OnItemAdded) OnItemAdded(node);
    tree.focusOnly(node);
}

void TTreeListStructure::DeleteItem() {
    MenuTree& tree = *TreeList;
    // Nothing is deleted while the top node or no node has focus, even when the selection holds
    // other nodes.
    if (!focusedItem() || tree.empty()) return;
    for (MenuNode* n : OutermostNodes(tree.selection())) tree.remove(n);
}

void TTreeListStructure::AddSubItem() {
    MenuTree& tree = *TreeList;
    // This uses the raw focus rather than focusedItem, so the top node can receive sub-items.
    MenuNode* f = tree.focused();
    if (!f) return;
    MenuNode* node = tree.appendChild(f);
    tree.setText(node, colStructure, kNewItemCaption);
    if (OnSubItemAdded) OnSubItemAdded(node);
    tree.setExpanded(f, true);
    // The last child of f is the node appended above.
    tree.focusOnly(f->lastChild());
}

void TTreeListStructure::MoveUp() {
    MenuNode* f = focusedItem();
    if (!f || !f->prevSibling()) return;
    TreeList->move(f, f->parent(), f->row() - 1);
}

void TTreeListStructure::MoveDown() {
    MenuNode* f = focusedItem();
    if (!f) return;
    MenuNode* next = f->nextSibling();
    if (!next) return;
    // Passes the row of the sibling after next as the target. With nothing after next, MoveToLast
    // is used instead.
    if (MenuNode* afterNext = next->nextSibling())
        TreeList->move(f, f->parent(), afterNext->row());
    else
        MoveToLast();
}

void TTreeListStructure::MoveToLast() {
    MenuNode* f = focusedItem();
    if (!f) return;
    // The target row is the parent's child count, one past its last row.
    TreeList->move(f, f->parent(), f->parent()->childCount());
}

void TTreeListStructure::MoveToFirst() {
    MenuNode* f = focusedItem();
    if (!f) return;
    TreeList->move(f, f->parent(), 0);
}

void TTreeListStructure::Clear() { ClearTree(*TreeList); }

}  // namespace qv
