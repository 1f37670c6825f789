#pragma once
// Which of the tree commands are available, as pure functions of the
// tree, the focused or selected nodes and whether the copy buffer holds anything.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/menu_tree.h"

namespace qv {

enum class TreeCommand : std::uint8_t {
    AddItem,
    AddSubItem,
    AddSeparator,
    Delete,
    MoveUp,
    MoveDown,
    Copy,
    Cut,
    Paste,        // as the last children of the focused item
    PasteAfter,   // as siblings right after the focused item
    Duplicate     // a copy of the focused item (with its sub-menu) right after it
};
inline constexpr TreeCommand kAllTreeCommands[] = {
    TreeCommand::AddItem, TreeCommand::AddSubItem, TreeCommand::AddSeparator,
    TreeCommand::Delete,  TreeCommand::MoveUp,     TreeCommand::MoveDown,
    TreeCommand::Copy,    TreeCommand::Cut,        TreeCommand::Paste,
    TreeCommand::PasteAfter, TreeCommand::Duplicate};

// Caption of the toolbar button and context-menu entry ("Add Sub Item").
const char* TreeCommandName(TreeCommand command);

class TreeCommandSet {
public:
    TreeCommandSet() = default;
    TreeCommandSet(std::initializer_list<TreeCommand> commands) {
        for (TreeCommand c : commands) set(c, true);
    }
    bool has(TreeCommand c) const { return bits_ & bit(c); }
    void set(TreeCommand c, bool on) { bits_ = on ? (bits_ | bit(c)) : (bits_ & ~bit(c)); }
    bool operator==(const TreeCommandSet& o) const { return bits_ == o.bits_; }
    bool operator!=(const TreeCommandSet& o) const { return bits_ != o.bits_; }
    // "Add Item, Delete" in the order of kAllTreeCommands; for messages and tests.
    std::string describe() const;

private:
    static std::uint16_t bit(TreeCommand c) { return std::uint16_t(1u << unsigned(c)); }
    std::uint16_t bits_ = 0;
};

// The commands for a focused node.
TreeCommandSet UpdateTreeCommands(const MenuNode* node, bool copyBufferEmpty);

// The commands after a selection change: one node as UpdateTreeCommands, several
// nodes only Delete; Delete never when the top node or every top-level item is selected.
TreeCommandSet SelectionCommands(const std::vector<MenuNode*>& selection, bool copyBufferEmpty);

}  // namespace qv
