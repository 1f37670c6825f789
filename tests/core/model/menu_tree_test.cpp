/*
 * Tests MenuTree, which holds nodes under a fixed top node with text cells per column, a focus, a
 * selection and observer notifications. It also tests TreeStructureCommands, which adds, moves,
 * deletes and clears nodes relative to the focused node. Further tests cover the walks by level
 * and by display order, and the identity helpers that number records and choose icons.
 * RecordingObserver turns each notification into a line so that order can be compared, and Fixture
 * adds captioned children through the structure column.
 */
#include "core/model/menu_tree.h"

#include <gtest/gtest.h>

#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/tree_structure_commands.h"

namespace qv {
namespace {

// Records every notification as a short line, so tests can check order.
class RecordingObserver : public TreeObserver {
public:
    std::vector<std::string> events;
    void nodeAboutToBeInserted(MenuNode* p, size_t row) override {
        events.push_back("about-insert " + name(p) + " " + std::to_string(row));
    }
    void nodeInserted(MenuNode* n) override { events.push_back("inserted " + std::to_string(n->row())); }
    void nodeAboutToBeRemoved(MenuNode* n) override { events.push_back("about-remove " + name(n)); }
    void nodeRemoved(MenuNode* p, size_t row) override {
        events.push_back("removed " + name(p) + " " + std::to_string(row));
    }
    void nodeAboutToBeMoved(MenuNode* n, MenuNode* p, size_t row) override {
        events.push_back("about-move " + name(n) + " " + name(p) + " " + std::to_string(row));
    }
    void nodeMoved(MenuNode* n) override { events.push_back("moved " + name(n)); }
    void cellChanged(MenuNode* n, int col) override {
        events.push_back("cell " + name(n) + " " + std::to_string(col));
    }
    void treeAboutToBeReset() override { events.push_back("about-reset"); }
    void treeReset() override { events.push_back("reset"); }
    // Nodes are named by their structure column text, and a null node prints as null.
    static std::string name(MenuNode* n) { return n ? n->text(colStructure) : "null"; }
};

// Builds top-level items from captions; "B>B1,B2" gives B two sub-items.
struct Fixture {
    MenuTree tree;
    TreeStructureCommands structure{tree};
    // The node is created first and captioned after, so observers see an insert followed by a cell
    // change.
    MenuNode* add(MenuNode* parent, const std::string& caption) {
        MenuNode* n = tree.appendChild(parent);
        tree.setText(n, colStructure, caption);
        return n;
    }
    MenuNode* top() { return tree.top(); }
    std::string captions(MenuNode* parent) {
        std::string s;
        for (MenuNode* c : parent->children()) s += (s.empty() ? "" : ",") + c->text(colStructure);
        return s;
    }
};

TEST(MenuTree, CreatedWithTopNodeAndCellsHoldNoValueUntilWritten) {
    Fixture f;
    ASSERT_NE(f.top(), nullptr);
    EXPECT_EQ(f.tree.count(), 1u);
    EXPECT_EQ(f.top()->text(colStructure), "<Top Level Menu>");
    EXPECT_EQ(f.top()->level(), 0);
    MenuNode* a = f.add(f.top(), "A");
    EXPECT_FALSE(a->hasValue(colGroupProperties));
    EXPECT_EQ(a->text(colGroupProperties), "");
    f.tree.setText(a, colGroupProperties, "");
    EXPECT_TRUE(a->hasValue(colGroupProperties));  // empty text differs from no value
    f.tree.clearCell(a, colGroupProperties);
    EXPECT_FALSE(a->hasValue(colGroupProperties));
}

TEST(MenuTree, AllNodesKeepCreationOrderAndCloseGapsOnRemove) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* b = f.add(f.top(), "B");
    MenuNode* b1 = f.add(b, "B1");
    MenuNode* c = f.tree.insertChild(f.top(), 0);  // created last, shown first
    f.tree.setText(c, colStructure, "C");
    EXPECT_EQ(f.captions(f.top()), "C,A,B");
    // allNodes keeps creation order, so C, made last but inserted first, comes last.
    EXPECT_EQ(f.tree.allNodes(), (std::vector<MenuNode*>{f.top(), a, b, b1, c}));
    f.tree.remove(b);
    // Removing B also drops its child B1.
    EXPECT_EQ(f.tree.allNodes(), (std::vector<MenuNode*>{f.top(), a, c}));
    f.tree.remove(f.top());  // refused
    // The top node survives, leaving top, A and C.
    EXPECT_EQ(f.tree.count(), 3u);
}

TEST(MenuTree, RemovingFocusedNodeMovesFocusAndKeepsASelection) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* b = f.add(f.top(), "B");
    MenuNode* b1 = f.add(b, "B1");
    f.tree.focusOnly(b1);
    f.tree.remove(b);
    EXPECT_EQ(f.tree.focused(), a);  // no next sibling: the previous one
    EXPECT_EQ(f.tree.selection(), (std::vector<MenuNode*>{a}));
    f.tree.focusOnly(a);
    f.tree.remove(a);
    // With no sibling left, focus falls back to the parent.
    EXPECT_EQ(f.tree.focused(), f.top());
}

