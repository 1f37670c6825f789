#pragma once
// The edit history of a document: every change of the menu tree (insert,
// remove, move, cell text, icon) and of the web paths is kept as a reversible
// step. The tree reports its changes as they happen (TreeRecorder); a scope
// groups the changes of one command into one step, and a scope with a merge
// key joins the step before it when that step had the same key (keystrokes
// into one field of the same nodes). Undo and redo put the focus and the
// selection back as they were before and after the step. The identifier
// counter is not part of the history: an undone item's identifier is never
// drawn again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/menu_tree.h"

namespace qv {

class EditHistory : private TreeRecorder {
public:
    // The web path setter the history calls when undoing or redoing a path change.
    using PathSetter = std::function<void(int which, const std::string& text)>;
    EditHistory(MenuTree& tree, PathSetter setPath);
    ~EditHistory() override;
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < steps_.size(); }
    // Name of the step the next undo or redo takes back ("Delete"); "" when none.
    std::string undoName() const;
    std::string redoName() const;
    bool undo();
    bool redo();
    // Forgets every step (a new or opened document); the state now is the saved one.
    void clear();
    size_t stepCount() const { return steps_.size(); }

    // The saved point: the state the document's file holds. The history is
    // at it when the step done last is the one that was done last when the
    // document was saved (undoing or redoing back to it counts).
    void markSaved() { saved_ = currentStep(); }
    bool atSavedPoint() const { return depth_ == 0 && saved_ == currentStep(); }

    // Scopes nest; the outermost one makes the step. An empty mergeKey never merges.
    void beginStep(const std::string& name, const std::string& mergeKey = {});
    void endStep();
    // The next step starts afresh even if its key matches the last one.
    void breakMerge() { mergeOpen_ = false; }
    // While suspended, changes are not recorded (loading a document).
    void suspend() { ++suspended_; }
    void resume() { --suspended_; }

    void recordPath(int which, const std::string& before, const std::string& after);

    // Notified after every change of what can be undone or redone.
    std::function<void()> onChanged;

    // Steps kept at most; the oldest are forgotten first.
    static constexpr size_t kMaxSteps = 1000;

private:
    struct Change;
    struct Step;

    void recordCell(MenuNode* node, int column, const std::optional<std::string>& before) override;
    void recordIcon(MenuNode* node, int before) override;
    void recordInsert(MenuNode* node) override;
    void recordRemove(DetachedSubtree subtree) override;
    void recordMove(MenuNode* node, MenuNode* oldParent, size_t oldRow) override;
    void recordReset() override;

    bool recording() const { return suspended_ == 0 && !replaying_; }
    void add(Change change);
    void undoChange(Change& change);
    void redoChange(Change& change);
    void restoreView(const std::vector<MenuNode*>& selection, MenuNode* focused);
    static bool isNoOp(const Step& step);
    void changed();
    // The serial number of the step done last; 0 before the first one.
    std::uint64_t currentStep() const;

    MenuTree& tree_;
    PathSetter setPath_;
    std::vector<std::unique_ptr<Step>> steps_;
    size_t done_ = 0;          // steps_[0, done_) are done, the rest undone
    std::unique_ptr<Step> open_;  // the step being recorded
    int depth_ = 0;
    int suspended_ = 0;
    bool replaying_ = false;
    bool mergeOpen_ = false;  // the last done step may take the next one with its key
    std::uint64_t nextSerial_ = 1;  // every step gets a number of its own, never reused
    // The saved point: a serial that no step carries any more (its step was
    // replaced, merged into or forgotten) is never reached again.
    std::uint64_t saved_ = 0;
};

// Opens a step for the life of the scope.
class EditScope {
public:
    EditScope(EditHistory& history, const std::string& name, const std::string& mergeKey = {})
        : history_(history) {
        history_.beginStep(name, mergeKey);
    }
    ~EditScope() { history_.endStep(); }
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

private:
    EditHistory& history_;
};

}  // namespace qv
