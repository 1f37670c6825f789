/*
 * Drives TreeEditor, the command layer over a MenuTree. Through the Editor fixture it builds a new
 * document inside a temporary installation folder. When adding items and sub-menus, the editor
 * draws identifiers from the shared IdCounter, copies look from a model node, and fills arrow
 * fields from the installation's image. It keeps copied subtrees in CopyBuffer as numbered "miN="
 * lines and recomputes enabled commands when focus or selection changes. After each command the
 * tests check records, image indexes, focus, selection, the buffer and the counter.
 */
#include "core/model/tree_editor.h"

#include <gtest/gtest.h>

#include "core/model/menu_text_writer.h"
#include "core/model/records.h"
#include "core/project/new_document.h"
#include "core/project/project_writer.h"
#include "support/image_fixtures.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

// A new menu (top node and "New Menu Item" kxe1) in an installation whose
// res/arrow.gif is 9 x 5 pixels.
struct Editor {
    TempFolder install;
    MenuTree tree;
    IdCounter counter = 0;
    CopyBuffer buffer;
    ProjectPaths paths;
    // Members are initialized in declaration order, so the editor is built last and its references
    // to tree, counter, buffer and the installation path are already valid.
    TreeEditor editor{tree, counter, buffer, install.path()};
    Editor() {
        install.write("res/arrow.gif", qv::testing::GifBytes(9, 5));
        // The arrow image must exist before the document is built; NewDocument then draws the
        // first identifier (kxe1).
        NewDocument(editor, paths);
    }
    MenuNode* top() { return tree.top(); }
    // at() throws on an out-of-range index instead of reading past the children.
    MenuNode* item(size_t i) { return top()->children().at(i); }
    // Reads colProperties by default; pass colGroupProperties to read a sub-menu's group record.
    std::string field(MenuNode* n, size_t pos, int column = colProperties) {
        return GetField(n->text(column), pos);
    }
    void focus(MenuNode* n) { tree.focusOnly(n); }
    // Focus parent, add a sub item and rename it.
    MenuNode* addSub(MenuNode* parent, const std::string& caption) {
        focus(parent);
        editor.addSubItem();
        MenuNode* n = tree.focused();
        editor.captionEdited(n, caption);
        return n;
    }
    // The new item becomes the focused node, which is how the helper finds it before renaming it.
    MenuNode* addAfter(MenuNode* node, const std::string& caption) {
        focus(node);
        editor.addItem();
        MenuNode* n = tree.focused();
        editor.captionEdited(n, caption);
        return n;
    }
};

TEST(TreeEditor, NewDocumentHasOneDefaultItemFocused) {
    Editor e;
    ASSERT_EQ(e.top()->childCount(), 1u);
    // NewDocument drew the first identifier, so a fresh counter starting at 0 reproduces the same
    // record.
    IdCounter c = 0;
    EXPECT_EQ(e.item(0)->text(colProperties), DefaultItemRecord("0", "New Menu Item", c));
    EXPECT_EQ(e.field(e.item(0), ItemField::Id), "kxe1");
    EXPECT_EQ(e.tree.focused(), e.item(0));
    EXPECT_EQ(e.item(0)->imageIndex(), 1);
    EXPECT_EQ(e.top()->text(colProperties), DefaultGlobalRecord());
}

// The new item copies the focused item's look, including its icon. Its link, tip, image, arrow and
// arrow border are emptied, its target is reset to "_self" and its image border to "0".
TEST(TreeEditor, AddItemCopiesLookOfModelAndResetsItsOwnFields) {
    Editor e;
    MenuNode* a = e.item(0);
    e.tree.setText(
        a, colProperties,
        ApplyFieldChanges(a->text(colProperties), {"20=#123456", "44=http://x", "45=tip", "47=_blank",
                                                   "51=p.gif", "57=3", "8=arr.gif", "55=2", "4=icon.gif"}));
    MenuNode* b = e.addAfter(a, "B");
    Fields f = SplitRecord(b->text(colProperties));
    EXPECT_EQ(f[ItemField::Id], "kxe2");
    EXPECT_EQ(f[ItemField::Content], "B");
    EXPECT_EQ(f[ItemField::FontColor], "#123456");  // look copied
    EXPECT_EQ(f[ItemField::Icon], "icon.gif");
    EXPECT_EQ(f[ItemField::Link], "");
    EXPECT_EQ(f[ItemField::Tip], "");
    EXPECT_EQ(f[ItemField::Target], "_self");
    EXPECT_EQ(f[ItemField::Image], "");
    EXPECT_EQ(f[ItemField::Arrow], "");
    EXPECT_EQ(f[ItemField::ArrowBorder], "");
    EXPECT_EQ(f[ItemField::ImageBorder], "0");
}

