#pragma once
// The menu tree: one top node for the menu as a whole, items below it. Each
// node has three cells (caption, item or global record, group record). The
// tree is the core's own data structure; views bind to it through
// TreeObserver, which announces every change so a view never rescans.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

enum Column : int { colStructure = 0, colProperties = 1, colGroupProperties = 2 };
inline constexpr int kColumnCount = 3;

class MenuTree;

class MenuNode {
public:
    MenuNode* parent() const { return parent_; }
    const std::vector<MenuNode*>& children() const { return children_; }
    bool hasChildren() const { return !children_.empty(); }
    size_t childCount() const { return children_.size(); }
    MenuNode* firstChild() const { return children_.empty() ? nullptr : children_.front(); }
    MenuNode* lastChild() const { return children_.empty() ? nullptr : children_.back(); }
    MenuNode* nextSibling() const;
    MenuNode* prevSibling() const;
    // Position among the parent's children (0 for the top node).
    size_t row() const;
    // Number of ancestors: 0 for the top node.
    int level() const;

    // A cell that was never written holds no value; reading it gives "".
    bool hasValue(int column) const { return cells_[column].has_value(); }
    const std::string& text(int column) const;
    const std::optional<std::string>& cell(int column) const { return cells_[column]; }

    // Image list index by item type (text 1, HTML 2, image 3, separator 4,
    // +6 while the item has sub-items); -1 when none is set.
    int imageIndex() const { return imageIndex_; }
    bool expanded() const { return expanded_; }

    bool isTop() const { return parent_ == nullptr; }
    bool isSeparator() const;

private:
    friend class MenuTree;
    MenuNode* parent_ = nullptr;
    std::vector<MenuNode*> children_;
    std::optional<std::string> cells_[kColumnCount];
    int imageIndex_ = -1;
    bool expanded_ = false;
};

// Every change of a MenuTree is announced before and after it happens.
class TreeObserver {
public:
    virtual ~TreeObserver() = default;
    virtual void nodeAboutToBeInserted(MenuNode* /*parent*/, size_t /*row*/) {}
    virtual void nodeInserted(MenuNode* /*node*/) {}
    virtual void nodeAboutToBeRemoved(MenuNode* /*node*/) {}
    virtual void nodeRemoved(MenuNode* /*parent*/, size_t /*row*/) {}
    // destRow counts in the destination parent's children before the move.
    virtual void nodeAboutToBeMoved(MenuNode* /*node*/, MenuNode* /*newParent*/, size_t /*destRow*/) {}
    virtual void nodeMoved(MenuNode* /*node*/) {}
    virtual void cellChanged(MenuNode* /*node*/, int /*column*/) {}
    virtual void iconChanged(MenuNode* /*node*/) {}
    virtual void expandedChanged(MenuNode* /*node*/) {}
    virtual void treeAboutToBeReset() {}
    virtual void treeReset() {}
    virtual void focusChanged(MenuNode* /*node*/) {}
    virtual void selectionChanged() {}
};

// A sub-tree taken out of a tree, with what it takes to put it back exactly:
// its place among the parent's children and every node's position in the
// all-nodes list (ascending), so the creation order comes back too.
struct DetachedSubtree {
    MenuNode* root = nullptr;
    MenuNode* parent = nullptr;
    size_t row = 0;
    std::vector<std::pair<size_t, std::unique_ptr<MenuNode>>> nodes;
};

// Hears every change of a tree's content after it happened, with the state
// before it, so the change can be taken back (the edit history).
class TreeRecorder {
public:
    virtual ~TreeRecorder() = default;
    virtual void recordCell(MenuNode* node, int column, const std::optional<std::string>& before) = 0;
    virtual void recordIcon(MenuNode* node, int before) = 0;
    virtual void recordInsert(MenuNode* node) = 0;
    // The removed nodes; a recorder that drops the subtree deletes them.
    virtual void recordRemove(DetachedSubtree subtree) = 0;
    virtual void recordMove(MenuNode* node, MenuNode* oldParent, size_t oldRow) = 0;
    // Every node was deleted.
    virtual void recordReset() = 0;
};

class MenuTree {
public:
    MenuTree();
    ~MenuTree();
    MenuTree(const MenuTree&) = delete;
    MenuTree& operator=(const MenuTree&) = delete;

