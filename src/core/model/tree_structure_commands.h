#pragma once
// The tree operations through which the main window adds, moves and clears
// nodes. Every operation acts on the focused node of the tree.
#include <functional>

#include "core/model/menu_tree.h"

namespace qv {

inline constexpr const char* kNewItemCaption = "New Menu Item";

using NodeCallback = std::function<void(MenuNode*)>;

class TreeStructureCommands {
public:
    // Stores the tree (not owned); gives an empty tree its top node.
    explicit TreeStructureCommands(MenuTree& tree);

    void addItem();
    void deleteItem();
    void addSubItem();
    void moveUp();
    void moveDown();
    void moveToLast();
    void moveToFirst();
    void clear();

    NodeCallback onItemAdded;     // may be unset
    NodeCallback onSubItemAdded;  // set before addSubItem is used

private:
    MenuTree* tree_;
    MenuNode* focusedItem() const;
};

// The nodes to delete for a selection: each without the top node and
// without nodes whose ancestor is listed too, so none is removed twice.
std::vector<MenuNode*> OutermostNodes(const std::vector<MenuNode*>& nodes);

// Deletes every node and recreates the top node "<Top Level Menu>" without a record.
void ClearTree(MenuTree& tree);

}  // namespace qv
