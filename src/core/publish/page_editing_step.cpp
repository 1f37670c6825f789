/*
 * Holds a page loaded into the publish wizard's editor and tracks whether it needs saving. enter
 * reads and checks the file, picks byte or UTF-16 counting and the page's line break, and records
 * the text both as loaded and as on disk. insert and save pass the lines through PublishIntoLines.
 * checkLeave compares the editor text with the file and with the text loaded at entry.
 */
#include "core/publish/page_editing_step.h"

#include "core/publish/script_tags.h"
#include "core/support/file_io.h"

namespace qv {

bool PageEditingStep::enter(const std::string& pageFile, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(pageFile, bytes, error) || !CheckPageEncoding(pageFile, bytes, error)) return false;
    pageFile_ = pageFile;
    lines_ = PageLinesOfText(bytes);
    // Bytes counting is used for anything that is not valid UTF-8, so editor columns map one to
    // one onto bytes.
    counting_ = IsValidUtf8(bytes) ? PageCounting::Utf16 : PageCounting::Bytes;
    lineBreak_ = PageLineBreak(bytes);
    placed_ = false;
    // loadedText_ and diskText_ are both in PageText form, so later comparisons with
    // PageText(lines_) compare like with like.
    loadedText_ = PageText(lines_);
    diskText_ = loadedText_;
    saveEnabled_ = false;
    return true;
}

void PageEditingStep::setLines(PageLines lines) {
    lines_ = std::move(lines);
    saveEnabled_ = true;
}

PageScan PageEditingStep::scan(const std::string& menuName) const { return ScanPage(PageText(lines_), menuName); }

PageEditingStep::Insertion PageEditingStep::insert(const MenuCode& code, long line, long position,
                                                   bool besideUnmarked) {
    Insertion out;
    BlockPlacement place{line, position};
    PagePublishOptions options;
    options.placement = &place;
    options.besideUnmarked = besideUnmarked;
    out.result = PublishIntoLines(lines_, code, options, counting_, &out.range, &out.unmarkedLines);
    if (out.result == PagePublishResult::Updated) saveEnabled_ = true;
    // placed_ is set for Unchanged too, so finding the menu already in place counts as inserted
    // for checkLeave.
    if (out.result == PagePublishResult::Updated || out.result == PagePublishResult::Unchanged) placed_ = true;
    return out;
}

bool PageEditingStep::save(const MenuCode& code, std::string& error) {
    PagePublishOptions options;
    options.headOnly = true;
    // The head block is added here, not in insert, and the call's result is not checked. lines_
    // keep the tag even when the write below fails.
    PublishIntoLines(lines_, code, options, counting_, nullptr);
    if (!SavePageIfUnchanged(pageFile_, lines_, diskText_, error, lineBreak_)) {
        saveEnabled_ = true;
        return false;
    }
    // diskText_ becomes what was just written, so the next save checks the file against it.
    diskText_ = PageText(lines_);
    saveEnabled_ = false;
    return true;
}

PageEditingStep::LeaveQuestion PageEditingStep::checkLeave(bool forward) const {
    PageLines onDisk;
    std::string error;
    const std::string editorText = PageText(lines_);
    if (!LoadPage(pageFile_, onDisk, error) || PageText(onDisk) != editorText) return LeaveQuestion::SaveChanges;
    // Reached only when the file matches the editor. With Next, no edits since entering and no
    // insertion, the user is asked whether to proceed without the menu.
    if (forward && editorText == loadedText_ && !placed_) return LeaveQuestion::ProceedWithoutMenu;
    return LeaveQuestion::None;
}

}  // namespace qv