// The separator is skipped as a model; the search walks back to A, and the new item goes right
// after the separator.
TEST(TreeEditor, AddItemOnSeparatorUsesNearestEarlierNonSeparator) {
    Editor e;
    MenuNode* a = e.item(0);
    e.tree.setText(a, colProperties, SetField(a->text(colProperties), ItemField::FontColor, "#AAAAAA"));
    e.focus(a);
    e.editor.addSeparator();
    MenuNode* sep = e.tree.focused();
    e.editor.addItem();
    EXPECT_EQ(e.field(e.tree.focused(), ItemField::FontColor), "#AAAAAA");
    EXPECT_EQ(e.tree.focused()->prevSibling(), sep);
}

TEST(TreeEditor, ItemModelFallsBackToSameLevelThenParentThenDefault) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    MenuNode* a1 = e.addSub(a, "A1");
    e.tree.setText(a1, colProperties, SetField(a1->text(colProperties), ItemField::FontColor, "#111111"));
    // B1 has no earlier sibling: the earliest-created node at its level (A1) is the model.
    e.focus(b);
    e.editor.addSubItem();
    MenuNode* b1 = e.tree.focused();
    EXPECT_EQ(e.field(b1, ItemField::FontColor), "#111111");

    // No item at that depth: the parent is the model.
    e.tree.setText(b1, colProperties, SetField(b1->text(colProperties), ItemField::FontColor, "#222222"));
    MenuNode* deep = e.addSub(b1, "deep");
    EXPECT_EQ(e.field(deep, ItemField::FontColor), "#222222");

    // A top-level item with only separators before it and no other top-level item: default record.
    Editor f;
    f.editor.addSeparator();
    MenuNode* sep = f.tree.focused();
    f.focus(f.item(0));
    // Deleting A leaves the separator as the only top-level child, so no non-separator item
    // remains to copy from.
    f.editor.deleteSelected();
    ASSERT_EQ(f.top()->childCount(), 1u);
    f.focus(sep);
    f.editor.addItem();
    // addItem drew one identifier, so one less than the counter regenerates that same identifier
    // in the expected default record.
    IdCounter c = f.counter - 1;
    EXPECT_EQ(f.tree.focused()->text(colProperties), DefaultItemRecord("0", "New Menu Item", c));
}

// The child's identifier is drawn before the group's (kxe2, then kxe3). The owner's arrow and
// hover arrow point at the installation's res/arrow.gif, with height 5 and width 9 read from the
// GIF.
TEST(TreeEditor, AddSubItemCreatesGroupArrowAndIconOnce) {
    Editor e;
    MenuNode* a = e.item(0);
    e.focus(a);
    e.editor.addSubItem();
    MenuNode* a1 = e.tree.focused();
    EXPECT_EQ(a1->parent(), a);
    EXPECT_EQ(e.field(a1, ItemField::Id), "kxe2");
    EXPECT_EQ(e.field(a, GroupField::Id, colGroupProperties), "kxe3");
    EXPECT_EQ(a->imageIndex(), 7);
    EXPECT_TRUE(a->expanded());
    EXPECT_EQ(e.field(a, ItemField::Arrow), e.install.path() + "res/arrow.gif");
    EXPECT_EQ(e.field(a, ItemField::ArrowOver), e.install.path() + "res/arrow.gif");
    EXPECT_EQ(e.field(a, ItemField::ArrowHeight), "5");
    EXPECT_EQ(e.field(a, ItemField::ArrowWidth), "9");
    EXPECT_EQ(e.field(a, ItemField::ArrowBorder), "0");
    const std::string group = a->text(colGroupProperties);

    // Because A already owns a group, a second sub item draws only its own identifier (counter 3
    // to 4), and the group record stays unchanged.
    e.focus(a);
    e.editor.addSubItem();
    EXPECT_EQ(a->childCount(), 2u);
    EXPECT_EQ(e.counter, 4);  // one identifier drawn
    EXPECT_EQ(a->text(colGroupProperties), group);
    EXPECT_EQ(a->imageIndex(), 7);
}

