#pragma once
// The tree operations through which the main window adds, moves and clears
// nodes. Every operation acts on the focused node of the tree.
#include <functional>

#include "core/model/menu_tree.h"

namespace qv {

inline constexpr const char* kNewItemCaption = "New Menu Item";

using NodeCallback = std::function<void(MenuNode*)>;

class TTreeStructure {
public:
    virtual ~TTreeStructure() = default;
    // Slot order: AddItem, DeleteItem, AddSubItem, MoveUp, MoveDown,
    // MoveToLast, MoveToFirst, Clear.
    virtual void AddItem() = 0;
    virtual void DeleteItem() = 0;
    virtual void AddSubItem() = 0;
    virtual void MoveUp() = 0;
    virtual void MoveDown() = 0;
    virtual void MoveToLast() = 0;
    virtual void MoveToFirst() = 0;
    virtual void Clear() = 0;

    NodeCallback OnItemAdded;     // may be unset
    NodeCallback OnSubItemAdded;  // set before AddSubItem is used
};

class TTreeListStructure : public TTreeStructure {
public:
    // Stores the tree (not owned); gives an empty tree its top node.
    explicit TTreeListStructure(MenuTree& tree);

    void AddItem() override;
    void DeleteItem() override;
    void AddSubItem() override;
    void MoveUp() override;
    void MoveDown() override;
    void MoveToLast() override;
    void MoveToFirst() override;
    void Clear() override;

    MenuTree* TreeList;

private:
    MenuNode* focusedItem() const;
};

// The nodes to delete for a selection: each without the top node and
// without nodes whose ancestor is listed too, so none is removed twice.
std::vector<MenuNode*> OutermostNodes(const std::vector<MenuNode*>& nodes);

// Deletes every node and recreates the top node "<Top Level Menu>" without a record.
void ClearTree(MenuTree& tree);

}  // namespace qv
