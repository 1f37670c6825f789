// Undo and redo of every edit a document knows: tree commands, drag and drop,
// settings panel bindings, web paths and captions.
#include "core/document/document.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/records.h"
#include "core/panels/panel_bindings.h"
#include "core/panels/panel_fill.h"
#include "core/project/project_writer.h"

namespace qv {
namespace {

// A menu with every kind of node, built with the tree commands:
//   Home, Products (sub-menu: Desktop, Laptop), ----------, Contact, News (HTML), Logo (image)
struct Menu {
    // doc must be declared before tree, because tree is bound to doc.tree() during member
    // initialisation.
    Document doc{"C:\\Prog\\"};
    MenuTree& tree = doc.tree();
    MenuNode *home, *products, *desktop, *laptop, *line, *contact, *news, *logo;

    // The menu is built through the same commands a user runs; each added item becomes the focused
    // node and is the anchor for the next one.
    Menu() {
        doc.newMenu();
        home = tree.focused();
        doc.captionEdited(home, "Home");
        products = add(home, "Products");
        desktop = addSub(products, "Desktop");
        laptop = add(desktop, "Laptop");
        tree.focusOnly(products);
        // The separator goes after Products, at the top level, because Products is focused.
        doc.runCommand(TreeCommand::AddSeparator);
        line = tree.focused();
        contact = add(line, "Contact");
        news = add(contact, "News");
        // The radio controls turn the focused News and Logo items into HTML and image items.
        doc.writeControl(targets(), "rdoHTML", {{"rdoHTML", "1"}});
        logo = add(news, "Logo");
        doc.writeControl(targets(), "rdoImage", {{"rdoImage", "1"}});
        doc.setWebPath(WebPath::Image, "img/");
        // Clearing the history leaves each test with no undo step; the tests below also expect the
        // document to be unmodified at this point.
        doc.history().clear();
        tree.focusOnly(home);
    }
    EditTargets targets() const { return BuildEditTargets(tree); }
    MenuNode* add(MenuNode* after, const std::string& caption) {
        tree.focusOnly(after);
        doc.runCommand(TreeCommand::AddItem);
        doc.captionEdited(tree.focused(), caption);
        return tree.focused();
    }
    MenuNode* addSub(MenuNode* parent, const std::string& caption) {
        tree.focusOnly(parent);
        doc.runCommand(TreeCommand::AddSubItem);
        doc.captionEdited(tree.focused(), caption);
        return tree.focused();
    }
    std::string text() const { return BuildProjectText(tree, doc.paths(), false); }
    // Focus goes to the last node, then the selection is set to all of them.
    void select(std::vector<MenuNode*> nodes) {
        tree.setFocused(nodes.back());
        tree.setSelection(nodes);
    }
};

struct View {
    MenuNode* focused;
    std::vector<MenuNode*> selection;
    // Nodes are compared by pointer, so undo must bring back the same node objects.
    bool operator==(const View& o) const { return focused == o.focused && selection == o.selection; }
};
View ViewOf(const MenuTree& tree) { return {tree.focused(), tree.selection()}; }

// Runs an edit and checks: it changed the project text; undo gives the text,
// the all-nodes order, focus and selection back; redo gives the edited text
// and the view after the edit; a second undo and redo do the same again.
void CheckUndoRedo(Menu& m, const std::string& what, const std::function<void()>& edit) {
    SCOPED_TRACE(what);
    const std::string before = m.text();
    const View viewBefore = ViewOf(m.tree);
    const std::vector<MenuNode*> orderBefore = m.tree.allNodes();
    edit();
    const std::string after = m.text();
    const View viewAfter = ViewOf(m.tree);
    // An edit that changed nothing could not show that undo works.
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_TRUE(m.doc.history().canUndo());
    // After one undo the history must have nothing more to undo; since Menu starts with an empty
    // history, this proves the edit was exactly one step. The second round shows that a redo can
    // be undone again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(m.doc.undo());
        EXPECT_EQ(m.text(), before);
        EXPECT_TRUE(ViewOf(m.tree) == viewBefore);
        EXPECT_EQ(m.tree.allNodes(), orderBefore);
        EXPECT_FALSE(m.doc.history().canUndo());
        ASSERT_TRUE(m.doc.redo());
        EXPECT_EQ(m.text(), after);
        EXPECT_TRUE(ViewOf(m.tree) == viewAfter);
        EXPECT_FALSE(m.doc.history().canRedo());
    }
}

TEST(EditHistory, EveryTreeCommandIsOneStepThatUndoesAndRedoes) {
    struct Case {
        const char* name;
        std::function<void(Menu&)> prepare;
        TreeCommand command;
        std::string stepName;
    };
    // The cases include the top node as the target of Add Sub Item and of Paste, and a paste onto
    // an item with no children, which is named "Paste as Child".
    const std::vector<Case> cases = {
        {"add item", [](Menu& m) { m.tree.focusOnly(m.home); }, TreeCommand::AddItem, "Add Item"},
        {"add sub item opening a sub-menu", [](Menu& m) { m.tree.focusOnly(m.contact); }, TreeCommand::AddSubItem,
         "Add Sub Item"},
        {"add sub item on the top node", [](Menu& m) { m.tree.focusOnly(m.tree.top()); }, TreeCommand::AddSubItem,
         "Add Sub Item"},
        {"add separator", [](Menu& m) { m.tree.focusOnly(m.desktop); }, TreeCommand::AddSeparator, "Add Separator"},
        {"delete one item", [](Menu& m) { m.tree.focusOnly(m.news); }, TreeCommand::Delete, "Delete"},
        {"delete a sub-menu owner", [](Menu& m) { m.tree.focusOnly(m.products); }, TreeCommand::Delete, "Delete"},
        {"delete a whole sub-menu and an item", [](Menu& m) { m.select({m.desktop, m.laptop, m.contact}); },
         TreeCommand::Delete, "Delete"},
        {"move up", [](Menu& m) { m.tree.focusOnly(m.contact); }, TreeCommand::MoveUp, "Move Up"},
        {"move down", [](Menu& m) { m.tree.focusOnly(m.home); }, TreeCommand::MoveDown, "Move Down"},
        {"cut", [](Menu& m) { m.tree.focusOnly(m.products); }, TreeCommand::Cut, "Cut"},
        {"paste onto an item without children",
         [](Menu& m) {
             m.tree.focusOnly(m.products);
             m.doc.runCommand(TreeCommand::Copy);
             m.tree.focusOnly(m.home);
         },
         TreeCommand::Paste, "Paste as Child"},
        {"paste onto the top node",
         [](Menu& m) {
             m.tree.focusOnly(m.home);
             m.doc.runCommand(TreeCommand::Copy);
             m.tree.focusOnly(m.tree.top());
         },
         TreeCommand::Paste, "Paste as Child"},
        {"paste a sub-menu after an item",
         [](Menu& m) {
             m.tree.focusOnly(m.products);
             m.doc.runCommand(TreeCommand::Copy);
             m.tree.focusOnly(m.home);
         },
         TreeCommand::PasteAfter, "Paste"},
        {"duplicate a sub-menu owner", [](Menu& m) { m.tree.focusOnly(m.products); }, TreeCommand::Duplicate,
         "Duplicate"},
        {"duplicate an item inside a sub-menu", [](Menu& m) { m.tree.focusOnly(m.laptop); }, TreeCommand::Duplicate,
         "Duplicate"},
    };
    for (const Case& c : cases) {
        Menu m;
        c.prepare(m);
        // Focus changes and Copy made during preparation must not add a step, or CheckUndoRedo's
        // one-step check would fail.
        ASSERT_FALSE(m.doc.history().canUndo()) << c.name << ": preparing is no edit";
        CheckUndoRedo(m, c.name, [&] { ASSERT_TRUE(m.doc.runCommand(c.command)); });
        // The step name is the one an Undo menu would show.
        EXPECT_EQ(m.doc.history().undoName(), c.stepName) << c.name;
    }
}

TEST(EditHistory, CopyIsNoStep) {
    Menu m;
    m.tree.focusOnly(m.products);
    m.doc.runCommand(TreeCommand::Copy);
    EXPECT_FALSE(m.doc.history().canUndo());
}

TEST(EditHistory, DragAndDropMovesAreOneStep) {
    struct Case {
        const char* name;
        std::function<bool(Menu&)> drop;
    };
    // moveNodes takes the nodes, the new parent and the index among that parent's children. Moving
    // both Desktop and Laptop empties Products.
    const std::vector<Case> cases = {
        {"before another item", [](Menu& m) { return m.doc.moveNodes({m.contact}, m.tree.top(), 0); }},
        {"into an item without children",
         [](Menu& m) { return m.doc.moveNodes({m.news, m.logo}, m.home, 0); }},
        {"out of a sub-menu, emptying it",
         [](Menu& m) { return m.doc.moveNodes({m.laptop, m.desktop}, m.tree.top(), 5); }},
        {"a sub-menu owner into another item", [](Menu& m) { return m.doc.moveNodes({m.products}, m.contact, 0); }},
    };
    for (const Case& c : cases) {
        Menu m;
        CheckUndoRedo(m, c.name, [&] { ASSERT_TRUE(c.drop(m)); });
        EXPECT_EQ(m.doc.history().undoName(), "Move");
    }
}

TEST(EditHistory, DropsThatWouldBreakTheTreeAreRefused) {
    Menu m;
    const std::string before = m.text();
    // Each refused drop must return false and leave the text and the history unchanged. Home at
    // index 1 under the top node is just after itself, which counts as its own place.
    EXPECT_FALSE(m.doc.moveNodes({m.products}, m.desktop, 0));  // into its own subtree
    EXPECT_FALSE(m.doc.moveNodes({m.products}, m.products, 0));  // onto itself
    EXPECT_FALSE(m.doc.moveNodes({m.home}, m.line, 0));          // into a separator
    EXPECT_FALSE(m.doc.moveNodes({m.tree.top()}, m.home, 0));    // the top node
    EXPECT_FALSE(m.doc.moveNodes({m.home}, m.tree.top(), 1));    // where it already is
    EXPECT_EQ(m.text(), before);
    EXPECT_FALSE(m.doc.history().canUndo());
}

TEST(EditHistory, DropIntoAnItemOpensASubMenuAndEmptiedOwnersCloseTheirs) {
    Menu m;
    // Dropping into Home opens a sub-menu there: Home gains group properties and an arrow taken
    // from the installation folder, while Products, now empty, loses both.
    ASSERT_TRUE(m.doc.moveNodes({m.desktop, m.laptop}, m.home, 0));
    EXPECT_TRUE(m.home->hasValue(colGroupProperties));
    EXPECT_EQ(GetField(m.home->text(colProperties), ItemField::Arrow), "C:\\Prog\\res\\arrow.gif");
    EXPECT_FALSE(m.products->hasValue(colGroupProperties));
    EXPECT_EQ(GetField(m.products->text(colProperties), ItemField::Arrow), "");
    EXPECT_EQ(m.home->children(), (std::vector<MenuNode*>{m.desktop, m.laptop}));
    // Identifiers stay: the moved records are the same.
    EXPECT_EQ(GetField(m.desktop->text(colProperties), ItemField::Id), "kxe3");
}

// A node of the menu that shows the page.
MenuNode* NodeForPage(Menu& m, PageId page) {
    // The candidates cover the top node, a sub-menu owner, a plain item, a separator, an HTML item
    // and an image item. The first one whose pages include the given page is returned, or null if
    // none does.
    for (MenuNode* n : {m.tree.top(), m.products, m.home, m.line, m.news, m.logo})
        for (PageId p : PagesForNode(*n))
            if (p == page) return n;
    return nullptr;
}

// Values to try in a control until the record changes.
std::vector<std::string> Candidates(const std::string& current) {
    // The first value flips "1" to "0" and gives "1" for anything else; current + "9" always
    // differs from the current value. For example, an empty current value gives 1, 2, 3, #123456,
    // 7, 9, x.
    std::vector<std::string> out = {current == "1" ? "0" : "1", "2", "3", "#123456", "7", current + "9", "x"};
    return out;
}

TEST(EditHistory, EveryPanelBindingUndoesAndRedoes) {
    size_t checked = 0;
    // Each binding gets a fresh menu, its node is focused, and the panel is filled to read the
    // control's current value. Candidates are then tried until the project text changes.
    for (const Binding& b : AllBindings()) {
        const std::string control = b.controls.front();
        Menu m;
        MenuNode* node = NodeForPage(m, b.page);
        ASSERT_NE(node, nullptr) << control;
        m.tree.focusOnly(node);
        const ControlValues shown = FillPanels(m.tree, node, b.page, {});
        const std::string before = m.text();
        bool changed = false;
        for (const std::string& value : Candidates(ValueOf(shown, control))) {
            ControlValues values = shown;
            values[control] = value;
            m.doc.writeControl(m.targets(), control, values);
            if (m.text() != before) {
                changed = true;
                break;
            }
        }
        if (!changed) continue;  // the control writes only together with others (a unit list)
        ++checked;
        const std::string after = m.text();
        ASSERT_TRUE(m.doc.undo()) << control;
        EXPECT_EQ(m.text(), before) << control;
        EXPECT_EQ(m.tree.focused(), node) << control;
        ASSERT_TRUE(m.doc.redo()) << control;
        EXPECT_EQ(m.text(), after) << control;
    }
    // Nearly every binding writes through its first control.
    EXPECT_GT(checked, AllBindings().size() * 9 / 10);
}

TEST(EditHistory, KeystrokesIntoOneFieldOfTheSameNodesMerge) {
    Menu m;
    m.select({m.home, m.contact});
    const std::string before = m.text();
    // Three writes to one field for the same selection merge into one "General Change" step, as
    // keystrokes would.
    for (const char* typed : {"a", "ab", "abc"}) m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", typed}});
    EXPECT_EQ(m.doc.history().stepCount(), 1u);
    EXPECT_EQ(m.doc.history().undoName(), "General Change");
    // Another field is another step.
    m.doc.writeControl(m.targets(), "edtStatus", {{"edtStatus", "s"}});
    EXPECT_EQ(m.doc.history().stepCount(), 2u);
    // The same field for other nodes is another step.
    m.tree.focusOnly(m.home);
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "abcd"}});
    // After three steps, three undos must reach the text from before the first write.
    EXPECT_EQ(m.doc.history().stepCount(), 3u);
    m.doc.undo();
    m.doc.undo();
    m.doc.undo();
    EXPECT_EQ(m.text(), before);
}

