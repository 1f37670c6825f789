#pragma once
// One open menu document: the menu tree with its editor, the three web path
// settings, the identifier counter, the copy buffer, the file name and the
// modified state. The main window owns one; the settings panels and the tree
// view change it only through the operations below, so every change of the
// document passes one place.
#include <memory>
#include <string>
#include <vector>

#include "core/document/edit_history.h"
#include "core/model/copy_buffer.h"
#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"
#include "core/model/tree_commands.h"
#include "core/model/tree_editor.h"
#include "core/panels/control_values.h"
#include "core/panels/edit_targets.h"
#include "core/panels/panel_writers.h"
#include "core/panels/state_copy.h"
#include "core/project/project_paths.h"
#include "core/support/log.h"

namespace qv {

enum class WebPath { Image = 0, Script = 1, LinkPrefix = 2 };
inline constexpr WebPath kAllWebPaths[] = {WebPath::Image, WebPath::Script, WebPath::LinkPrefix};

class Document : private TreeObserver {
public:
    // installFolder holds the run-time's resources (the sub-menu arrow image).
    explicit Document(std::string installFolder);
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    MenuTree& tree() { return *tree_; }
    const MenuTree& tree() const { return *tree_; }
    TreeEditor& editor() { return *editor_; }
    const ProjectPaths& paths() const { return paths_; }
    const std::string& webPath(WebPath which) const;
    IdCounter idCounter() const { return idCounter_; }
    CopyBuffer& copyBuffer() { return copyBuffer_; }
    const std::string& installFolder() const { return installFolder_; }

    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }
    // Modified: the menu differs from the state last saved (or opened). It
    // follows the edit history at once, so undoing back to the saved state
    // makes the document unmodified again.
    bool modified() const { return forcedModified_ || !history_->atSavedPoint(); }
    // The current state is the one the file holds (after a save).
    void markSaved();
    // Counts as modified until the next save whatever the history says (a
    // recovered copy that still has to be saved).
    void markModified() { forcedModified_ = true; }

    // Every edit below is one step of the history; New and Open clear it.
    EditHistory& history() { return *history_; }
    bool undo() { return history_->undo(); }
    bool redo() { return history_->redo(); }

    // Life of the document. The copy buffer is kept across both.
    // A new menu: default global record, one item "New Menu Item", empty paths.
    void newMenu();
    // Replaces the menu, paths and counter with a project file's and completes
    // short records; throws FileError (document untouched) when it cannot be read.
    void open(const std::string& path, const LogSink& log = {});

    // Edits.
    // Before saving as a template: a sub-menu whose identifier an earlier one
    // already has gets a new one (the first keeps it). Returns the nodes changed.
    std::vector<MenuNode*> renumberRepeatedGroupIds();
    // Runs a tree command; false when it is not available now.
    bool runCommand(TreeCommand command);
    // Drag and drop (TreeEditor::moveNodes) as one step.
    bool moveNodes(const std::vector<MenuNode*>& nodes, MenuNode* parent, size_t row);
    // Returns whether the path changed.
    bool setWebPath(WebPath which, const std::string& text);
    // A settings control's change written to the records of its page's targets.
    WriteOutcome writeControl(const EditTargets& targets, const std::string& control, const ControlValues& values);
    // "Apply to Mouse Over" (toOver) or "Apply to Mouse Out" on the page's
    // items, each from its own values, as one undoable step. Returns whether a
    // record changed.
    bool copyState(const EditTargets& targets, PageId page, StatePart part, bool toOver);
    // A caption typed in the tree, while typing (the item's content follows)
    // and when the edit ends (caption cell and content).
    void captionTyping(MenuNode* node, const std::string& text);
    void captionEdited(MenuNode* node, const std::string& caption);
    // The user left the control being typed into: what is typed next, even
    // into the same control, is a step of its own.
    void endTyping() { history_->breakMerge(); }
    // An abandoned caption edit: the caption and item record it started from.
    void revertCaption(MenuNode* node, const std::string& caption, const std::string& record);

private:
    std::string& pathOf(WebPath which);
    // Another node or selection: typing there is a new step.
    void focusChanged(MenuNode* node) override;
    void selectionChanged() override;

    std::string installFolder_;
    std::unique_ptr<MenuTree> tree_;
    IdCounter idCounter_ = 0;
    CopyBuffer copyBuffer_;
    std::unique_ptr<TreeEditor> editor_;
    ProjectPaths paths_;
    std::unique_ptr<EditHistory> history_;
    std::string fileName_;
    bool forcedModified_ = false;
};

}  // namespace qv
