/*
 * Carries out the tree commands on a MenuTree. Adds and moves go through the TreeStructureCommands
 * member, whose callbacks come back here to give new nodes their records. Delete, copy, paste and
 * duplicate work directly on the tree and on the shared CopyBuffer. New items and sub-menus borrow
 * their look from a nearby model node and draw identifiers from the shared IdCounter. The editor
 * observes focus and selection, recomputes the set of available commands, reports changes through
 * onCommandsChanged, and run refuses anything outside that set.
 */
#include "core/model/tree_editor.h"

#include <unordered_set>

#include "core/model/menu_text_reader.h"
#include "core/model/menu_text_writer.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/support/image_size.h"
#include "core/support/install_dir.h"

namespace qv {

// Short item records are completed with empty fields before a field is set,
// so a record read from an older or damaged file never fails an edit.
static Fields CompletedItemFields(const std::string& record) {
    Fields f = SplitRecord(record);
    // This only grows a record, so longer records keep their extra fields and every position below
    // kItemFieldCount can be indexed.
    if (f.size() < kItemFieldCount) f.resize(kItemFieldCount);
    return f;
}

// Every field not reset below is kept, so the new item takes the model's look. Its target becomes
// "_self", its type plain text and its image border "0".
std::string CloneItemRecord(const std::string& record, const std::string& id, const std::string& caption) {
    Fields f = CompletedItemFields(record);
    f[ItemField::Id] = id;
    f[ItemField::Content] = caption;
    for (size_t pos : {ItemField::Link, ItemField::Tip, ItemField::Status}) f[pos].clear();
    f[ItemField::Target] = "_self";
    f[ItemField::ItemType] = kItemTypeText;
    for (size_t pos : {ItemField::Arrow, ItemField::ArrowOver, ItemField::ArrowHeight, ItemField::ArrowWidth,
                       ItemField::ArrowBorder, ItemField::Image, ItemField::ImageOver, ItemField::ImageHeight,
                       ItemField::ImageWidth})
        f[pos].clear();
    f[ItemField::ImageBorder] = "0";
    return JoinRecord(f);
}

TreeEditor::TreeEditor(MenuTree& tree, IdCounter& idCounter, CopyBuffer& copyBuffer, std::string installDir)
    : tree_(tree),
      idCounter_(idCounter),
      copyBuffer_(copyBuffer),
      installDir_(std::move(installDir)),
      structure_(tree) {
    // The structure commands create the node and its caption, and these callbacks then give it a
    // record, a look and an icon.
    structure_.onItemAdded = [this](MenuNode* n) { initNewItem(n); };
    structure_.onSubItemAdded = [this](MenuNode* n) { subItemAdded(n); };
    // The observer is removed in the destructor; tree_ is a reference, so the tree must outlive
    // the editor.
    tree_.addObserver(this);
    // Paste starts disabled whatever the buffer holds.
    enabled_ = SelectionCommands(tree_.selection(), true);
}

TreeEditor::~TreeEditor() { tree_.removeObserver(this); }

void TreeEditor::setEnabled(TreeCommandSet s) {
    // An unchanged set sends no notification, so the window hears only real changes.
    if (s == enabled_) return;
    enabled_ = s;
    if (onCommandsChanged) onCommandsChanged(enabled_);
}

// A view may announce the new current node after the selection it belongs
// to (a drag over several rows): with several nodes selected, the selection
// rules hold whichever comes last.
void TreeEditor::focusChanged(MenuNode* node) {
    if (tree_.selection().size() > 1)
        setEnabled(SelectionCommands(tree_.selection(), copyBuffer_.empty()));
    else
        setEnabled(UpdateTreeCommands(node, copyBuffer_.empty()));
}
void TreeEditor::selectionChanged() { setEnabled(SelectionCommands(tree_.selection(), copyBuffer_.empty())); }
// After a reset nothing is available until focus or selection is announced again.
void TreeEditor::treeReset() { setEnabled({}); }

void TreeEditor::setItemField(MenuNode* node, size_t position, const std::string& value) {
    // A node without a record, such as the top node, is left unchanged.
    if (!node->hasValue(colProperties)) return;
    Fields f = CompletedItemFields(node->text(colProperties));
    f[position] = value;
    tree_.setText(node, colProperties, JoinRecord(f));
}

// Sub-menu owners use an icon index raised by kSubMenuIconOffset, and a negative index means no
// icon. Lowering is skipped when the index is below kSubMenuIconOffset + 1, so the index never
// drops below the plain variant.
void TreeEditor::raiseIcon(MenuNode* node, int by) {
    const int icon = node->imageIndex();
    if (icon < 0) return;
    if (by < 0 && icon < kSubMenuIconOffset + 1) return;  // already the plain variant
    tree_.setImageIndex(node, icon + by);
}

// Candidates are the nearest earlier non-separator sibling (its record is not checked), then any
// other same-level non-separator with a record, and finally the parent, which may be the top node.
// initNewItem rejects a top or recordless model.
MenuNode* TreeEditor::findItemModel(MenuNode* node) const {
    for (MenuNode* s = node->prevSibling(); s; s = s->prevSibling())
        if (!s->isSeparator()) return s;
    for (MenuNode* n : SameLevelNodes(tree_, node))
        if (n != node && !n->isSeparator() && n->hasValue(colProperties)) return n;
    return node->parent();
}

// Candidates are the nearest earlier sibling with a group record, then the last such node at the
// same level, then a parent below the top whose group record is not checked. The result is null
// for a top-level item when no such group exists.
MenuNode* TreeEditor::findGroupModel(MenuNode* item) const {
    for (MenuNode* s = item->prevSibling(); s; s = s->prevSibling())
        if (s->hasValue(colGroupProperties)) return s;
    const std::vector<MenuNode*> sameLevel = SameLevelNodes(tree_, item);
    for (auto it = sameLevel.rbegin(); it != sameLevel.rend(); ++it)
        if ((*it)->hasValue(colGroupProperties)) return *it;
    MenuNode* parent = item->parent();
    if (parent && !parent->isTop()) return parent;
    return nullptr;
}

void TreeEditor::initNewItem(MenuNode* node) {
    MenuNode* model = findItemModel(node);
    // The caption was already set by the structure command, so it is read before the record is
    // written.
    const std::string caption = node->text(colStructure);
    // A model without record (a damaged tree) cannot lend its look.
    if (model && !model->isTop() && model->hasValue(colProperties))
        tree_.setText(node, colProperties,
                      CloneItemRecord(model->text(colProperties), NewId(idCounter_), caption));
    else
        tree_.setText(node, colProperties, DefaultItemRecord(kItemTypeText, caption, idCounter_));
    // The icon is always the plain text variant, whichever model lent the record.
    tree_.setImageIndex(node, ItemIcon(kItemTypeText, false));
}

std::string TreeEditor::newGroupRecord(MenuNode* item) {
    MenuNode* model = findGroupModel(item);
    if (model) {
        Fields f = SplitRecord(model->text(colGroupProperties));
        // A model group record too short to hold an identifier falls back to the default record
        // instead of being padded.
        if (f.size() > GroupField::Id) {
            f[GroupField::Id] = NewId(idCounter_);
            return JoinRecord(f);
        }
    }
    return DefaultGroupRecord(idCounter_);
}

std::string TreeEditor::arrowImagePath() const { return JoinFolder(installDir_, "res/arrow.gif"); }

// An owner of a sub-menu whose arrow a new sub-menu of `item` should wear:
// an earlier sibling, else another owner at the same depth, else (below the
// top level, where sub-menus open sideways alike) an owner at any lower depth.
static const MenuNode* FindArrowModel(const MenuTree& tree, const MenuNode* item) {
    // Only sub-menu owners qualify: nodes with a group record, an item record and a non-empty
    // arrow field. The item itself is excluded.
    auto wearsArrow = [item](const MenuNode* n) {
        return n != item && n->hasValue(colGroupProperties) && n->hasValue(colProperties) &&
               !GetField(n->text(colProperties), ItemField::Arrow).empty();
    };
    for (const MenuNode* s = item->prevSibling(); s; s = s->prevSibling())
        if (wearsArrow(s)) return s;
    for (const MenuNode* n : SameLevelNodes(tree, item))
        if (wearsArrow(n)) return n;
    // The top node's parent is null, so this scan only matches owners whose parent is an item, at
    // depth two or more.
    if (item->parent() && !item->parent()->isTop())
        for (const MenuNode* n : tree.allNodes())
            if (n->parent() && !n->parent()->isTop() && wearsArrow(n)) return n;
    return nullptr;
}

void TreeEditor::setArrow(MenuNode* item, bool on) {
    if (!item || item->isTop() || !item->hasValue(colProperties)) return;
    Fields f = CompletedItemFields(item->text(colProperties));
    // Switching the arrow off never consults a model.
    const MenuNode* model = on ? FindArrowModel(tree_, item) : nullptr;
    if (model) {
        // The menu's own arrows, with their size and spacing.
        const Fields m = CompletedItemFields(model->text(colProperties));
        // The border is copied too, and the early return keeps it from being reset to "0" below.
        for (size_t pos : {ItemField::Arrow, ItemField::ArrowOver, ItemField::ArrowHeight, ItemField::ArrowWidth,
                           ItemField::ArrowBorder})
            f[pos] = m[pos];
        tree_.setText(item, colProperties, JoinRecord(f));
        return;
    }
    if (on) {
        const std::string path = arrowImagePath();
        const ImageSize size = ReadImageSize(path);
        f[ItemField::Arrow] = EscapePathText(path);  // the installation folder may hold a comma
        f[ItemField::ArrowOver] = EscapePathText(path);
        f[ItemField::ArrowHeight] = std::to_string(size.height);
        f[ItemField::ArrowWidth] = std::to_string(size.width);
    } else {
        f[ItemField::Arrow].clear();
        f[ItemField::ArrowOver].clear();
        // When off, the paths are emptied and the sizes zeroed; both branches then set the border
        // to "0".
        f[ItemField::ArrowHeight] = "0";
        f[ItemField::ArrowWidth] = "0";
    }
    f[ItemField::ArrowBorder] = "0";
    tree_.setText(item, colProperties, JoinRecord(f));
}

void TreeEditor::subItemAdded(MenuNode* node) {
    initNewItem(node);
    MenuNode* parent = node->parent();
    // Only the parent's first child turns it into a sub-menu owner. Later children find the group
    // record already present and do not raise the icon again.
    if (parent && !parent->isTop() && !parent->hasValue(colGroupProperties)) {
        tree_.setText(parent, colGroupProperties, newGroupRecord(parent));
        setArrow(parent, true);
        raiseIcon(parent, kSubMenuIconOffset);
    }
}

void TreeEditor::addItem() { structure_.addItem(); }

void TreeEditor::addSubItem() { structure_.addSubItem(); }

void TreeEditor::addSeparator() {
    // The separator is first added as an ordinary item, which runs initNewItem and draws an
    // identifier, and is then overwritten.
    structure_.addItem();
    MenuNode* node = tree_.focused();
    if (!node || node->isTop()) return;
    tree_.setText(node, colStructure, kSeparatorCaption);
    // Takes the identifier just drawn for the item it replaces.
    tree_.setText(node, colProperties, DefaultItemRecord(kItemTypeSeparator, "", idCounter_));
    tree_.setImageIndex(node, ItemIcon(kItemTypeSeparator, false));
    // Commands are recomputed because the node became a separator after its focus was announced,
    // so AddSubItem and Paste must go.
    setEnabled(UpdateTreeCommands(node, copyBuffer_.empty()));
    if (onPanelsUpdate) onPanelsUpdate();
}

void TreeEditor::deleteSelected() {
    deleting_ = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clearFlag{deleting_};
    // The caption edit in progress ends first, so its text is stored before any node goes.
    if (onEndCaptionEdit) onEndCaptionEdit();

    const std::vector<MenuNode*> selection = tree_.selection();
    const std::unordered_set<MenuNode*> selected(selection.begin(), selection.end());
    // Parents that lose every child stop opening a sub-menu.
    std::unordered_set<MenuNode*> emptied;
    for (MenuNode* n : selection) {
        MenuNode* p = n->parent();
        // The emptied set handles each parent once, so selecting both children of B clears B's
        // sub-menu a single time.
        if (!p || p->isTop() || emptied.count(p)) continue;
        bool all = true;
        for (MenuNode* c : p->children()) all = all && selected.count(c);
        if (!all) continue;
        emptied.insert(p);
        tree_.clearCell(p, colGroupProperties);
        setArrow(p, false);
        raiseIcon(p, -kSubMenuIconOffset);
    }
    // Removing a node takes its subtree with it, so nested selected nodes are not removed a second
    // time.
    for (MenuNode* n : OutermostNodes(selection)) tree_.remove(n);
    // The selection is reset to whatever node the tree focuses after the removals.
    tree_.setSelection({tree_.focused()});
}

void TreeEditor::moveUp() {
    structure_.moveUp();
    // MoveUp and MoveDown depend on the new row, so the command set is recomputed.
    setEnabled(UpdateTreeCommands(tree_.focused(), copyBuffer_.empty()));
}

void TreeEditor::moveDown() {
    structure_.moveDown();
    setEnabled(UpdateTreeCommands(tree_.focused(), copyBuffer_.empty()));
}

void TreeEditor::copy() {
    // The buffer is cleared first, so if writing the lines fails it stays empty.
    copyBuffer_.clear();
    MenuNode* focused = tree_.focused();
    if (!focused) return;
    MenuTextWriter text(tree_);
    copyBuffer_.fill(text.nodeLines(focused, false));
    // This starts from the current set and only adds commands: Paste unless the node is a
    // separator, PasteAfter unless it is the top node.
    TreeCommandSet s = enabled_;
    if (!focused->isSeparator()) s.set(TreeCommand::Paste, true);
    if (!focused->isTop()) s.set(TreeCommand::PasteAfter, true);
    setEnabled(s);
}

// The focused node is copied and then the whole selection is deleted. Paste is switched on before
// copy runs.
void TreeEditor::cut() {
    TreeCommandSet s = enabled_;
    s.set(TreeCommand::Paste, true);
    setEnabled(s);
    copy();
    deleteSelected();
}

void TreeEditor::renumberEntries(CopyBuffer& buffer) {
    for (size_t i = 0; i < buffer.lines().size(); ++i) {
        const std::string entry(CopyBuffer::entryOf(buffer.lines()[i]));
        // Entries shorter than two characters, or with a single field, keep their text; the others
        // get a new field 1.
        if (entry.size() < 2) continue;
        Fields f = SplitRecord(entry);
        if (f.size() <= 1) continue;
        f[1] = NewId(idCounter_);
        buffer.setEntry(i, JoinRecord(f));
    }
}

void TreeEditor::paste() {
    MenuNode* target = tree_.focused();
    if (!target || copyBuffer_.empty()) return;
    // A leaf item becomes a sub-menu owner before the pasted children are built under it. An item
    // that already has children keeps its existing group record.
    if (!target->isTop() && !target->hasChildren()) {
        tree_.setText(target, colGroupProperties, DefaultGroupRecord(idCounter_));
        setArrow(target, true);
        raiseIcon(target, kSubMenuIconOffset);
    }
    // Fresh identifiers on every paste, written back into the buffer.
    renumberEntries(copyBuffer_);
    BuildNodes(tree_, target, copyBuffer_.lines(), 0);
    tree_.setExpanded(target, true, true);
    if (onPanelsUpdate) onPanelsUpdate();
}

void TreeEditor::insertAfter(MenuNode* target, CopyBuffer& buffer) {
    MenuNode* parent = target->parent();
    // Callers exclude the top node, so parent exists. The old child count marks where BuildNodes
    // starts appending.
    const size_t before = parent->childCount();
    BuildNodes(tree_, parent, buffer.lines(), 0);
    std::vector<MenuNode*> added(parent->children().begin() + long(before), parent->children().end());
    if (added.empty()) return;
    // Built at the end of the parent's list, then moved right after the target.
    size_t row = target->row() + 1;
    for (MenuNode* n : added) tree_.move(n, parent, row++);
    for (MenuNode* n : added)
        if (n->hasChildren()) tree_.setExpanded(n, true, true);
    tree_.focusOnly(added.front());
    if (onPanelsUpdate) onPanelsUpdate();
}

void TreeEditor::pasteAfter() {
    MenuNode* target = tree_.focused();
    // The top node has no siblings, so PasteAfter ignores it.
    if (!target || target->isTop() || copyBuffer_.empty()) return;
    renumberEntries(copyBuffer_);
    insertAfter(target, copyBuffer_);
}

void TreeEditor::duplicate() {
    MenuNode* target = tree_.focused();
    if (!target || target->isTop()) return;
    if (onEndCaptionEdit) onEndCaptionEdit();
    MenuTextWriter text(tree_);
    // A local buffer leaves the user's copy buffer untouched.
    CopyBuffer copy;
    copy.fill(text.nodeLines(target, false));
    renumberEntries(copy);
    insertAfter(target, copy);
}

bool TreeEditor::run(TreeCommand command) {
    // A true result only means the command was dispatched; the command itself may still do nothing
    // when its own precondition fails.
    if (!enabled_.has(command)) return false;
    switch (command) {
        case TreeCommand::AddItem:
            addItem();
            break;
        case TreeCommand::AddSubItem:
            addSubItem();
            break;
        case TreeCommand::AddSeparator:
            addSeparator();
            break;
        case TreeCommand::Delete:
            deleteSelected();
            break;
        case TreeCommand::MoveUp:
            moveUp();
            break;
        case TreeCommand::MoveDown:
            moveDown();
            break;
        case TreeCommand::Copy:
            copy();
            break;
        case TreeCommand::Cut:
            cut();
            break;
        case TreeCommand::Paste:
            paste();
            break;
        case TreeCommand::PasteAfter:
            pasteAfter();
            break;
        case TreeCommand::Duplicate:
            duplicate();
            break;
    }
    return true;
}

bool TreeEditor::canEditCaption(const MenuNode* node) const {
    return node && !node->isTop() && !node->isSeparator();
}

// Both caption handlers update the caption column and the Content field. A node without a record
// only gets the caption, because setItemField returns early.
void TreeEditor::captionChanging(MenuNode* node, const std::string& text) {
    if (!canEditCaption(node)) return;
    tree_.setText(node, colStructure, text);
    setItemField(node, ItemField::Content, EscapeFieldText(text));
}

void TreeEditor::captionEdited(MenuNode* node, const std::string& text) {
    if (!canEditCaption(node)) return;
    tree_.setText(node, colStructure, text);
    setItemField(node, ItemField::Content, CaptionFieldText(text));
}

}  // namespace qv
