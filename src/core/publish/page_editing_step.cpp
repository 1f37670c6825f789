#include "core/publish/page_editing_step.h"

#include "core/publish/script_tags.h"
#include "core/support/file_io.h"

namespace qv {

bool PageEditingStep::enter(const std::string& pageFile, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(pageFile, bytes, error) || !CheckPageEncoding(pageFile, bytes, error)) return false;
    pageFile_ = pageFile;
    lines_ = PageLinesOfText(bytes);
    counting_ = IsValidUtf8(bytes) ? PageCounting::Utf16 : PageCounting::Bytes;
    loadedText_ = PageText(lines_);
    diskText_ = loadedText_;
    saveEnabled_ = false;
    return true;
}

void PageEditingStep::setLines(PageLines lines) {
    lines_ = std::move(lines);
    saveEnabled_ = true;
}

TextRange PageEditingStep::insert(const std::vector<std::string>& script, long line, long position,
                                  const std::string& markup) {
    saveEnabled_ = true;
    return InsertBodyCode(lines_, script, line, position, counting_, markup);
}

bool PageEditingStep::save(const std::string& scriptPath, std::string& error) {
    InsertHeadTag(lines_, ScriptTag(scriptPath));
    if (!SavePageIfUnchanged(pageFile_, lines_, diskText_, error)) {
        saveEnabled_ = true;
        return false;
    }
    diskText_ = PageText(lines_);
    saveEnabled_ = false;
    return true;
}

PageEditingStep::LeaveQuestion PageEditingStep::checkLeave(bool forward) const {
    PageLines onDisk;
    std::string error;
    const std::string editorText = PageText(lines_);
    if (!LoadPage(pageFile_, onDisk, error) || PageText(onDisk) != editorText) return LeaveQuestion::SaveChanges;
    if (forward && editorText == loadedText_) return LeaveQuestion::ProceedWithoutMenu;
    return LeaveQuestion::None;
}

}  // namespace qv