TEST(EditHistory, WebPathTypingMergesAndUndoes) {
    Menu m;
    const std::string before = m.text();
    // Typing a web path one character at a time also merges into one step, and undo empties it
    // again.
    for (const char* typed : {"s", "si", "site/"}) m.doc.setWebPath(WebPath::LinkPrefix, typed);
    EXPECT_EQ(m.doc.history().stepCount(), 1u);
    m.doc.undo();
    EXPECT_EQ(m.doc.paths().linkPrefix, "");
    EXPECT_EQ(m.text(), before);
    m.doc.redo();
    EXPECT_EQ(m.doc.paths().linkPrefix, "site/");
}

TEST(EditHistory, ACaptionEditIsOneStepAndAnAbandonedOneNone) {
    Menu m;
    const std::string before = m.text();
    const std::string record = m.home->text(colProperties);
    // Typing the caption leaves no step; only captionEdited adds the single "Rename" step.
    for (const char* typed : {"S", "St", "Start"}) m.doc.captionTyping(m.home, typed);
    m.doc.captionEdited(m.home, "Start");
    EXPECT_EQ(m.doc.history().stepCount(), 1u);
    EXPECT_EQ(m.doc.history().undoName(), "Rename");
    m.doc.undo();
    EXPECT_EQ(m.text(), before);
    m.doc.redo();
    EXPECT_EQ(m.home->text(colStructure), "Start");
    // Typing then Escape: the caption and record go back and no step is left.
    m.doc.undo();
    for (const char* typed : {"X", "Xy"}) m.doc.captionTyping(m.home, typed);
    // revertCaption after typing must restore the text and leave no step at all.
    m.doc.revertCaption(m.home, "Home", record);
    EXPECT_EQ(m.text(), before);
    EXPECT_FALSE(m.doc.history().canUndo());
}