TEST(MenuTree, ChangesAreAnnouncedBeforeAndAfter) {
    Fixture f;
    RecordingObserver obs;
    f.tree.addObserver(&obs);
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* b = f.add(f.top(), "B");
    f.tree.move(b, f.top(), 0);
    f.tree.remove(a);
    f.tree.clearAll();
    // Each change is announced before and after it happens. A caption write follows its insert as
    // a cell event in column 0, and clearAll sends only the reset pair.
    std::vector<std::string> want = {"about-insert <Top Level Menu> 0", "inserted 0",  "cell A 0",
                                     "about-insert <Top Level Menu> 1", "inserted 1",  "cell B 0",
                                     "about-move B <Top Level Menu> 0", "moved B",     "about-remove A",
                                     "removed <Top Level Menu> 1",      "about-reset", "reset"};
    EXPECT_EQ(obs.events, want);
    f.tree.removeObserver(&obs);
}

TEST(MenuTree, MoveIntoOwnSubtreeOrOntoSamePlaceDoesNothing) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* a1 = f.add(a, "A1");
    RecordingObserver obs;
    f.tree.addObserver(&obs);
    // Moving into a descendant or onto itself is refused. So is a move that leaves A where it is,
    // whether the index is 0 or 1 for a single child.
    EXPECT_FALSE(f.tree.move(a, a1, 0));
    EXPECT_FALSE(f.tree.move(a, a, 0));
    EXPECT_FALSE(f.tree.move(a, f.top(), 0));
    EXPECT_FALSE(f.tree.move(a, f.top(), 1));
    // Refused moves send no notifications at all.
    EXPECT_TRUE(obs.events.empty());
    f.tree.removeObserver(&obs);
}

TEST(TreeStructure, AddItemPlacesNewNodeByFocus) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* b = f.add(f.top(), "B");
    MenuNode* b1 = f.add(b, "B1");
    f.add(f.top(), "C");
    std::vector<MenuNode*> added;
    f.structure.onItemAdded = [&](MenuNode* n) { added.push_back(n); };

    f.tree.focusOnly(f.top());
    // With top focused, the new item is appended at the top level.
    f.structure.addItem();
    EXPECT_EQ(f.captions(f.top()), "A,B,C,New Menu Item");
    f.tree.focusOnly(b1);
    // With a sub-item focused, the new item goes right after it among its siblings.
    f.structure.addItem();
    EXPECT_EQ(f.captions(b), "B1,New Menu Item");
    f.tree.focusOnly(a);
    f.structure.addItem();
    // With a top-level item focused, the new item is placed directly after it.
    EXPECT_EQ(f.captions(f.top()), "A,New Menu Item,B,C,New Menu Item");
    EXPECT_EQ(added.size(), 3u);
    EXPECT_EQ(f.tree.focused(), added.back());
    // Each added node becomes the focus and the only selected node.
    EXPECT_EQ(f.tree.selection(), (std::vector<MenuNode*>{added.back()}));
}

