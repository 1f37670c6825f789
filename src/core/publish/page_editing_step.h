#pragma once
// The publish wizard's step that places the menu into an existing web page,
// without the editor widget: the widget shows lines() and reports the text
// cursor; this class does the loading, inserting, saving and leave checks.
#include <string>
#include <vector>

#include "core/publish/menu_block.h"
#include "core/publish/page_lines.h"
#include "core/publish/page_update.h"

namespace qv {

class PageEditingStep {
public:
    // Loads the page; the cursor starts at line 0, position 0 and Save is off.
    bool enter(const std::string& pageFile, std::string& error);

    const PageLines& lines() const { return lines_; }
    // How the editor shows the page: UTF-8 when all of it is valid UTF-8,
    // otherwise byte for byte as Latin-1 (Bytes), so that saving writes back
    // every byte the user did not touch.
    PageCounting counting() const { return counting_; }
    // The editor's text changed (typed by the user): Save becomes possible.
    void setLines(PageLines lines);
    bool saveEnabled() const { return saveEnabled_; }

    // What the page holds now: this menu's block, unmarked menu code.
    PageScan scan(const std::string& menuName) const;

    struct Insertion {
        PagePublishResult result = PagePublishResult::NoBlock;
        TextRange range;  // the menu's block, to select (Updated or Unchanged)
        std::vector<size_t> unmarkedLines;
    };
    // Puts the menu's marked block into the page: where the page already
    // holds it, the block is replaced there (the cursor does not matter);
    // otherwise it goes at the cursor, unless the page holds unmarked menu
    // code and besideUnmarked is false (UnmarkedFound, nothing changes).
    Insertion insert(const MenuCode& code, long line, long position, bool besideUnmarked = false);

    // Adds or replaces the menu's marked head block (the tag never twice) and
    // saves the page with its own line breaks, under a lock and only when the
    // file still holds what was loaded or last saved here (another program's
    // changes are never overwritten). On failure the lines keep the tag, Save
    // stays enabled and error tells why.
    bool save(const MenuCode& code, std::string& error);

    enum class LeaveQuestion {
        None,
        SaveChanges,    // "Content of the web page file has changed." ...
        ProceedWithoutMenu,  // "You haven't inserted your menu. ..." (Next only)
    };
    // What to ask before leaving: the file on disk differs from the editor
    // (or cannot be read) -> SaveChanges; with Next, nothing inserted (Insert
    // finding the page up to date counts as inserted) and nothing edited
    // since the page was entered -> ProceedWithoutMenu.
    LeaveQuestion checkLeave(bool forward) const;

private:
    std::string pageFile_;
    PageLines lines_;
    std::string loadedText_;
    std::string diskText_;  // the file as last read or written here, as PageText
    std::string lineBreak_ = "\r\n";  // the page's own
    PageCounting counting_ = PageCounting::Utf16;
    bool saveEnabled_ = false;
    bool placed_ = false;  // Insert put or found the current menu in the page
};

}  // namespace qv