TEST(EditHistory, UndoOfADeleteRestoresCreationOrderAndNeverReusesIdentifiers) {
    Menu m;
    // The first sub-item of Contact has no earlier sibling: it copies the
    // first-created item of its level, Desktop, not Laptop.
    m.tree.focusOnly(m.desktop);
    // The colour on Desktop marks which item a new sub-item copies its look from.
    m.doc.writeControl(m.targets(), "edtFontColor", {{"edtFontColor", "#123456"}});
    // Each call adds a sub-item under Contact, reads its record and undoes the add at once, so the
    // menu is left as before.
    auto addUnderContact = [&] {
        m.tree.focusOnly(m.contact);
        m.doc.runCommand(TreeCommand::AddSubItem);
        std::string record = m.tree.focused()->text(colProperties);
        m.doc.undo();
        return record;
    };
    const std::string before = addUnderContact();
    ASSERT_EQ(GetField(before, ItemField::FontColor), "#123456");
    m.tree.focusOnly(m.desktop);
    // Deleting Desktop and undoing must put it back in its old place in creation order, so it is
    // still the item copied.
    m.doc.runCommand(TreeCommand::Delete);
    m.doc.undo();
    const std::string after = addUnderContact();
    // Same look; only the identifier differs, drawn fresh.
    EXPECT_EQ(SetField(after, ItemField::Id, ""), SetField(before, ItemField::Id, ""));
    EXPECT_NE(GetField(after, ItemField::Id), GetField(before, ItemField::Id));
}