TEST(TreeStructure, AddSubItemAppendsExpandsAndFocuses) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* seen = nullptr;
    f.structure.onSubItemAdded = [&](MenuNode* n) { seen = n; };
    f.structure.addSubItem();  // nothing focused
    EXPECT_EQ(seen, nullptr);
    f.tree.focusOnly(a);
    f.structure.addSubItem();
    ASSERT_EQ(a->childCount(), 1u);
    EXPECT_EQ(seen, a->firstChild());
    // The parent is expanded so the new child is visible.
    EXPECT_TRUE(a->expanded());
    EXPECT_EQ(f.tree.focused(), a->firstChild());
}

TEST(TreeStructure, Moves) {
    struct Case {
        const char* op;
        size_t focus;
        const char* want;
    };
    // focus is the index of the moved child among A to D. Moving the first up, the last down or
    // the first to the front changes nothing, and moving index 0 down swaps it with B.
    const Case cases[] = {
        {"up", 0, "A,B,C,D"},   {"up", 2, "A,C,B,D"},   {"down", 2, "A,B,D,C"},  {"down", 3, "A,B,C,D"},
        {"down", 0, "B,A,C,D"}, {"last", 1, "A,C,D,B"}, {"first", 2, "C,A,B,D"}, {"first", 0, "A,B,C,D"},
    };
    for (const Case& c : cases) {
        Fixture f;
        for (const char* cap : {"A", "B", "C", "D"}) f.add(f.top(), cap);
        MenuNode* moved = f.top()->children()[c.focus];
        f.add(moved, "sub");
        f.tree.focusOnly(moved);
        std::string op = c.op;
        if (op == "up") f.structure.moveUp();
        if (op == "down") f.structure.moveDown();
        if (op == "last") f.structure.moveToLast();
        if (op == "first") f.structure.moveToFirst();
        EXPECT_EQ(f.captions(f.top()), c.want) << op << " " << c.focus;
        EXPECT_EQ(f.captions(moved), "sub");  // the subtree travels along
    }
}

TEST(TreeStructure, MoveUpOnFirstChildOfSubMenuChangesNothing) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* a1 = f.add(a, "A1");
    f.add(a, "A2");
    f.tree.focusOnly(a1);
    f.structure.moveUp();
    // Moving up does not leave the sub-menu, and moves on the top node do nothing.
    EXPECT_EQ(f.captions(a), "A1,A2");
    f.tree.focusOnly(f.top());
    f.structure.moveDown();
    f.structure.moveToLast();
    EXPECT_EQ(f.captions(f.top()), "A");
}

TEST(TreeStructure, DeleteItemRemovesSelectionButNeverTop) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* b = f.add(f.top(), "B");
    MenuNode* b1 = f.add(b, "B1");
    f.add(f.top(), "C");
    f.tree.setFocused(b);
    // The selection holds top, B1 and its parent B. Top is skipped, and B1 goes with B without
    // error.
    f.tree.setSelection({f.top(), b1, a, b});
    f.structure.deleteItem();
    EXPECT_EQ(f.captions(f.top()), "C");
    // Only top and C remain.
    EXPECT_EQ(f.tree.count(), 2u);
}

TEST(TreeStructure, ClearLeavesOnlyTopNodeWithoutRecord) {
    Fixture f;
    f.tree.setText(f.top(), colProperties, DefaultGlobalRecord());
    MenuNode* a = f.add(f.top(), "A");
    f.add(a, "A1");
    f.structure.clear();
    ASSERT_EQ(f.tree.count(), 1u);
    EXPECT_EQ(f.tree.allNodes()[0], f.top());
    EXPECT_EQ(f.top()->text(colStructure), "<Top Level Menu>");
    // clear removes the top node's record too, not only its children.
    EXPECT_FALSE(f.top()->hasValue(colProperties));
}