TEST(TreeEditor, NewSubMenuWearsTheArrowOfTheMenusOtherSubMenusAtItsDepth) {
    Editor e;
    // Writes all five arrow fields of an owner at once, so each owner wears a recognisable arrow.
    auto wear = [&](MenuNode* owner, const std::string& arrow, const std::string& spacing) {
        Fields f = SplitRecord(owner->text(colProperties));
        f[ItemField::Arrow] = arrow;
        f[ItemField::ArrowOver] = arrow + "-over";
        f[ItemField::ArrowHeight] = "10";
        f[ItemField::ArrowWidth] = "16";
        f[ItemField::ArrowBorder] = spacing;
        e.tree.setText(owner, colProperties, JoinRecord(f));
    };
    auto arrowOf = [&](MenuNode* n) {
        return std::vector<std::string>{e.field(n, ItemField::Arrow), e.field(n, ItemField::ArrowOver),
                                        e.field(n, ItemField::ArrowHeight), e.field(n, ItemField::ArrowWidth),
                                        e.field(n, ItemField::ArrowBorder)};
    };
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    MenuNode* c = e.addAfter(b, "C");
    MenuNode* a1 = e.addSub(a, "A1");
    wear(a, "down.png", "6");
    e.addSub(a1, "A1a");
    wear(a1, "right.png", "4");

    e.addSub(b, "B1");  // a top-level sub-menu: the top-level owner's arrow
    EXPECT_EQ(arrowOf(b), arrowOf(a));
    MenuNode* b1 = b->firstChild();
    e.addSub(b1, "B1a");  // one level down: the arrow of the owner at that depth
    EXPECT_EQ(arrowOf(b1), arrowOf(a1));
    MenuNode* b1a = b1->firstChild();
    e.addSub(b1a, "B1a1");  // deeper than any owner: the side-opening arrow of a lower level
    EXPECT_EQ(arrowOf(b1a), arrowOf(a1));

    // Without any owner wearing an arrow, the installation's arrow.
    wear(a, "", "0");
    wear(b, "", "0");
    e.addSub(c, "C1");
    EXPECT_EQ(e.field(c, ItemField::Arrow), e.install.path() + "res/arrow.gif");
}

TEST(TreeEditor, NewGroupCopiesEarlierSubMenuOrParentSubMenu) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    e.addSub(a, "A1");
    e.tree.setText(a, colGroupProperties,
                   SetField(a->text(colGroupProperties), GroupField::BgColor, "#ABCDEF"));
    e.addSub(b, "B1");
    EXPECT_EQ(e.field(b, GroupField::BgColor, colGroupProperties), "#ABCDEF");
    EXPECT_NE(e.field(b, GroupField::Id, colGroupProperties), e.field(a, GroupField::Id, colGroupProperties));
    // B1 has no earlier sibling or same-level node with a sub-menu: B's sub-menu is the model.
    MenuNode* b1 = b->firstChild();
    e.addSub(b1, "B1a");
    EXPECT_EQ(e.field(b1, GroupField::BgColor, colGroupProperties), "#ABCDEF");
}