// Undoing one of two AddItems leaves one redo step; the MoveUp that follows drops it, which leaves
// 2 steps (the first add and the move).
TEST(EditHistory, ANewEditDropsTheUndoneStepsAndNewOrOpenClearTheHistory) {
    Menu m;
    m.tree.focusOnly(m.home);
    m.doc.runCommand(TreeCommand::AddItem);
    m.doc.runCommand(TreeCommand::AddItem);
    m.doc.undo();
    EXPECT_TRUE(m.doc.history().canRedo());
    m.doc.runCommand(TreeCommand::MoveUp);
    EXPECT_FALSE(m.doc.history().canRedo());
    EXPECT_EQ(m.doc.history().stepCount(), 2u);
    // newMenu must empty both the undo and the redo list.
    m.doc.newMenu();
    EXPECT_FALSE(m.doc.history().canUndo());
    EXPECT_FALSE(m.doc.history().canRedo());
}

TEST(EditHistory, AnyRunOfEditsUndoesToTheFirstTextAndRedoesToTheLast) {
    Menu m;
    const std::string first = m.text();
    m.tree.focusOnly(m.products);
    m.doc.runCommand(TreeCommand::Cut);
    m.tree.focusOnly(m.contact);
    m.doc.runCommand(TreeCommand::Paste);
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "t"}});
    m.doc.moveNodes({m.logo}, m.tree.top(), 0);
    m.select({m.home, m.news});
    m.doc.runCommand(TreeCommand::Delete);
    m.doc.setWebPath(WebPath::Script, "js/");
    const std::string last = m.text();
    // undo and redo return false when there is nothing left, which ends the loops.
    while (m.doc.undo()) {
    }
    EXPECT_EQ(m.text(), first);
    while (m.doc.redo()) {
    }
    EXPECT_EQ(m.text(), last);
}

