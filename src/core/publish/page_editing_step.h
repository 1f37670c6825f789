#pragma once
// The publish wizard's step that places the menu into an existing web page,
// without the editor widget: the widget shows lines() and reports the text
// cursor; this class does the loading, inserting, saving and leave checks.
#include <string>
#include <vector>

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

    // Inserts the body code for the publish-mode script at the cursor and
    // returns the range to select (opening through closing tag). Every call
    // inserts one more copy.
    TextRange insert(const std::vector<std::string>& script, long line, long position,
                     const std::string& markup = {});

    // Adds the head tag for scriptPath (never twice) and saves the page, under
    // a lock and only when the file still holds what was loaded or last saved
    // here (another program's changes are never overwritten). On failure the
    // lines keep the tag, Save stays enabled and error tells why.
    bool save(const std::string& scriptPath, std::string& error);

    enum class LeaveQuestion {
        None,
        SaveChanges,    // "Content of the web page file has changed." ...
        ProceedWithoutMenu,  // "You haven't inserted your menu. ..." (Next only)
    };
    // What to ask before leaving: the file on disk differs from the editor
    // (or cannot be read) -> SaveChanges; with Next, nothing inserted and
    // nothing edited since the page was entered -> ProceedWithoutMenu.
    LeaveQuestion checkLeave(bool forward) const;

private:
    std::string pageFile_;
    PageLines lines_;
    std::string loadedText_;
    std::string diskText_;  // the file as last read or written here, as PageText
    PageCounting counting_ = PageCounting::Utf16;
    bool saveEnabled_ = false;
};

}  // namespace qv
