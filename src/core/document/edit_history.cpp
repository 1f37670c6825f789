/*
 * Records every change of the menu tree and of the web paths as a typed change, groups the changes
 * into steps and replays them backwards or forwards. The tree reports each change through the
 * recorder hooks that the constructor installs. Each record method passes its change to add, which
 * appends it to the open step or wraps it in a step of its own. beginStep and endStep count
 * nesting in depth_, so only the outermost pair opens or closes a step. undo and redo set
 * replaying_ while they run, so the tree's reports of the replayed changes are not recorded again.
 */
#include "core/document/edit_history.h"

#include <algorithm>
#include <variant>

namespace qv {

// An absent before or after value stands for an empty cell: replaying it clears the cell instead
// of setting text.
struct CellChange {
    MenuNode* node;
    int column;
    std::optional<std::string> before, after;
};
struct IconChange {
    MenuNode* node;
    int before, after;
};
// An inserted node: while undone the history holds it, detached.
struct InsertChange {
    MenuNode* node;
    DetachedSubtree undone;
};
// A removed sub-tree: while done the history holds it, detached.
struct RemoveChange {
    MenuNode* root;
    DetachedSubtree removed;
};
// Both positions are kept, so undo and redo each place the node at a fixed spot through
// MoveToIndex instead of moving it by an offset.
struct MoveChange {
    MenuNode* node;
    MenuNode* oldParent;
    size_t oldRow;
    MenuNode* newParent;
    size_t newRow;
};
// which is handed unchanged to the PathSetter on replay.
struct PathChange {
    int which;
    std::string before, after;
};

struct EditHistory::Change {
    std::variant<CellChange, IconChange, InsertChange, RemoveChange, MoveChange, PathChange> what;
};

// serial identifies the state reached by doing this step and is compared with the saved point. The
// before view is taken in beginStep and the after view in endStep.
struct EditHistory::Step {
    std::uint64_t serial = 0;
    std::string name;
    std::string mergeKey;
    std::vector<Change> changes;
    MenuNode* focusBefore = nullptr;
    std::vector<MenuNode*> selectionBefore;
    MenuNode* focusAfter = nullptr;
    std::vector<MenuNode*> selectionAfter;
};

// The destructor removes this hook again, so the tree never reports to a history that has been
// destroyed.
EditHistory::EditHistory(MenuTree& tree, PathSetter setPath) : tree_(tree), setPath_(std::move(setPath)) {
    tree_.setRecorder(this);
}

EditHistory::~EditHistory() { tree_.setRecorder(nullptr); }

std::string EditHistory::undoName() const { return canUndo() ? steps_[done_ - 1]->name : std::string(); }
std::string EditHistory::redoName() const { return canRedo() ? steps_[done_]->name : std::string(); }

void EditHistory::changed() {
    if (onChanged) onChanged();
}

// After clear both this and saved_ are 0, so a fresh history is at its saved point.
std::uint64_t EditHistory::currentStep() const { return done_ > 0 ? steps_[done_ - 1]->serial : 0; }

// depth_ is reset too, so an endStep still pending from an old scope returns at once.
void EditHistory::clear() {
    open_.reset();
    depth_ = 0;
    steps_.clear();
    done_ = 0;
    mergeOpen_ = false;
    saved_ = 0;
    changed();
}

void EditHistory::beginStep(const std::string& name, const std::string& mergeKey) {
    // depth_ rises even when not recording, so every endStep still has its beginStep to balance.
    // While not recording, open_ stays null.
    if (depth_++ > 0 || !recording()) return;
    // Merging reopens the last step: its changes and its state before stay.
    if (!mergeKey.empty() && mergeOpen_ && done_ == steps_.size() && done_ > 0 &&
        steps_.back()->mergeKey == mergeKey) {
        open_ = std::move(steps_.back());
        steps_.pop_back();
        --done_;
        // The step grows: it is no longer the state that was saved.
        open_->serial = nextSerial_++;
        return;
    }
    open_ = std::make_unique<Step>();
    open_->serial = nextSerial_++;
    open_->name = name;
    open_->mergeKey = mergeKey;
    open_->focusBefore = tree_.focused();
    open_->selectionBefore = tree_.selection();
}

void EditHistory::endStep() {
    // Only the outermost endStep gets past this, and only when its beginStep opened a step.
    if (depth_ == 0 || --depth_ > 0 || !open_) return;
    std::unique_ptr<Step> step = std::move(open_);
    // A reopened merged step that cancels out is dropped whole. The earlier keystrokes it held go
    // too, because together they left nothing changed.
    if (step->changes.empty() || isNoOp(*step)) {
        // A merged step whose changes cancel out (a caption edit abandoned) goes.
        mergeOpen_ = false;
        changed();
        return;
    }
    step->focusAfter = tree_.focused();
    step->selectionAfter = tree_.selection();
    // A new step replaces whatever was undone.
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    mergeOpen_ = !steps_.back()->mergeKey.empty();
    // Past kMaxSteps the oldest step is dropped. If it carried the saved serial, the saved point
    // can no longer be reached.
    if (steps_.size() > kMaxSteps) steps_.erase(steps_.begin());
    done_ = steps_.size();
    changed();
}

void EditHistory::add(Change change) {
    if (open_) {
        open_->changes.push_back(std::move(change));
        return;
    }
    // A change outside any scope is a step of its own.
    beginStep("Edit");
    if (open_) open_->changes.push_back(std::move(change));
    endStep();
}

// For each cell or path, the value before its first change is compared with the value after its
// last change. For example, a caption going "A" to "AB" and back to "A" cancels out. Icon changes
// are judged one at a time, so changing an icon and changing it back does not count as cancelled.
// Any insert, remove or move makes the step count.
bool EditHistory::isNoOp(const Step& step) {
    // Only value changes can cancel out; compare each cell's first and last state.
    for (size_t i = 0; i < step.changes.size(); ++i) {
        const auto& what = step.changes[i].what;
        if (const auto* cell = std::get_if<CellChange>(&what)) {
            std::optional<std::string> last = cell->after;
            bool first = true;
            for (size_t j = 0; j < i; ++j) {
                const auto* earlier = std::get_if<CellChange>(&step.changes[j].what);
                if (earlier && earlier->node == cell->node && earlier->column == cell->column) first = false;
            }
            if (!first) continue;
            for (size_t j = i + 1; j < step.changes.size(); ++j) {
                const auto* later = std::get_if<CellChange>(&step.changes[j].what);
                if (later && later->node == cell->node && later->column == cell->column) last = later->after;
            }
            if (last != cell->before) return false;
        } else if (const auto* path = std::get_if<PathChange>(&what)) {
            std::string last = path->after;
            bool first = true;
            for (size_t j = 0; j < i; ++j) {
                const auto* earlier = std::get_if<PathChange>(&step.changes[j].what);
                if (earlier && earlier->which == path->which) first = false;
            }
            if (!first) continue;
            for (size_t j = i + 1; j < step.changes.size(); ++j) {
                const auto* later = std::get_if<PathChange>(&step.changes[j].what);
                if (later && later->which == path->which) last = later->after;
            }
            if (last != path->before) return false;
        } else if (const auto* icon = std::get_if<IconChange>(&what)) {
            if (icon->before != icon->after) return false;
        } else {
            return false;
        }
    }
    return true;
}

void EditHistory::recordCell(MenuNode* node, int column, const std::optional<std::string>& before) {
    if (!recording()) return;
    // The after value is read from the node at report time, so the tree must report only after it
    // has applied the change.
    add({CellChange{node, column, before, node->cell(column)}});
}

void EditHistory::recordIcon(MenuNode* node, int before) {
    if (!recording()) return;
    add({IconChange{node, before, node->imageIndex()}});
}

void EditHistory::recordInsert(MenuNode* node) {
    if (!recording()) return;
    // undone starts empty: while the insert is done, the node stays in the tree.
    add({InsertChange{node, {}}});
}

void EditHistory::recordRemove(DetachedSubtree subtree) {
    if (!recording()) return;  // the nodes go with the subtree
    // The root pointer is read first, because the subtree is moved into the change on the next
    // line.
    MenuNode* root = subtree.root;
    add({RemoveChange{root, std::move(subtree)}});
}

void EditHistory::recordMove(MenuNode* node, MenuNode* oldParent, size_t oldRow) {
    if (!recording()) return;
    // The new parent and row are read from the node itself, so this report too must come after the
    // move.
    add({MoveChange{node, oldParent, oldRow, node->parent(), node->row()}});
}

// This check is not gated by suspended_, so a reset made while suspended still clears the whole
// history.
void EditHistory::recordReset() {
    // Every node is gone: no step can be replayed any more.
    if (replaying_) return;
    clear();
}

void EditHistory::recordPath(int which, const std::string& before, const std::string& after) {
    // A path set to its own value is not recorded.
    if (!recording() || before == after) return;
    add({PathChange{which, before, after}});
}

// Moves node so that it ends at index row of parent.
static void MoveToIndex(MenuTree& tree, MenuNode* node, MenuNode* parent, size_t row) {
    // When the node moves to a later row under the same parent, tree.move is given one more than
    // the wanted row. For example, going from row 1 to row 3 passes 4. Every other case passes the
    // row unchanged.
    const bool sameParentLater = node->parent() == parent && row > node->row();
    tree.move(node, parent, sameParentLater ? row + 1 : row);
}

void EditHistory::undoChange(Change& change) {
    std::visit(
        [this](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, CellChange>) {
                if (c.before)
                    tree_.setText(c.node, c.column, *c.before);
                else
                    tree_.clearCell(c.node, c.column);
            } else if constexpr (std::is_same_v<T, IconChange>) {
                tree_.setImageIndex(c.node, c.before);
            } else if constexpr (std::is_same_v<T, InsertChange>) {
                // While the insert is undone, the history owns the detached node through undone.
                c.undone = tree_.detach(c.node);
            } else if constexpr (std::is_same_v<T, RemoveChange>) {
                tree_.reattach(std::move(c.removed));
                // removed is reset after the move, so a later redo can detach into it again.
                c.removed = {};
            } else if constexpr (std::is_same_v<T, MoveChange>) {
                MoveToIndex(tree_, c.node, c.oldParent, c.oldRow);
            } else if constexpr (std::is_same_v<T, PathChange>) {
                // Without a setter, path changes are kept in the history but have no effect when
                // replayed.
                if (setPath_) setPath_(c.which, c.before);
            }
        },
        change.what);
}