// However a view reports a selection of every top-level item (selection then
// current node, or the other way round), Delete stays off: one click must
// never empty the menu.
TEST(EditHistory, SelectingEveryTopLevelItemKeepsDeleteOffInEitherOrder) {
    Menu m;
    // Every top-level item is selected, and the focus change is reported both before and after the
    // selection, because a view may report them in either order.
    const std::vector<MenuNode*> all = m.tree.top()->children();
    m.tree.focusOnly(all.front());
    m.tree.setSelection(all);
    m.tree.setFocused(all.back());  // the current-node change arrives last
    EXPECT_FALSE(m.doc.editor().enabledCommands().has(TreeCommand::Delete));
    m.tree.focusOnly(all.front());
    m.tree.setFocused(all.back());
    m.tree.setSelection(all);
    EXPECT_FALSE(m.doc.editor().enabledCommands().has(TreeCommand::Delete));
    // Two of them: Delete only.
    m.tree.setSelection({all[0], all[1]});
    m.tree.setFocused(all[0]);
    // With two of the items selected, Delete must be the only command enabled.
    EXPECT_EQ(m.doc.editor().enabledCommands(), TreeCommandSet{TreeCommand::Delete});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// modified() compares the current point in the history with the saved point.
TEST(EditHistory, ModifiedFollowsTheSavedPointThroughUndoAndRedo) {
    Menu m;
    EXPECT_FALSE(m.doc.modified());  // as opened
    m.doc.runCommand(TreeCommand::AddItem);
    EXPECT_TRUE(m.doc.modified());
    m.doc.undo();
    EXPECT_FALSE(m.doc.modified()) << "undone back to the state opened";
    m.doc.redo();
    EXPECT_TRUE(m.doc.modified());

    // After markSaved, stepping back one step makes the document modified, and a redo returns it
    // to the saved state.
    m.doc.markSaved();
    EXPECT_FALSE(m.doc.modified());
    m.doc.undo();
    EXPECT_TRUE(m.doc.modified()) << "one step before the saved state";
    m.doc.redo();
    EXPECT_FALSE(m.doc.modified());

    // A new edit after an undo drops the saved step: it is never reached again.
    m.doc.undo();
    m.tree.focusOnly(m.contact);
    m.doc.runCommand(TreeCommand::Delete);
    EXPECT_TRUE(m.doc.modified());
    m.doc.undo();
    EXPECT_TRUE(m.doc.modified());
}

TEST(EditHistory, TypingOnAfterASaveIsAChange) {
    Menu m;
    m.tree.focusOnly(m.home);
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "a"}});
    m.doc.markSaved();
    // The keystroke joins the saved step, which then no longer is the saved state.
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "ab"}});
    EXPECT_EQ(m.doc.history().stepCount(), 1u);
    EXPECT_TRUE(m.doc.modified());
}