    // The level-0 node; nullptr only while the tree has no nodes at all.
    MenuNode* top() const { return top_; }
    bool empty() const { return top_ == nullptr; }
    // Every node in creation order; the top node is entry 0.
    const std::vector<MenuNode*>& allNodes() const { return all_; }
    size_t count() const { return all_.size(); }

    // Creates the top node (tree must be empty) with the given caption; it is
    // announced as inserted at row 0 of a null parent.
    MenuNode* createTop(const std::string& caption);
    // Inserts a new node as child of parent at row (row == childCount appends).
    MenuNode* insertChild(MenuNode* parent, size_t row);
    MenuNode* appendChild(MenuNode* parent) { return insertChild(parent, parent->childCount()); }
    // Removes node with its subtree (not the top node); focus and selection drop it.
    // A lost focus moves to the next sibling, else the previous one, else the
    // parent; a selection left empty then holds the focused node.
    void remove(MenuNode* node);
    // Moves node with its subtree to newParent at row, counted before the move.
    // Moving onto itself or into its own subtree does nothing; returns whether it moved.
    bool move(MenuNode* node, MenuNode* newParent, size_t row);
    // Deletes every node; the tree is then empty.
    void clearAll();
    // Takes node and its subtree out as remove does (focus and selection
    // follow the same rules) but hands the nodes over instead of deleting
    // them, and records nothing.
    DetachedSubtree detach(MenuNode* node);
    // Puts a detached subtree back at its place and its creation-order
    // positions; the tree must be as it was right after the detach.
    void reattach(DetachedSubtree subtree);

    // The recorder hears every content change (not focus, selection or expansion).
    void setRecorder(TreeRecorder* recorder) { recorder_ = recorder; }

    void setText(MenuNode* node, int column, const std::string& text);
    void clearCell(MenuNode* node, int column);
    void setImageIndex(MenuNode* node, int index);
    void setExpanded(MenuNode* node, bool expanded, bool recursive = false);

    MenuNode* focused() const { return focused_; }
    void setFocused(MenuNode* node);
    // Selected nodes in the order they were selected. Setting an empty
    // selection selects the focused node again.
    const std::vector<MenuNode*>& selection() const { return selection_; }
    void setSelection(std::vector<MenuNode*> nodes);
    // Focus a node and make it the only selected one.
    void focusOnly(MenuNode* node);

    void addObserver(TreeObserver* observer);
    void removeObserver(TreeObserver* observer);

    // Rebuilding a whole tree (loading a project) is announced as one reset:
    // between begin and end no other notification is sent, and observers
    // re-read the tree on treeReset. Calls nest; only the outermost pair announces.
    void beginReset();
    void endReset();
    class ResetScope {
    public:
        explicit ResetScope(MenuTree& tree) : tree_(tree) { tree_.beginReset(); }
        ~ResetScope() { tree_.endReset(); }
        ResetScope(const ResetScope&) = delete;
        ResetScope& operator=(const ResetScope&) = delete;

    private:
        MenuTree& tree_;
    };

private:
    template <typename F>
    void notify(F&& f);

    MenuNode* top_ = nullptr;
    std::vector<MenuNode*> all_;
    std::vector<std::unique_ptr<MenuNode>> owned_;
    MenuNode* focused_ = nullptr;
    std::vector<MenuNode*> selection_;
    std::vector<TreeObserver*> observers_;
    TreeRecorder* recorder_ = nullptr;
    int resetDepth_ = 0;
};

// Walks.
// Display order: a node before its children, depth first.
// Uses its own stack, so a menu nested thousands of levels deep (as a damaged
// file can describe) cannot exhaust the call stack. f must not change the tree.
template <typename F>
void ForEachInDisplayOrder(MenuNode* node, F&& f) {
    if (!node) return;
    std::vector<MenuNode*> pending{node};
    while (!pending.empty()) {
        MenuNode* n = pending.back();
        pending.pop_back();
        f(n);
        const auto& children = n->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
}
// Nodes of the all-nodes list at the given node's level, in creation order.
std::vector<MenuNode*> SameLevelNodes(const MenuTree& tree, const MenuNode* node);

}  // namespace qv
