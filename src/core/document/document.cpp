#include "core/document/document.h"

#include "core/panels/record_completion.h"
#include "core/project/new_document.h"
#include "core/project/project_reader.h"

namespace qv {

Document::Document(std::string installFolder)
    : installFolder_(std::move(installFolder)), tree_(std::make_unique<MenuTree>()) {
    editor_ = std::make_unique<TreeEditor>(*tree_, idCounter_, copyBuffer_, installFolder_);
}

Document::~Document() {
    // The editor observes the tree: it goes first.
    editor_.reset();
}

std::string& Document::pathOf(WebPath which) {
    switch (which) {
        case WebPath::Image: return paths_.imagePath;
        case WebPath::Script: return paths_.scriptPath;
        case WebPath::LinkPrefix: break;
    }
    return paths_.linkPrefix;
}

const std::string& Document::webPath(WebPath which) const { return const_cast<Document*>(this)->pathOf(which); }

void Document::New() { NewDocument(*editor_, paths_); }

void Document::Open(const std::string& path, const LogSink& log) {
    RestoreTree(path, *tree_, paths_, idCounter_, log);
    CompleteShortRecords(*tree_);
}

bool Document::RunCommand(TreeCommand command) { return editor_->Run(command); }

bool Document::SetWebPath(WebPath which, const std::string& text) {
    std::string& path = pathOf(which);
    if (path == text) return false;
    path = text;
    return true;
}

WriteOutcome Document::WriteControl(const EditTargets& targets, const std::string& control,
                                    const ControlValues& values) {
    return WriteControlChange(*tree_, targets, control, values);
}

void Document::CaptionTyping(MenuNode* node, const std::string& text) { editor_->CaptionChanging(node, text); }

void Document::CaptionEdited(MenuNode* node, const std::string& caption) {
    tree_->setText(node, colStructure, caption);
    editor_->CaptionEdited(node, caption);
}

void Document::RevertCaption(MenuNode* node, const std::string& caption, const std::string& record) {
    if (node->text(colStructure) != caption) tree_->setText(node, colStructure, caption);
    if (node->hasValue(colProperties) && node->text(colProperties) != record) tree_->setText(node, colProperties, record);
}

}  // namespace qv