TEST(EditHistory, ARecoveredDocumentStaysModifiedUntilSaved) {
    Menu m;
    // markModified keeps the document modified through undo until markSaved.
    m.doc.markModified();
    EXPECT_TRUE(m.doc.modified());
    m.doc.runCommand(TreeCommand::AddItem);
    m.doc.undo();
    EXPECT_TRUE(m.doc.modified());
    m.doc.markSaved();
    EXPECT_FALSE(m.doc.modified());
}

TEST(EditHistory, LeavingAFieldEndsItsStepAndTwoRenamesAreTwoSteps) {
    Menu m;
    m.tree.focusOnly(m.home);
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "a"}});
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "ab"}});
    // endTyping ends the merging, so "abc" becomes a second step and undo goes back to "ab".
    m.doc.endTyping();  // the field lost the focus and got it back
    m.doc.writeControl(m.targets(), "edtTip", {{"edtTip", "abc"}});
    EXPECT_EQ(m.doc.history().stepCount(), 2u);
    m.doc.undo();
    EXPECT_EQ(UnescapeFieldText(GetField(m.home->text(colProperties), ItemField::Tip)), "ab");

    // Each rename is its own step: two undos go back through "First" to "Contact".
    for (const char* caption : {"First", "Second"}) {
        m.doc.captionTyping(m.contact, caption);
        m.doc.captionEdited(m.contact, caption);
    }
    m.doc.undo();
    EXPECT_EQ(m.contact->text(colStructure), "First");
    m.doc.undo();
    EXPECT_EQ(m.contact->text(colStructure), "Contact");
}

TEST(EditHistory, ARefusedDropChangesNothingAndLeavesNoStep) {
    Menu m;
    m.doc.markSaved();
    const std::string before = m.text();
    // A leaf dropped onto itself, and an owner into its own sub-menu.
    EXPECT_FALSE(m.doc.moveNodes({m.contact}, m.contact, 0));
    EXPECT_FALSE(m.doc.moveNodes({m.home, m.contact}, m.contact, 0));
    EXPECT_EQ(m.text(), before);
    EXPECT_FALSE(m.contact->hasValue(colGroupProperties));
    EXPECT_EQ(GetField(m.contact->text(colProperties), ItemField::Arrow), "");
    EXPECT_FALSE(m.doc.history().canUndo());
    EXPECT_FALSE(m.doc.modified());
}

}  // namespace
}  // namespace qv
