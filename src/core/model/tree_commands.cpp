/*
 * Computes which tree commands are available, as bit sets built from a node's position, its kind
 * and whether the copy buffer is empty. UpdateTreeCommands starts from every command except the
 * two paste commands, adds those when the buffer holds something, and then clears what the top
 * node, a separator, a first or last child or the last remaining item cannot take.
 * SelectionCommands reuses it for a single node and otherwise offers only Delete, withdrawing
 * Delete whenever the selection would empty the top level.
 */
#include "core/model/tree_commands.h"

#include <unordered_set>

namespace qv {

// "Paste" is captioned "Paste as Child", while PasteAfter takes the plain "Paste" caption.
const char* TreeCommandName(TreeCommand command) {
    switch (command) {
        case TreeCommand::AddItem:
            return "Add Item";
        case TreeCommand::AddSubItem:
            return "Add Sub Item";
        case TreeCommand::AddSeparator:
            return "Add Separator";
        case TreeCommand::Delete:
            return "Delete";
        case TreeCommand::MoveUp:
            return "Move Up";
        case TreeCommand::MoveDown:
            return "Move Down";
        case TreeCommand::Copy:
            return "Copy";
        case TreeCommand::Cut:
            return "Cut";
        case TreeCommand::Paste:
            return "Paste as Child";
        case TreeCommand::PasteAfter:
            return "Paste";
        case TreeCommand::Duplicate:
            return "Duplicate";
    }
    // Reached only for a value outside the enumerators, such as a cast number; it gives an empty
    // caption.
    return "";
}

std::string TreeCommandSet::describe() const {
    std::string out;
    // Walking kAllTreeCommands instead of the bits keeps a fixed order, so {Delete, AddItem} reads
    // "Add Item, Delete".
    for (TreeCommand c : kAllTreeCommands) {
        if (!has(c)) continue;
        if (!out.empty()) out += ", ";
        out += TreeCommandName(c);
    }
    return out;
}

// Climbs parent links up to the root; node must not be null.
static const MenuNode* TopOf(const MenuNode* node) {
    while (node->parent()) node = node->parent();
    return node;
}

TreeCommandSet UpdateTreeCommands(const MenuNode* node, bool copyBufferEmpty) {
    if (!node) return {};
    TreeCommandSet s = {TreeCommand::AddSubItem, TreeCommand::MoveUp,  TreeCommand::MoveDown,
                        TreeCommand::Delete,     TreeCommand::AddItem, TreeCommand::AddSeparator,
                        TreeCommand::Copy,       TreeCommand::Cut,     TreeCommand::Duplicate};
    s.set(TreeCommand::Paste, !copyBufferEmpty);
    s.set(TreeCommand::PasteAfter, !copyBufferEmpty);
    const MenuNode* top = TopOf(node);
    // The focused node is the top node's only child here, so deleting or cutting it would leave
    // the menu with no item.
    if (top->childCount() <= 1 && top->lastChild() == node) {
        s.set(TreeCommand::Delete, false);
        s.set(TreeCommand::Cut, false);
    }
    if (node->isSeparator()) {
        s.set(TreeCommand::AddSubItem, false);
        s.set(TreeCommand::Paste, false);
    }
    // The top node can only take children, so it keeps just AddSubItem, and Paste when the buffer
    // holds something.
    if (node->isTop()) {
        for (TreeCommand c :
             {TreeCommand::MoveUp, TreeCommand::MoveDown, TreeCommand::Delete, TreeCommand::AddItem,
              TreeCommand::AddSeparator, TreeCommand::Copy, TreeCommand::Cut, TreeCommand::PasteAfter,
              TreeCommand::Duplicate})
            s.set(c, false);
    } else {
        // A node here always has a parent; an only child is both first and last, so it loses both
        // moves.
        if (node->parent()->firstChild() == node) s.set(TreeCommand::MoveUp, false);
        if (node->parent()->lastChild() == node) s.set(TreeCommand::MoveDown, false);
    }
    return s;
}

TreeCommandSet SelectionCommands(const std::vector<MenuNode*>& selection, bool copyBufferEmpty) {
    if (selection.empty()) return {};
    // With several nodes selected, only Delete is offered, whatever the buffer holds.
    TreeCommandSet s = selection.size() == 1 ? UpdateTreeCommands(selection[0], copyBufferEmpty)
                                             : TreeCommandSet{TreeCommand::Delete};
    const std::unordered_set<const MenuNode*> selected(selection.begin(), selection.end());
    const MenuNode* top = TopOf(selection[0]);
    bool allTopLevelSelected = true;
    // If every direct child of the top node is selected, Delete would empty the menu. For example,
    // top children A and B with the selection {A, B, A's child} counts as all selected. A top node
    // with no children also counts.
    for (const MenuNode* c : top->children()) allTopLevelSelected = allTopLevelSelected && selected.count(c);
    if (selected.count(top) || allTopLevelSelected) s.set(TreeCommand::Delete, false);
    return s;
}

}  // namespace qv