TEST(Walks, SameLevelListFollowsCreationOrder) {
    Fixture f;
    MenuNode* a = f.add(f.top(), "A");
    MenuNode* a1 = f.add(a, "A1");
    MenuNode* b = f.add(f.top(), "B");
    MenuNode* b1 = f.add(b, "B1");
    // B1 moves under A, in front of A1.
    f.tree.move(b1, a, 0);
    // SameLevelNodes lists nodes at the same depth in creation order, so A1 comes before B1 even
    // though B1 is shown first.
    EXPECT_EQ(SameLevelNodes(f.tree, a1), (std::vector<MenuNode*>{a1, b1}));
    EXPECT_EQ(SameLevelNodes(f.tree, b), (std::vector<MenuNode*>{a, b}));
    std::string order;
    ForEachInDisplayOrder(f.top(), [&](MenuNode* n) { order += n->text(colStructure).substr(0, 2) + " "; });
    // Display order is depth first, with each parent before its children in sibling order.
    EXPECT_EQ(order, "<T A B1 A1 B ");
}

TEST(Identity, RecomputeIdCounterTakesHighestNumber) {
    Fixture f;
    f.tree.setText(f.top(), colProperties, "0,kxe999,");  // the top node is not counted
    struct Node {
        const char* item;
        const char* group;  // nullptr: no value
    };
    // The counter is the highest id number across the item and group records of nodes below top.
    // kxe40 beats kxe7, abc9 and kxe3, and ids without digits give 0.
    const Node nodes[] = {{"2,kxe3,", nullptr},
                          {"2,kxe40,", "1,kxe7,"},
                          {"2,abc9,", nullptr},
                          {"2,kxe,", nullptr},
                          {"2,kxeq,", "1,"}};
    for (const Node& n : nodes) {
        MenuNode* node = f.add(f.top(), "x");
        f.tree.setText(node, colProperties, n.item);
        if (n.group) f.tree.setText(node, colGroupProperties, n.group);
    }
    f.add(f.top(), "no record");
    IdCounter counter = RecomputeIdCounter(f.tree);
    EXPECT_EQ(counter, 40);
    // NewId writes kxe followed by the counter plus one.
    EXPECT_EQ(NewId(counter), "kxe41");
}

TEST(Identity, IdNumbers) {
    // The number is taken from trailing digits. No digits, a letter at the end or a value too
    // large to represent give 0.
    EXPECT_EQ(IdNumber("abc9"), 9);
    EXPECT_EQ(IdNumber("kxe"), 0);
    EXPECT_EQ(IdNumber("kxeA"), 0);
    EXPECT_EQ(IdNumber("kxe12"), 12);
    EXPECT_EQ(IdNumber("kxe99999999999999999999999"), 0);  // not a representable number
}

TEST(Identity, FieldOrEmptyAgreesWithSplitRecord) {
    // FieldOrEmpty must agree with SplitRecord at every position, including past the last field,
    // empty fields and line breaks inside a record.
    for (const char* record : {"a,b,c,", "a,b,c", "a,,c,", "a\r\nb,c", "a\rb\n\nc", "", ",", "x"}) {
        Fields f = SplitRecord(record);
        for (size_t pos = 0; pos < 5; ++pos)
            EXPECT_EQ(FieldOrEmpty(record, pos), pos < f.size() ? f[pos] : "") << record << " " << pos;
    }
}

TEST(Identity, IconsByItemType) {
    EXPECT_EQ(ItemIcon("0", false), 1);
    EXPECT_EQ(ItemIcon("3", false), 2);
    EXPECT_EQ(ItemIcon("1", false), 3);
    EXPECT_EQ(ItemIcon("2", false), 4);
    EXPECT_EQ(ItemIcon("0", true), 7);
    EXPECT_EQ(ItemIcon("1", true), 9);
    // Unknown item types give -1. For types 0 and 1, true gives an icon 6 higher.
    EXPECT_EQ(ItemIcon("9", false), -1);
}

}  // namespace
}  // namespace qv
