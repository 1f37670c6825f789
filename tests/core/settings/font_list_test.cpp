/*
 * Covers the stored font list and the two editors. LoadFontList and SaveFontList keep the stacks
 * as CRLF-ended lines under "FontList". FontListEdit edits the list of stacks, and FontStackEdit
 * edits the comma-separated faces of one stack. Both track a selected row, where -1 means none.
 * Their moves return false where the window would beep. cancel() restores what setList or setStack
 * was given.
 */
#include "core/settings/font_list.h"

#include <gtest/gtest.h>

#include "core/panels/face_list.h"

namespace qv {
namespace {

using Stacks = std::vector<std::string>;

TEST(FontListTest, FirstUseWritesTheSixBuiltInStacks) {
    MemorySettingsStore store;
    Stacks stacks = LoadFontList(store);
    EXPECT_EQ(stacks, DefaultFontStacks());
    ASSERT_EQ(stacks.size(), 6u);
    // 28 characters are the first stack "Arial,Helvetica,sans-serif" (26) plus its CRLF.
    EXPECT_EQ(store.value("FontList").substr(0, 28), "Arial,Helvetica,sans-serif\r\n");
    EXPECT_EQ(FaceDropDownEntries(stacks).back(), "Edit Font List...");
}

TEST(FontListTest, StoredStacksKeepTheirBlanksAndOrder) {
    MemorySettingsStore store;
    // Both LF and CRLF end a stored line, and the blank inside a stack is kept. Split into faces,
    // " sans-serif" keeps its leading blank.
    store.setValue("FontList", "Tahoma, sans-serif\nArial\r\n");
    EXPECT_EQ(LoadFontList(store), (Stacks{"Tahoma, sans-serif", "Arial"}));
    FontStackEdit edit;
    edit.setStack("Tahoma, sans-serif");
    EXPECT_EQ(edit.chosen(), (Stacks{"Tahoma", " sans-serif"}));
}

TEST(FontListTest, SavingDropsTheSeparatorAndCommandEntries) {
    MemorySettingsStore store;
    // The separator and the "Edit Font List..." command are drop-down entries, not stacks, so they
    // are never stored.
    SaveFontList(store, {"A,serif", kFaceSeparatorEntry, "B,mono", kEditFontListEntry});
    EXPECT_EQ(store.value("FontList"), "A,serif\r\nB,mono\r\n");
}

// The selection follows a moved item: moving B up from row 1 leaves row 0 selected.
TEST(FontListTest, ListWindowRules) {
    FontListEdit list;
    list.setList({"A", "B", "C"});
    EXPECT_EQ(list.selected(), 0);
    EXPECT_FALSE(list.up());  // first: beep
    list.select(1);
    EXPECT_TRUE(list.up());
    EXPECT_EQ(list.list(), (Stacks{"B", "A", "C"}));
    EXPECT_EQ(list.selected(), 0);
    list.select(2);
    EXPECT_FALSE(list.down());  // last: beep

    // beginAdd does not move the selection. finishAdd ignores an empty stack and otherwise appends
    // and selects the new row, here row 3.
    list.beginAdd();
    EXPECT_EQ(list.selected(), 0);
    list.finishAdd("");  // an empty stack is not added
    EXPECT_EQ(list.list().size(), 3u);
    list.finishAdd("D,serif");
    EXPECT_EQ(list.selected(), 3);

    // Editing and deleting need a selected row and return false with -1.
    std::string stack;
    list.select(-1);
    EXPECT_FALSE(list.beginEdit(stack));
    EXPECT_FALSE(list.remove());
    list.select(1);
    ASSERT_TRUE(list.beginEdit(stack));
    EXPECT_EQ(stack, "A");
    list.finishEdit("A,sans-serif");
    EXPECT_EQ(list.list()[1], "A,sans-serif");
    // Finishing an edit with an empty stack deletes the row being edited, here "A,sans-serif" at
    // row 1.
    list.finishEdit("");  // edited down to nothing: deleted
    EXPECT_EQ(list.list(), (Stacks{"B", "C", "D,serif"}));

    // Removing the last row selects the new last row. cancel then brings back the list first given
    // to setList, not the edited one.
    list.select(2);
    EXPECT_TRUE(list.remove());
    EXPECT_EQ(list.selected(), 1);  // the last was deleted: the new last
    list.cancel();
    EXPECT_EQ(list.list(), (Stacks{"A", "B", "C"}));
}

TEST(FontListTest, DeleteOnAnEmptyListBeeps) {
    FontListEdit list;
    list.setList({});
    EXPECT_EQ(list.selected(), -1);
    EXPECT_FALSE(list.remove());
}

// up() swaps the selected face with the one above and keeps it selected. At row 0 it returns false
// and changes nothing, and down() on the last face does the same.
TEST(FontListTest, StackEditorMovesArialToTheTop) {
    FontStackEdit edit;
    edit.setStack("Verdana,Arial,Helvetica,sans-serif");
    EXPECT_EQ(edit.selected(), 0);
    edit.select(1);
    EXPECT_TRUE(edit.up());
    EXPECT_EQ(edit.stack(), "Arial,Verdana,Helvetica,sans-serif");
    EXPECT_FALSE(edit.up());  // at the top: beep, stays first
    EXPECT_EQ(edit.selected(), 0);
    edit.select(3);
    EXPECT_FALSE(edit.down());
    EXPECT_EQ(edit.selected(), 3);
    edit.cancel();
    EXPECT_EQ(edit.stack(), "Verdana,Arial,Helvetica,sans-serif");
}

// copy() appends a face from the left-hand list and selects it. It refuses an empty name and a
// face the stack already has.
TEST(FontListTest, StackEditorCopyAndRemove) {
    FontStackEdit edit;
    edit.setStack("");
    EXPECT_EQ(edit.stack(), "");
    EXPECT_TRUE(edit.copy("Arial"));
    EXPECT_FALSE(edit.copy("Arial"));  // chosen already: beep
    EXPECT_FALSE(edit.copy(""));       // nothing selected on the left
    EXPECT_TRUE(edit.copy("serif"));
    EXPECT_EQ(edit.stack(), "Arial,serif");
    EXPECT_EQ(edit.selected(), 1);
    // remove() needs a selection. After each removal the selection moves to the remaining last
    // face, and becomes -1 once the stack is empty.
    edit.select(-1);
    EXPECT_FALSE(edit.remove());  // nothing selected: nothing removed
    EXPECT_EQ(edit.stack(), "Arial,serif");
    edit.select(1);
    EXPECT_TRUE(edit.remove());
    EXPECT_EQ(edit.selected(), 0);
    EXPECT_TRUE(edit.remove());
    EXPECT_EQ(edit.selected(), -1);
    EXPECT_EQ(edit.stack(), "");
}

}  // namespace
}  // namespace qv