// With a Windows installation folder, the arrow path is built with backslashes. No image exists
// under "C:\Prog\", so height and width fall back to "0".
TEST(TreeEditor, SetArrowWithWindowsInstallFolderAndMissingImage) {
    MenuTree tree;
    IdCounter counter = 0;
    CopyBuffer buffer;
    ProjectPaths paths;
    TreeEditor editor(tree, counter, buffer, "C:\\Prog\\");
    NewDocument(editor, paths);
    MenuNode* a = tree.top()->firstChild();
    editor.setArrow(a, true);
    EXPECT_EQ(GetField(a->text(colProperties), ItemField::Arrow), "C:\\Prog\\res\\arrow.gif");
    EXPECT_EQ(GetField(a->text(colProperties), ItemField::ArrowHeight), "0");
    EXPECT_EQ(GetField(a->text(colProperties), ItemField::ArrowWidth), "0");
    // Switching the arrow off empties both image fields and zeroes the size and spacing fields.
    editor.setArrow(a, false);
    Fields f = SplitRecord(a->text(colProperties));
    EXPECT_EQ(f[ItemField::Arrow], "");
    EXPECT_EQ(f[ItemField::ArrowOver], "");
    EXPECT_EQ(f[ItemField::ArrowHeight], "0");
    EXPECT_EQ(f[ItemField::ArrowBorder], "0");
}

TEST(TreeEditor, AddSeparatorTakesTheIdentifierJustDrawn) {
    Editor e;
    MenuNode* a = e.item(0);
    e.addAfter(a, "B");
    e.focus(a);
    e.editor.addSeparator();
    MenuNode* sep = e.tree.focused();
    EXPECT_EQ(sep->prevSibling(), a);
    EXPECT_EQ(sep->text(colStructure), "----------");
    EXPECT_EQ(sep->imageIndex(), 4);
    // The editor draws 3 for the separator. DefaultItemRecord of kind "2" reuses the counter's
    // current value without drawing, so a counter already at 3 reproduces the record.
    IdCounter c = 3;
    EXPECT_EQ(sep->text(colProperties), DefaultItemRecord("2", "", c));
    EXPECT_EQ(e.field(sep, ItemField::Id), "kxe3");
    e.editor.addItem();
    EXPECT_EQ(e.field(e.tree.focused(), ItemField::Id), "kxe4");
}

// A1 is A's only child, so A loses its group record, its arrow and its sub-menu image index. B
// keeps B2, its group and its index.
TEST(TreeEditor, DeleteClearsSubMenuOnlyWhenAllChildrenGo) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    MenuNode* a1 = e.addSub(a, "A1");
    MenuNode* b1 = e.addSub(b, "B1");
    MenuNode* b2 = e.addSub(b, "B2");
    e.tree.setFocused(b1);
    e.tree.setSelection({a1, b1});
    e.editor.deleteSelected();
    EXPECT_FALSE(a->hasChildren());
    EXPECT_FALSE(a->hasValue(colGroupProperties));
    EXPECT_EQ(a->imageIndex(), 1);
    EXPECT_EQ(e.field(a, ItemField::Arrow), "");
    EXPECT_EQ(e.field(a, ItemField::ArrowWidth), "0");
    EXPECT_EQ(b->children(), (std::vector<MenuNode*>{b2}));
    EXPECT_TRUE(b->hasValue(colGroupProperties));
    EXPECT_EQ(b->imageIndex(), 7);
    // Focus and selection move to the remaining sibling of the deleted focused node.
    EXPECT_EQ(e.tree.focused(), b2);
    EXPECT_EQ(e.tree.selection(), (std::vector<MenuNode*>{b2}));
    // The deleting flag is clear once deleteSelected has returned.
    EXPECT_FALSE(e.editor.deleting());
}

// The top node in the selection is skipped and only B is removed; two nodes remain, the top and
// the first item, which takes the focus.
TEST(TreeEditor, DeleteNeverRemovesTopNode) {
    Editor e;
    MenuNode* b = e.addAfter(e.item(0), "B");
    e.tree.setFocused(b);
    e.tree.setSelection({e.top(), b});
    e.editor.deleteSelected();
    EXPECT_EQ(e.tree.count(), 2u);
    EXPECT_EQ(e.tree.focused(), e.item(0));
}

