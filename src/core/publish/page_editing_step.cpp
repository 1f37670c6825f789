#include "core/publish/page_editing_step.h"

#include "core/publish/script_tags.h"

namespace qv {

bool PageEditingStep::Enter(const std::string& pageFile, std::string& error) {
    PageLines lines;
    if (!LoadPage(pageFile, lines, error)) return false;
    pageFile_ = pageFile;
    lines_ = std::move(lines);
    loadedText_ = PageText(lines_);
    saveEnabled_ = false;
    return true;
}

void PageEditingStep::SetLines(PageLines lines) {
    lines_ = std::move(lines);
    saveEnabled_ = true;
}

TextRange PageEditingStep::Insert(const std::vector<std::string>& script, long line, long position) {
    saveEnabled_ = true;
    return InsertBodyCode(lines_, script, line, position);
}

bool PageEditingStep::Save(const std::string& scriptPath, std::string& error) {
    InsertHeadTag(lines_, ScriptTag(scriptPath));
    if (!SavePage(pageFile_, lines_, error)) {
        saveEnabled_ = true;
        return false;
    }
    saveEnabled_ = false;
    return true;
}

PageEditingStep::LeaveQuestion PageEditingStep::CheckLeave(bool forward) const {
    PageLines onDisk;
    std::string error;
    const std::string editorText = PageText(lines_);
    if (!LoadPage(pageFile_, onDisk, error) || PageText(onDisk) != editorText) return LeaveQuestion::SaveChanges;
    if (forward && editorText == loadedText_) return LeaveQuestion::ProceedWithoutMenu;
    return LeaveQuestion::None;
}

}  // namespace qv
