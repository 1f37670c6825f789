#pragma once
// A small menu for the settings panel tests: the top node and items built
// from the default records.
#include <string>

#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv::testing {

struct PanelTestTree {
    MenuTree tree;
    IdCounter ids = 0;

    PanelTestTree() { tree.setText(tree.createTop(kTopNodeCaption), colProperties, DefaultGlobalRecord()); }

    MenuNode* top() const { return tree.top(); }

    // An item of the given type under parent (the top node when null).
    MenuNode* add(const std::string& type, const std::string& caption = "Item", MenuNode* parent = nullptr) {
        MenuNode* node = tree.appendChild(parent ? parent : tree.top());
        tree.setText(node, colStructure, type == kItemTypeSeparator ? kSeparatorCaption : caption);
        tree.setText(node, colProperties, DefaultItemRecord(type, caption, ids));
        return node;
    }
    // Gives node a sub-menu: a group record and one child item.
    MenuNode* addSubMenu(MenuNode* node) {
        tree.setText(node, colGroupProperties, DefaultGroupRecord(ids));
        return add(kItemTypeText, "Child", node);
    }
    std::string item(const MenuNode* node, size_t position) const {
        return GetField(node->text(colProperties), position);
    }
    std::string group(const MenuNode* node, size_t position) const {
        return GetField(node->text(colGroupProperties), position);
    }
    std::string global(size_t position) const { return GetField(top()->text(colProperties), position); }
};

}  // namespace qv::testing
