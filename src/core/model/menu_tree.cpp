/*
 * Owns every node in owned_ and also lists the same nodes in creation order in all_; the parent_
 * and children_ pointers give the tree its shape. Each mutating method announces itself through
 * notify before and after the change, then tells the recorder, if one is set, what changed and the
 * prior value. detach and reattach carry whole subtrees out and back in, with ownership held in a
 * DetachedSubtree. Focus and selection are kept by the tree and repaired whenever a removal takes
 * nodes from them. While a reset is open, notify sends nothing.
 */
#include "core/model/menu_tree.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/model/records.h"

namespace qv {

// A shared empty string lets text return a reference even for a cell that was never written.
static const std::string kEmptyText;

MenuNode* MenuNode::nextSibling() const {
    if (!parent_) return nullptr;
    const auto& sib = parent_->children_;
    size_t r = row();
    return r + 1 < sib.size() ? sib[r + 1] : nullptr;
}

MenuNode* MenuNode::prevSibling() const {
    if (!parent_) return nullptr;
    size_t r = row();
    return r > 0 ? parent_->children_[r - 1] : nullptr;
}

size_t MenuNode::row() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    // This is a linear search of the siblings, so row, nextSibling and prevSibling each cost time
    // in proportion to the parent's child count.
    return size_t(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

int MenuNode::level() const {
    int n = 0;
    for (const MenuNode* p = parent_; p; p = p->parent_) ++n;
    return n;
}

const std::string& MenuNode::text(int column) const {
    // There is no bounds check here: column must lie in 0..kColumnCount-1, unlike setText and
    // clearCell, which ignore a bad column.
    const auto& c = cells_[column];
    return c ? *c : kEmptyText;
}

bool MenuNode::isSeparator() const { return text(colStructure) == kSeparatorCaption; }

MenuTree::MenuTree() = default;
MenuTree::~MenuTree() = default;

template <typename F>
void MenuTree::notify(F&& f) {
    if (resetDepth_ > 0) return;  // announced as a whole by endReset
    // Copy: an observer may detach itself while being notified.
    std::vector<TreeObserver*> observers = observers_;
    for (TreeObserver* o : observers) f(*o);
}

MenuNode* MenuTree::createTop(const std::string& caption) {
    // A second call returns the existing top node and leaves its caption unchanged; createTop
    // never notifies the recorder.
    if (top_) return top_;
    notify([](TreeObserver& o) { o.nodeAboutToBeInserted(nullptr, 0); });
    owned_.push_back(std::make_unique<MenuNode>());
    top_ = owned_.back().get();
    top_->cells_[colStructure] = caption;
    all_.push_back(top_);
    notify([&](TreeObserver& o) { o.nodeInserted(top_); });
    return top_;
}

MenuNode* MenuTree::insertChild(MenuNode* parent, size_t row) {
    if (!parent) return nullptr;
    // A row past the end becomes an append: row 9 with 3 children inserts at 3.
    row = std::min(row, parent->children_.size());
    notify([&](TreeObserver& o) { o.nodeAboutToBeInserted(parent, row); });
    owned_.push_back(std::make_unique<MenuNode>());
    MenuNode* node = owned_.back().get();
    node->parent_ = parent;
    parent->children_.insert(parent->children_.begin() + std::ptrdiff_t(row), node);
    all_.push_back(node);
    notify([&](TreeObserver& o) { o.nodeInserted(node); });
    if (recorder_) recorder_->recordInsert(node);
    return node;
}

DetachedSubtree MenuTree::detach(MenuNode* node) {
    DetachedSubtree out;
    if (!node || node->isTop() || !node->parent_) return out;
    MenuNode* parent = node->parent_;
    const size_t row = node->row();

    // Work out where the focus goes before the node disappears: the next
    // sibling, else the previous one, else the parent.
    bool focusLost = false;
    // Focus is lost when the focused node is the removed node or lies anywhere in its subtree, so
    // the walk goes up from the focused node.
    for (MenuNode* f = focused_; f; f = f->parent_)
        if (f == node) focusLost = true;
    MenuNode* newFocus = nullptr;
    if (focusLost) {
        newFocus = node->nextSibling();
        if (!newFocus) newFocus = node->prevSibling();
        if (!newFocus) newFocus = parent;
    }
    // A smaller size after the sweep means a selected node was inside the subtree.
    const size_t selectedBefore = selection_.size();

    notify([&](TreeObserver& o) { o.nodeAboutToBeRemoved(node); });
    parent->children_.erase(parent->children_.begin() + std::ptrdiff_t(row));
    node->parent_ = nullptr;
    // Mark the whole subtree, then sweep the lists once, so taking out a
    // large subtree stays linear in the size of the tree.
    std::unordered_set<const MenuNode*> doomed;
    ForEachInDisplayOrder(node, [&](MenuNode* n) { doomed.insert(n); });
    auto isDoomed = [&](const MenuNode* n) { return doomed.count(n) > 0; };
    std::unordered_map<const MenuNode*, std::unique_ptr<MenuNode>> taken;
    for (auto& p : owned_)
        if (isDoomed(p.get())) taken.emplace(p.get(), std::move(p));
    owned_.erase(std::remove(owned_.begin(), owned_.end(), nullptr), owned_.end());
    // Walking all_ by index records the positions in ascending order. reattach depends on that
    // order: inserting back in this order puts each node at its old index again.
    for (size_t i = 0; i < all_.size(); ++i)
        if (isDoomed(all_[i])) out.nodes.emplace_back(i, std::move(taken[all_[i]]));
    all_.erase(std::remove_if(all_.begin(), all_.end(), isDoomed), all_.end());
    selection_.erase(std::remove_if(selection_.begin(), selection_.end(), isDoomed), selection_.end());
    out.root = node;
    out.parent = parent;
    out.row = row;
    notify([&](TreeObserver& o) { o.nodeRemoved(parent, row); });

    if (focusLost) {
        focused_ = newFocus;
        notify([&](TreeObserver& o) { o.focusChanged(newFocus); });
    }
    // If the removed focused node was the only one selected, focus moves to its next sibling and
    // the selection becomes just that sibling.
    if (selection_.size() != selectedBefore || (selection_.empty() && focused_)) {
        // A change that leaves no node selected selects the focused node again.
        if (selection_.empty() && focused_) selection_.push_back(focused_);
        notify([](TreeObserver& o) { o.selectionChanged(); });
    }
    return out;
}

void MenuTree::remove(MenuNode* node) {
    DetachedSubtree removed = detach(node);
    // Without a recorder, removed goes out of scope here and its unique_ptrs delete the whole
    // subtree.
    if (recorder_ && removed.root) recorder_->recordRemove(std::move(removed));
}

void MenuTree::reattach(DetachedSubtree subtree) {
    MenuNode* parent = subtree.parent;
    if (!subtree.root || !parent) return;
    const size_t row = std::min(subtree.row, parent->children_.size());
    notify([&](TreeObserver& o) { o.nodeAboutToBeInserted(parent, row); });
    parent->children_.insert(parent->children_.begin() + std::ptrdiff_t(row), subtree.root);
    subtree.root->parent_ = parent;
    for (auto& [position, node] : subtree.nodes) {
        // Positions are clamped against all_'s current size.
        all_.insert(all_.begin() + std::ptrdiff_t(std::min(position, all_.size())), node.get());
        owned_.push_back(std::move(node));
    }
    notify([&](TreeObserver& o) { o.nodeInserted(subtree.root); });
}

bool MenuTree::move(MenuNode* node, MenuNode* newParent, size_t row) {
    if (!node || !newParent || node->isTop()) return false;
    // Finding node while walking up from newParent means the target is the node itself or lies
    // inside its subtree.
    for (MenuNode* p = newParent; p; p = p->parent_)
        if (p == node) return false;  // onto itself or into its own subtree
    MenuNode* oldParent = node->parent_;
    const size_t oldRow = node->row();
    row = std::min(row, newParent->children_.size());
    // Within one parent, rows oldRow and oldRow + 1 both mean "stay".
    if (oldParent == newParent && (row == oldRow || row == oldRow + 1)) return false;

    notify([&](TreeObserver& o) { o.nodeAboutToBeMoved(node, newParent, row); });
    oldParent->children_.erase(oldParent->children_.begin() + std::ptrdiff_t(oldRow));
    // After the erase, later rows in the same parent shift down by one. Moving row 1 to row 4
    // therefore inserts at 3, just before the node that was at row 4.
    size_t insertAt = (oldParent == newParent && row > oldRow) ? row - 1 : row;
    newParent->children_.insert(newParent->children_.begin() + std::ptrdiff_t(insertAt), node);
    node->parent_ = newParent;
    notify([&](TreeObserver& o) { o.nodeMoved(node); });
    // The old parent and old row are enough for the recorder to move the node back.
    if (recorder_) recorder_->recordMove(node, oldParent, oldRow);
    return true;
}

void MenuTree::clearAll() {
    notify([](TreeObserver& o) { o.treeAboutToBeReset(); });
    top_ = nullptr;
    focused_ = nullptr;
    selection_.clear();
    all_.clear();
    // Clearing owned_ destroys every node, after all raw pointers to them have been dropped.
    owned_.clear();
    notify([](TreeObserver& o) { o.treeReset(); });
    if (recorder_) recorder_->recordReset();
}

void MenuTree::setText(MenuNode* node, int column, const std::string& text) {
    if (!node || column < 0 || column >= kColumnCount) return;
    std::optional<std::string> before = std::move(node->cells_[column]);
    node->cells_[column] = text;
    notify([&](TreeObserver& o) { o.cellChanged(node, column); });
    // Observers hear even an unchanged write, but only a real change is recorded. Writing "" to a
    // never-written cell counts as a change, since an empty optional differs from "".
    if (recorder_ && before != node->cells_[column]) recorder_->recordCell(node, column, before);
}

void MenuTree::clearCell(MenuNode* node, int column) {
    if (!node || column < 0 || column >= kColumnCount) return;
    std::optional<std::string> before = std::move(node->cells_[column]);
    node->cells_[column].reset();
    notify([&](TreeObserver& o) { o.cellChanged(node, column); });
    // Clearing a cell that holds no value records nothing.
    if (recorder_ && before) recorder_->recordCell(node, column, before);
}

void MenuTree::setImageIndex(MenuNode* node, int index) {
    if (!node || node->imageIndex_ == index) return;
    const int before = node->imageIndex_;
    node->imageIndex_ = index;
    notify([&](TreeObserver& o) { o.iconChanged(node); });
    if (recorder_) recorder_->recordIcon(node, before);
}

void MenuTree::setExpanded(MenuNode* node, bool expanded, bool recursive) {
    if (!node) return;
    // Only nodes whose state actually flips are announced; recursive covers the node and its whole
    // subtree.
    auto apply = [&](MenuNode* n) {
        if (n->expanded_ == expanded) return;
        n->expanded_ = expanded;
        notify([&](TreeObserver& o) { o.expandedChanged(n); });
    };
    if (recursive)
        ForEachInDisplayOrder(node, apply);
    else
        apply(node);
}

void MenuTree::setFocused(MenuNode* node) {
    if (focused_ == node) return;
    focused_ = node;
    notify([&](TreeObserver& o) { o.focusChanged(node); });
}

void MenuTree::setSelection(std::vector<MenuNode*> nodes) {
    // Null entries are dropped but duplicates are kept; with no focused node, the selection can
    // end up empty.
    nodes.erase(std::remove(nodes.begin(), nodes.end(), nullptr), nodes.end());
    if (nodes.empty() && focused_) nodes.push_back(focused_);
    selection_ = std::move(nodes);
    notify([](TreeObserver& o) { o.selectionChanged(); });
}

void MenuTree::focusOnly(MenuNode* node) {
    setFocused(node);
    setSelection(node ? std::vector<MenuNode*>{node} : std::vector<MenuNode*>{});
}

void MenuTree::beginReset() {
    if (resetDepth_ == 0) notify([](TreeObserver& o) { o.treeAboutToBeReset(); });
    ++resetDepth_;
}

void MenuTree::endReset() {
    if (resetDepth_ == 0) return;
    // An extra endReset with no open reset is ignored.
    if (--resetDepth_ == 0) notify([](TreeObserver& o) { o.treeReset(); });
}

void MenuTree::addObserver(TreeObserver* observer) {
    // Null observers and ones already registered are ignored, so each observer is notified once
    // per change.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void MenuTree::removeObserver(TreeObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

std::vector<MenuNode*> SameLevelNodes(const MenuTree& tree, const MenuNode* node) {
    std::vector<MenuNode*> out;
    if (!node) return out;
    const int level = node->level();
    // level is recomputed for every node, so the cost grows with the node count times the tree's
    // depth.
    for (MenuNode* n : tree.allNodes())
        if (n->level() == level) out.push_back(n);
    return out;
}

}  // namespace qv
