/*
 * Applies structure edits to a menu tree relative to the node that has focus.
 * TreeStructureCommands keeps a non-owning pointer to the MenuTree and asks it for focus and
 * selection on every call. Apart from the two callbacks it holds no state. focusedItem turns focus
 * on the top node into nullptr, so deleteItem and every move do nothing there, while addSubItem
 * reads the raw focus and can add under the top node. New nodes get the default caption, are
 * passed to their callback and then receive sole focus.
 */
#include "core/model/tree_structure_commands.h"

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
        // Climbs until a listed ancestor is found. The top node is skipped as a cover, so its
        // direct children are kept even when it is selected. For example, {A, child of A, C}
        // yields {A, C}, and no node is removed twice.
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

TreeStructureCommands::TreeStructureCommands(MenuTree& tree) : tree_(&tree) {
    if (tree.empty()) tree.createTop(kTopNodeCaption);
}

MenuNode* TreeStructureCommands::focusedItem() const {
    MenuNode* f = tree_->focused();
    return (f && !f->isTop()) ? f : nullptr;
}

void TreeStructureCommands::addItem() {
    MenuTree& tree = *tree_;
    if (tree.empty()) tree.createTop(kTopNodeCaption);
    MenuNode* node;
    // A focused item gets its new sibling at row + 1 under the same parent. Without one, the node
    // is appended under the top node.
    if (MenuNode* f = focusedItem())
        node = tree.insertChild(f->parent(), f->row() + 1);
    else
        node = tree.appendChild(tree.top());
    tree.setText(node, colStructure, kNewItemCaption);
    if (onItemAdded) onItemAdded(node);
    tree.focusOnly(node);
}

void TreeStructureCommands::deleteItem() {
    MenuTree& tree = *tree_;
    // The selection is ignored unless a non-top node has focus.
    if (!focusedItem() || tree.empty()) return;
    for (MenuNode* n : OutermostNodes(tree.selection())) tree.remove(n);
}

void TreeStructureCommands::addSubItem() {
    MenuTree& tree = *tree_;
    MenuNode* f = tree.focused();
    if (!f) return;
    MenuNode* node = tree.appendChild(f);
    tree.setText(node, colStructure, kNewItemCaption);
    // The callback sees the node before the parent is expanded and focus moves.
    if (onSubItemAdded) onSubItemAdded(node);
    tree.setExpanded(f, true);
    tree.focusOnly(f->lastChild());
}

void TreeStructureCommands::moveUp() {
    MenuNode* f = focusedItem();
    if (!f || !f->prevSibling()) return;
    tree_->move(f, f->parent(), f->row() - 1);
}

void TreeStructureCommands::moveDown() {
    MenuNode* f = focusedItem();
    if (!f) return;
    MenuNode* next = f->nextSibling();
    if (!next) return;
    // The target is the row of the sibling after next. When next is last, moveToLast is used
    // instead.
    if (MenuNode* afterNext = next->nextSibling())
        tree_->move(f, f->parent(), afterNext->row());
    else
        moveToLast();
}

void TreeStructureCommands::moveToLast() {
    MenuNode* f = focusedItem();
    if (!f) return;
    // childCount is one past the last row, so f ends up after all of its siblings.
    tree_->move(f, f->parent(), f->parent()->childCount());
}

void TreeStructureCommands::moveToFirst() {
    MenuNode* f = focusedItem();
    if (!f) return;
    tree_->move(f, f->parent(), 0);
}

void TreeStructureCommands::clear() { ClearTree(*tree_); }

}  // namespace qv