TEST(TreeEditor, MovesKeepRecordsAndUpdateCommands) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    const std::string record = b->text(colProperties);
    e.focus(b);
    e.editor.moveUp();
    EXPECT_EQ(e.item(0), b);
    EXPECT_EQ(b->text(colProperties), record);
    // After the move, B is the first item, so Move Up is off and Move Down is on.
    EXPECT_FALSE(e.editor.enabledCommands().has(TreeCommand::MoveUp));
    EXPECT_TRUE(e.editor.enabledCommands().has(TreeCommand::MoveDown));
    e.editor.moveDown();
    EXPECT_EQ(e.item(1), b);
    EXPECT_FALSE(e.editor.enabledCommands().has(TreeCommand::MoveDown));
}

TEST(TreeEditor, CopyAndPasteGiveFreshIdentifiers) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    e.addSub(a, "A1");
    e.addSub(a, "A2");
    e.focus(a);
    e.editor.copy();
    // A's subtree is written in order: A's record, its group record, A1, A2, and a closing "mi4=3"
    // line.
    const auto& lines = e.buffer.lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "mi0=" + a->text(colProperties));
    EXPECT_EQ(lines[1], "mi1=" + a->text(colGroupProperties));
    EXPECT_EQ(lines[2].substr(0, 4), "mi2=");
    EXPECT_EQ(lines[4], "mi4=3");
    EXPECT_TRUE(e.editor.enabledCommands().has(TreeCommand::Paste));

    // Pasting as a child of B first gives B a group record (before+1), then the copy (before+2),
    // the copy's group (before+3), A1 (before+4) and A2 (before+5).
    const IdCounter before = e.counter;
    e.focus(b);
    e.editor.paste();
    ASSERT_EQ(b->childCount(), 1u);
    MenuNode* copy = b->firstChild();
    EXPECT_TRUE(b->hasValue(colGroupProperties));
    EXPECT_EQ(b->imageIndex(), 7);
    // B now owns a sub-menu, so it gets the installation arrow's width of 9.
    EXPECT_EQ(e.field(b, ItemField::ArrowWidth), "9");
    EXPECT_EQ(e.field(b, GroupField::Id, colGroupProperties), "kxe" + std::to_string(before + 1));
    EXPECT_EQ(copy->text(colStructure), "New Menu Item");
    EXPECT_EQ(copy->childCount(), 2u);
    EXPECT_EQ(copy->imageIndex(), 7);
    EXPECT_EQ(e.field(copy, ItemField::Id), "kxe" + std::to_string(before + 2));
    EXPECT_EQ(e.field(copy, GroupField::Id, colGroupProperties), "kxe" + std::to_string(before + 3));
    EXPECT_EQ(e.field(copy->lastChild(), ItemField::Id), "kxe" + std::to_string(before + 5));
    EXPECT_EQ(e.tree.focused(), b);
    EXPECT_TRUE(copy->expanded());

    e.editor.paste();  // the same buffer again: a second set of identifiers
    EXPECT_EQ(b->childCount(), 2u);
    EXPECT_EQ(e.field(b->lastChild(), ItemField::Id), "kxe" + std::to_string(before + 6));
    // B already has a group, so the second paste draws four identifiers (before+6 to before+9)
    // instead of five.
    EXPECT_EQ(e.counter, before + 9);
}

