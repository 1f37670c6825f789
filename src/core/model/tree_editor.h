#pragma once
// The tree commands (Add Item, Add Sub Item, Add Separator, Delete,
// Move Up, Move Down, Copy, Cut, Paste as Child, Paste, Duplicate), the record rules behind new items
// and sub-menus, the copy buffer and in-place caption editing, without a GUI.
// The editor watches the tree's focus and selection and keeps the set of
// available commands up to date.
#include <functional>
#include <string>

#include "core/model/copy_buffer.h"
#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"
#include "core/model/tree_commands.h"
#include "core/model/tree_structure_commands.h"

namespace qv {

// The item record with the model's look: identifier, caption, link, tip,
// status, target, type, arrow and image fields reset. A short record is first
// completed with empty fields.
std::string CloneItemRecord(const std::string& record, const std::string& id, const std::string& caption);

class TreeEditor : private TreeObserver {
public:
    // installDir holds res/arrow.gif, whose size the sub-menu arrow takes.
    TreeEditor(MenuTree& tree, IdCounter& idCounter, CopyBuffer& copyBuffer, std::string installDir);
    ~TreeEditor() override;
    TreeEditor(const TreeEditor&) = delete;
    TreeEditor& operator=(const TreeEditor&) = delete;

    MenuTree& tree() { return tree_; }
    TreeStructureCommands& structure() { return structure_; }
    IdCounter& idCounter() { return idCounter_; }
    CopyBuffer& copyBuffer() { return copyBuffer_; }
    const std::string& installDir() const { return installDir_; }

    // Commands. Each does nothing when its precondition fails; Run also
    // refuses a command that is not available.
    void addItem();
    void addSubItem();
    void addSeparator();
    void deleteSelected();
    void moveUp();
    void moveDown();
    void copy();  // throws InternalError (buffer left empty) for an item without record
    void cut();
    void paste();
    // Paste as siblings right after the focused item (not the top node); the
    // first pasted item takes the focus.
    void pasteAfter();
    // A copy of the focused item with its sub-menu, fresh identifiers, right
    // after it; the copy buffer is left alone. The copy takes the focus.
    void duplicate();
    bool run(TreeCommand command);

    // Drag and drop: moves the nodes (each with its subtree; nodes inside
    // another listed node go along with it) to parent, before the child now at
    // row (row == child count appends), in display order. Records and
    // identifiers stay. As with Paste, an item that gains its first children
    // opens a sub-menu (default group record, arrow, icon); as with Delete, an
    // item that loses all its children stops opening one. Refused when a node
    // is the top node, when parent is a separator, or when parent lies inside
    // a moved node's subtree. Returns whether anything moved.
    bool canMoveNodes(const std::vector<MenuNode*>& nodes, const MenuNode* parent) const;
    bool moveNodes(const std::vector<MenuNode*>& nodes, MenuNode* parent, size_t row);

    TreeCommandSet enabledCommands() const { return enabled_; }
    // Set while Delete runs: the settings panels must not write back then.
    bool deleting() const { return deleting_; }

    // Rules behind the commands.
    void initNewItem(MenuNode* node);
    MenuNode* findItemModel(MenuNode* node) const;
    MenuNode* findGroupModel(MenuNode* item) const;
    std::string newGroupRecord(MenuNode* item);
    void setArrow(MenuNode* item, bool on);
    std::string arrowImagePath() const;

    // In-place editing of column 0: refused for the top node and separators.
    bool canEditCaption(const MenuNode* node) const;
    // While typing: Content = the text escaped.
    void captionChanging(MenuNode* node, const std::string& text);
    // When editing ends: Content = CaptionFieldText(text), so a typed "\r\n" stays a line break.
    void captionEdited(MenuNode* node, const std::string& text);

    // Hooks for the window: end a caption edit in progress keeping its text;
    // the available commands changed; the settings panels must be refilled.
    std::function<void()> onEndCaptionEdit;
    std::function<void(TreeCommandSet)> onCommandsChanged;
    std::function<void()> onPanelsUpdate;

private:
    void subItemAdded(MenuNode* node);
    // Gives every record line of buffer a fresh identifier (written back).
    void renumberEntries(CopyBuffer& buffer);
    // Builds buffer's lines as siblings right after target; the first new node takes the focus.
    void insertAfter(MenuNode* target, CopyBuffer& buffer);
    void raiseIcon(MenuNode* node, int by);
    void setEnabled(TreeCommandSet s);
    void setItemField(MenuNode* node, size_t position, const std::string& value);

    void focusChanged(MenuNode* node) override;
    void selectionChanged() override;
    void treeReset() override;

    MenuTree& tree_;
    IdCounter& idCounter_;
    CopyBuffer& copyBuffer_;
    std::string installDir_;
    TreeStructureCommands structure_;
    TreeCommandSet enabled_;
    bool deleting_ = false;
};

}  // namespace qv