void EditHistory::redoChange(Change& change) {
    std::visit(
        [this](auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, CellChange>) {
                if (c.after)
                    tree_.setText(c.node, c.column, *c.after);
                else
                    tree_.clearCell(c.node, c.column);
            } else if constexpr (std::is_same_v<T, IconChange>) {
                tree_.setImageIndex(c.node, c.after);
            } else if constexpr (std::is_same_v<T, InsertChange>) {
                tree_.reattach(std::move(c.undone));
                c.undone = {};
            } else if constexpr (std::is_same_v<T, RemoveChange>) {
                // Redoing the removal takes the sub-tree back out and keeps it again until the
                // next undo.
                c.removed = tree_.detach(c.root);
            } else if constexpr (std::is_same_v<T, MoveChange>) {
                MoveToIndex(tree_, c.node, c.newParent, c.newRow);
            } else if constexpr (std::is_same_v<T, PathChange>) {
                if (setPath_) setPath_(c.which, c.after);
            }
        },
        change.what);
}

void EditHistory::restoreView(const std::vector<MenuNode*>& selection, MenuNode* focused) {
    tree_.setFocused(focused);
    tree_.setSelection(selection);
}

bool EditHistory::undo() {
    // Replaying is refused while a scope is open, because the open step is not yet in steps_.
    if (!canUndo() || depth_ > 0) return false;
    Step& step = *steps_[done_ - 1];
    replaying_ = true;
    // Changes are undone in reverse order. For example, after inserting a node and then editing
    // its cell, the cell edit is undone before the node is detached.
    for (auto it = step.changes.rbegin(); it != step.changes.rend(); ++it) undoChange(*it);
    restoreView(step.selectionBefore, step.focusBefore);
    replaying_ = false;
    --done_;
    // Merging ends here, so the next edit never joins a step that was just undone or redone.
    mergeOpen_ = false;
    changed();
    return true;
}

bool EditHistory::redo() {
    if (!canRedo() || depth_ > 0) return false;
    Step& step = *steps_[done_];
    replaying_ = true;
    // Redo replays the changes in the order they were recorded.
    for (Change& change : step.changes) redoChange(change);
    restoreView(step.selectionAfter, step.focusAfter);
    replaying_ = false;
    ++done_;
    mergeOpen_ = false;
    changed();
    return true;
}

}  // namespace qv