// Paste (after) and Duplicate put the copy right after the focused item, as
// its siblings, with fresh identifiers, and focus it.
TEST(TreeEditor, PasteAfterAndDuplicateInsertSiblingsAfterTheFocusedItem) {
    struct Case {
        const char* name;
        TreeCommand command;
    };
    for (const Case& c : {Case{"paste after", TreeCommand::PasteAfter}, Case{"duplicate", TreeCommand::Duplicate}}) {
        SCOPED_TRACE(c.name);
        Editor e;
        MenuNode* a = e.item(0);
        e.editor.captionEdited(a, "A");
        MenuNode* b = e.addAfter(a, "B");
        MenuNode* c1 = e.addAfter(b, "C");
        e.addSub(b, "B1");
        MenuNode* b2 = e.addSub(b, "B2");
        e.focus(b);
        // Paste after needs a filled buffer; Duplicate copies the focused item without using it.
        if (c.command == TreeCommand::PasteAfter) e.editor.copy();
        const std::vector<std::string> bufferBefore = e.buffer.lines();
        const IdCounter before = e.counter;
        e.focus(b);
        ASSERT_TRUE(e.editor.run(c.command));
        ASSERT_EQ(e.top()->childCount(), 4u);
        MenuNode* copy = e.item(2);
        EXPECT_EQ(e.item(0), a);
        EXPECT_EQ(e.item(1), b);
        EXPECT_EQ(e.item(3), c1);
        EXPECT_EQ(copy->text(colStructure), "B");
        ASSERT_EQ(copy->childCount(), 2u);
        EXPECT_EQ(copy->lastChild()->text(colStructure), "B2");
        // B already has a group, so the copy draws four identifiers: the copy, its group, B1 and
        // B2.
        EXPECT_EQ(e.field(copy, ItemField::Id), "kxe" + std::to_string(before + 1));
        EXPECT_EQ(e.field(copy, GroupField::Id, colGroupProperties), "kxe" + std::to_string(before + 2));
        EXPECT_EQ(e.field(copy->lastChild(), ItemField::Id), "kxe" + std::to_string(before + 4));
        EXPECT_NE(e.field(copy->lastChild(), ItemField::Id), e.field(b2, ItemField::Id));
        EXPECT_EQ(e.counter, before + 4);
        EXPECT_EQ(e.tree.focused(), copy);
        // The original keeps its children; Duplicate leaves the copy buffer alone.
        EXPECT_EQ(b->childCount(), 2u);
        if (c.command == TreeCommand::Duplicate) {
            EXPECT_EQ(e.buffer.lines(), bufferBefore);
        }
    }
}

TEST(TreeEditor, PasteAfterLastChildAndNeverAfterTheTopNode) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* a1 = e.addSub(a, "A1");
    e.addSub(a, "A2");
    e.focus(a1);
    e.editor.copy();
    MenuNode* a2 = a->lastChild();
    e.focus(a2);
    // The copy of A1 goes after the last child, A2, at the end of A's children.
    ASSERT_TRUE(e.editor.run(TreeCommand::PasteAfter));
    ASSERT_EQ(a->childCount(), 3u);
    EXPECT_EQ(a->lastChild()->text(colStructure), "A1");
    EXPECT_EQ(e.tree.focused(), a->lastChild());

    // The top node has no siblings, so paste after and duplicate are off and run refuses both.
    e.focus(e.top());
    EXPECT_FALSE(e.editor.enabledCommands().has(TreeCommand::PasteAfter));
    EXPECT_FALSE(e.editor.run(TreeCommand::PasteAfter));
    EXPECT_FALSE(e.editor.run(TreeCommand::Duplicate));
    EXPECT_EQ(e.top()->childCount(), 1u);
}

// A buffer holding only a separator line leaves Paste disabled.
TEST(TreeEditor, CopyingSeparatorFillsBufferButLeavesPasteOff) {
    Editor e;
    e.editor.addSeparator();
    e.editor.copy();
    EXPECT_EQ(e.buffer.lines().size(), 1u);
    EXPECT_FALSE(e.editor.enabledCommands().has(TreeCommand::Paste));
}

TEST(TreeEditor, CopyOfItemWithoutRecordLeavesBufferEmpty) {
    Editor e;
    e.editor.copy();
    // The first copy fills the buffer, so the later empty buffer shows it was cleared rather than
    // never written.
    ASSERT_FALSE(e.buffer.empty());
    MenuNode* broken = e.tree.appendChild(e.item(0));
    (void)broken;
    e.focus(e.item(0));
    // The child appended without a record makes the copy throw InternalError, and the buffer is
    // emptied instead of keeping its earlier content.
    EXPECT_THROW(e.editor.copy(), InternalError);
    EXPECT_TRUE(e.buffer.empty());
}

TEST(TreeEditor, CutCopiesFocusedAndDeletesSelection) {
    Editor e;
    MenuNode* a = e.item(0);
    MenuNode* b = e.addAfter(a, "B");
    e.addAfter(b, "C");
    const std::string bRecord = b->text(colProperties);
    e.focus(b);
    e.editor.cut();
    // The buffer holds only B's record line, and B is removed from the menu.
    EXPECT_EQ(e.buffer.lines(), (std::vector<std::string>{"mi0=" + bRecord}));
    EXPECT_EQ(e.top()->childCount(), 2u);
    EXPECT_TRUE(e.editor.enabledCommands().has(TreeCommand::Paste));
}

