#include "core/document/document.h"

#include <cstdint>

#include "core/panels/mixed_values.h"
#include "core/panels/nav_list.h"
#include "core/panels/record_completion.h"
#include "core/project/new_document.h"
#include "core/project/project_reader.h"
#include "core/templates/template_save.h"

namespace qv {

Document::Document(std::string installFolder)
    : installFolder_(std::move(installFolder)), tree_(std::make_unique<MenuTree>()) {
    editor_ = std::make_unique<TreeEditor>(*tree_, idCounter_, copyBuffer_, installFolder_);
    history_ = std::make_unique<EditHistory>(*tree_, [this](int which, const std::string& text) {
        pathOf(WebPath(which)) = text;
    });
    tree_->addObserver(this);
}

Document::~Document() {
    // History and editor hear the tree: they go first.
    tree_->removeObserver(this);
    history_.reset();
    editor_.reset();
}

void Document::focusChanged(MenuNode*) { history_->breakMerge(); }
void Document::selectionChanged() { history_->breakMerge(); }

namespace {
// Loading a document is not an edit: nothing is recorded and the history
// starts empty, also when the load fails half-way.
class Loading {
public:
    explicit Loading(EditHistory& history) : history_(history) { history_.suspend(); }
    ~Loading() {
        history_.resume();
        history_.clear();
    }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

private:
    EditHistory& history_;
};

std::string NodeKey(const MenuNode* node) { return std::to_string(reinterpret_cast<std::uintptr_t>(node)) + ","; }
std::string NodeKey(const std::vector<MenuNode*>& nodes) {
    std::string key;
    for (const MenuNode* n : nodes) key += NodeKey(n);
    return key;
}
}  // namespace

std::string& Document::pathOf(WebPath which) {
    switch (which) {
        case WebPath::Image: return paths_.imagePath;
        case WebPath::Script: return paths_.scriptPath;
        case WebPath::LinkPrefix: break;
    }
    return paths_.linkPrefix;
}

const std::string& Document::webPath(WebPath which) const { return const_cast<Document*>(this)->pathOf(which); }

void Document::markSaved() {
    forcedModified_ = false;
    history_->markSaved();
}

void Document::newMenu() {
    forcedModified_ = false;
    Loading loading(*history_);
    NewDocument(*editor_, paths_);
}

std::vector<MenuNode*> Document::renumberRepeatedGroupIds() {
    EditScope step(*history_, "Renumber Sub-menus");
    return RenumberDuplicateGroupIds(*tree_, idCounter_);
}

void Document::open(const std::string& path, const LogSink& log) {
    // Read and checked before anything changes: a file that cannot be opened
    // leaves the document, its history and its modified state as they were.
    const std::string text = ReadProjectFile(path);
    CheckProjectRecords(text);
    forcedModified_ = false;
    Loading loading(*history_);
    RestoreTreeFromText(text, *tree_, paths_, idCounter_, log);
    CompleteShortRecords(*tree_);
}

bool Document::runCommand(TreeCommand command) {
    EditScope step(*history_, TreeCommandName(command));
    return editor_->run(command);
}

bool Document::moveNodes(const std::vector<MenuNode*>& nodes, MenuNode* parent, size_t row) {
    EditScope step(*history_, "Move");
    return editor_->moveNodes(nodes, parent, row);
}

bool Document::setWebPath(WebPath which, const std::string& text) {
    std::string& path = pathOf(which);
    if (path == text) return false;
    EditScope step(*history_, "Web Path Change", "path:" + std::to_string(int(which)));
    history_->recordPath(int(which), path, text);
    path = text;
    return true;
}

WriteOutcome Document::writeControl(const EditTargets& targets, const std::string& control,
                                    const ControlValues& values) {
    PageId page = PageId::General;
    std::string name = "Settings Change";
    if (PageOfControl(control, page)) name = std::string(NavEntryOf(page).caption) + " Change";
    // Keystrokes into one control for the same nodes make one step.
    EditScope step(*history_, name, "control:" + control + ":" + NodeKey(tree_->selection()));
    // Several nodes may differ in the page's other settings: each keeps its own.
    return WriteControlChangeToEach(*tree_, targets, control, values);
}

bool Document::copyState(const EditTargets& targets, PageId page, StatePart part, bool toOver) {
    EditScope step(*history_, std::string(NavEntryOf(page).caption) + " Change");
    return CopyStateFields(*tree_, targets[size_t(page)], part, toOver);
}

// Typing, ending and abandoning one caption edit make one step; an abandoned
// edit leaves no step at all.
static std::string CaptionKey(const MenuNode* node) { return "caption:" + NodeKey(node); }

void Document::captionTyping(MenuNode* node, const std::string& text) {
    EditScope step(*history_, "Rename", CaptionKey(node));
    editor_->captionChanging(node, text);
}

void Document::captionEdited(MenuNode* node, const std::string& caption) {
    {
        EditScope step(*history_, "Rename", CaptionKey(node));
        tree_->setText(node, colStructure, caption);
        editor_->captionEdited(node, caption);
    }
    history_->breakMerge();  // the next edit of this caption is a step of its own
}

void Document::revertCaption(MenuNode* node, const std::string& caption, const std::string& record) {
    {
        EditScope step(*history_, "Rename", CaptionKey(node));
        if (node->text(colStructure) != caption) tree_->setText(node, colStructure, caption);
        if (node->hasValue(colProperties) && node->text(colProperties) != record)
            tree_->setText(node, colProperties, record);
    }
    history_->breakMerge();
}

}  // namespace qv
