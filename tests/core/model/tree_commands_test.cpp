/*
 * Checks which tree commands are enabled, comparing the describe() text of the returned set, which
 * lists commands in a fixed order. UpdateTreeCommands covers a single focused node and whether the
 * copy buffer is empty. SelectionCommands covers a selection that may hold several nodes. The Menu
 * fixture builds the nodes and sets only their captions in colStructure.
 */
#include "core/model/tree_commands.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Top node with items A, S (separator) and B; B holds B1 and B2.
struct Menu {
    MenuTree tree;
    MenuNode *top, *a, *s, *b, *b1, *b2;
    Menu() {
        top = tree.createTop("<Top Level Menu>");
        a = add(top, "A");
        s = add(top, "----------");
        b = add(top, "B");
        b1 = add(b, "B1");
        b2 = add(b, "B2");
    }
    // Appends the node and sets its caption only; no record is written to colProperties.
    MenuNode* add(MenuNode* parent, const char* caption) {
        MenuNode* n = tree.appendChild(parent);
        tree.setText(n, colStructure, caption);
        return n;
    }
};

TEST(TreeCommands, FocusedNodeTable) {
    Menu m;
    struct Case {
        MenuNode* node;
        bool bufferEmpty;
        const char* want;
    };
    // Paste commands appear only when the buffer is not empty. The first sibling lacks Move Up and
    // the last lacks Move Down, and the top node offers only Add Sub Item and, with a filled
    // buffer, Paste as Child.
    const Case cases[] = {
        {m.top, false, "Add Sub Item, Paste as Child"},
        {m.top, true, "Add Sub Item"},
        {m.a, true, "Add Item, Add Sub Item, Add Separator, Delete, Move Down, Copy, Cut, Duplicate"},
        {m.a, false,
         "Add Item, Add Sub Item, Add Separator, Delete, Move Down, Copy, Cut, Paste as Child, Paste, Duplicate"},
        // A separator takes no children, but a paste after it.
        {m.s, false, "Add Item, Add Separator, Delete, Move Up, Move Down, Copy, Cut, Paste, Duplicate"},
        {m.b, false,
         "Add Item, Add Sub Item, Add Separator, Delete, Move Up, Copy, Cut, Paste as Child, Paste, Duplicate"},
        {m.b1, true, "Add Item, Add Sub Item, Add Separator, Delete, Move Down, Copy, Cut, Duplicate"},
        {m.b2, true, "Add Item, Add Sub Item, Add Separator, Delete, Move Up, Copy, Cut, Duplicate"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateTreeCommands(c.node, c.bufferEmpty).describe(), c.want) << c.node->text(colStructure);
    // With no focused node, no command is enabled.
    EXPECT_EQ(UpdateTreeCommands(nullptr, false).describe(), "");
}

TEST(TreeCommands, OnlyTopLevelItemCannotBeDeletedOrCut) {
    MenuTree tree;
    MenuNode* top = tree.createTop("<Top Level Menu>");
    MenuNode* only = tree.appendChild(top);
    MenuNode* sub = tree.appendChild(only);
    // As the only top-level item it cannot be deleted, cut or moved; its child, a non-top-level
    // node, can still be deleted.
    EXPECT_EQ(UpdateTreeCommands(only, false).describe(),
              "Add Item, Add Sub Item, Add Separator, Copy, Paste as Child, Paste, Duplicate");
    EXPECT_TRUE(UpdateTreeCommands(sub, false).has(TreeCommand::Delete));
}

TEST(TreeCommands, SelectionTable) {
    Menu m;
    struct Case {
        std::vector<MenuNode*> selection;
        const char* want;
    };
    // Several nodes allow only Delete, and nothing at all when the top node or every top-level
    // item is selected. A single node gets the same set as when it is focused.
    const Case cases[] = {
        {{m.b1, m.b2}, "Delete"},
        {{m.a, m.b1}, "Delete"},
        {{m.a, m.s, m.b}, ""},  // every top-level item
        {{m.top, m.a}, ""},     // the top node
        {{m.top}, "Add Sub Item"},
        {{m.b1}, "Add Item, Add Sub Item, Add Separator, Delete, Move Down, Copy, Cut, Duplicate"},
        {{}, ""},
    };
    // The second argument is true here, so the single-node case shows no paste commands.
    for (const Case& c : cases) EXPECT_EQ(SelectionCommands(c.selection, true).describe(), c.want);
}

}  // namespace
}  // namespace qv