TEST(TreeEditor, CaptionEditingEscapesContent) {
    Editor e;
    MenuNode* a = e.item(0);
    // The top node's caption cannot be edited.
    EXPECT_FALSE(e.editor.canEditCaption(e.top()));
    // While typing, commas are escaped as \s and backslashes are doubled. A finished edit keeps
    // \r\n as typed and writes it both to the content field and to colStructure.
    e.editor.captionChanging(a, "A,B");
    EXPECT_EQ(e.field(a, ItemField::Content), "A\\sB");
    e.editor.captionEdited(a, "A\\r\\nB");
    EXPECT_EQ(e.field(a, ItemField::Content), "A\\r\\nB");
    EXPECT_EQ(a->text(colStructure), "A\\r\\nB");
    e.editor.captionChanging(a, "A\\r\\nB");
    EXPECT_EQ(e.field(a, ItemField::Content), "A\\\\r\\\\nB");  // while typing, backslashes are doubled
    e.editor.addSeparator();
    MenuNode* sep = e.tree.focused();
    // A caption edit on a separator leaves it a separator with empty content.
    e.editor.captionEdited(sep, "x");
    EXPECT_TRUE(sep->isSeparator());
    EXPECT_EQ(e.field(sep, ItemField::Content), "");
}

TEST(TreeEditor, ShortModelRecordIsCompletedNotRejected) {
    Editor e;
    MenuNode* a = e.item(0);
    // 51 fields: enough for the reader, seven short of a full item record.
    Fields f = SplitRecord(a->text(colProperties));
    f.resize(51);
    e.tree.setText(a, colProperties, JoinRecord(f));
    e.focus(a);
    // The new child gets a full record built from the short model record, and writing the arrow
    // pads A's record to full length.
    e.editor.addSubItem();
    EXPECT_EQ(SplitRecord(e.tree.focused()->text(colProperties)).size(), kItemFieldCount);
    EXPECT_EQ(SplitRecord(a->text(colProperties)).size(), kItemFieldCount);  // completed by SetArrow
    EXPECT_EQ(e.field(a, ItemField::ArrowWidth), "9");
}

TEST(TreeEditor, FollowsFocusAndSelectionOfTheTree) {
    Editor e;
    MenuNode* b = e.addAfter(e.item(0), "B");
    std::vector<std::string> announced;
    // The callback receives the recomputed set each time the tree's focus or selection changes.
    e.editor.onCommandsChanged = [&](TreeCommandSet s) { announced.push_back(s.describe()); };
    e.tree.setSelection({e.item(0), b});
    EXPECT_EQ(e.editor.enabledCommands().describe(), "");  // every top-level item selected
    MenuNode* c = e.addAfter(b, "C");
    e.tree.setSelection({b, c});
    EXPECT_EQ(e.editor.enabledCommands().describe(), "Delete");
    // An empty selection falls back to the focused node C, whose single-node set is announced.
    e.tree.setSelection({});  // falls back to the focused node
    EXPECT_EQ(e.tree.selection(), (std::vector<MenuNode*>{c}));
    EXPECT_EQ(announced.back(), "Add Item, Add Sub Item, Add Separator, Delete, Move Up, Copy, Cut, Duplicate");
}

TEST(TreeEditor, RunRefusesUnavailableCommands) {
    Editor e;
    e.focus(e.top());
    // run checks the enabled set first: Add Item is off on the top node and changes nothing. Add
    // Sub Item adds a top-level item without giving the top node a group record.
    EXPECT_FALSE(e.editor.run(TreeCommand::AddItem));
    EXPECT_EQ(e.top()->childCount(), 1u);
    EXPECT_TRUE(e.editor.run(TreeCommand::AddSubItem));
    EXPECT_EQ(e.top()->childCount(), 2u);
    EXPECT_FALSE(e.top()->hasValue(colGroupProperties));
}

}  // namespace
}  // namespace qv
