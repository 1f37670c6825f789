#pragma once
// A published menu stands in a page between two comments that name it:
//
//   <!-- begin Quorvane run-time "shop.qvx" -->      (in the head: HeadCode, which loads menu.js)
//   <!-- begin Quorvane menu "shop.qvx" -->          (in the body: the menu data script)
//   <!-- begin Quorvane menu include "shop.qvx" -->  (in the body: the tag that loads an include file)
//
// each closed by the same comment with "end". Publishing a menu again finds
// its blocks by these comments and replaces them where they stand, so a page
// can hold several menus, and publishing the same menu twice gives the same
// bytes. Menu code written without the comments (by earlier versions) is
// never touched; it is found and reported instead.
//
// Everything here works on the page's bytes: what lies outside the blocks,
// its encoding and its line breaks stay as they are, and new lines use the
// page's own line break.
#include <string>
#include <string_view>
#include <vector>

#include "core/publish/page_lines.h"

namespace qv {

enum class BlockKind { RunTime, Menu, MenuInclude };

// The name the blocks of a menu carry: the file name of its project (the part
// after the last "/" or "\"), without the characters that would end the
// comment or the quotes; "Untitled" for a menu that has no file yet.
std::string MenuBlockName(std::string_view projectFile);

std::string BlockBeginMarker(std::string_view name, BlockKind kind);
std::string BlockEndMarker(std::string_view name, BlockKind kind);

// Begin marker, line break, content, line break, end marker (no final break).
std::string MarkedBlock(std::string_view name, BlockKind kind, std::string_view content, std::string_view lineBreak);

// The pieces of code the publishing ways show or write, each marked, with
// CR LF line breaks: the head code, the copy-code body and the include tag.
std::string MarkedHeadCode(std::string_view name, std::string_view scriptPath);
// The menu's markup (NavMarkup, may be empty) stands inside the block, right
// before the script or the include tag.
std::string MarkedCopyCodeBody(std::string_view name, const std::vector<std::string>& script,
                               const std::string& markup = {});
std::string MarkedIncludeTag(std::string_view name, std::string_view includeTag, std::string_view markup = {});

// The line break the page uses first ("\r\n", "\n" or "\r"); CR LF for a page
// without one.
std::string PageLineBreak(std::string_view text);

// Where a block stands: from the first byte of its begin marker to the byte
// after its end marker.
struct BlockSpan {
    size_t begin = std::string::npos;
    size_t end = std::string::npos;
    bool found() const { return begin != std::string::npos; }
};

struct PageScan {
    BlockSpan runTime;                    // this menu's head block
    BlockSpan body;                       // this menu's body block (menu or include form)
    BlockKind bodyKind = BlockKind::Menu;
    // 1-based lines where menu code without markers starts (outside every
    // marked block of any menu): what earlier versions inserted.
    std::vector<size_t> unmarkedLines;
    // Every paired block of any menu, in page order.
    std::vector<BlockSpan> blocks;
    // A begin marker of this menu without its end marker (or the reverse):
    // the page cannot be updated safely. Empty when the markers pair up.
    std::string problem;
};

// Finds the blocks of the menu `name` and the unmarked menu code in a page.
PageScan ScanPage(std::string_view text, std::string_view name);

// A place for a new body block: 0-based line and character position as an
// editor counts them (UTF-16 units; one per byte for a page that is not UTF-8).
struct BlockPlacement {
    long line = 0;
    long column = 0;
};

// The menu code to put into a page.
struct MenuCode {
    std::string name;                 // MenuBlockName of the project
    std::string scriptPath;           // the document's ScriptPath (head tag)
    std::vector<std::string> script;  // the menu data script in publish mode
    std::string markup;               // the menu as HTML (NavMarkup), before the script in the body block
};

enum class PagePublishResult {
    Updated,        // blocks replaced or inserted: text holds the new page
    Unchanged,      // the page already holds exactly this code
    NoBlock,        // no block of this menu and no placement given
    UnmarkedFound,  // no block of this menu, a placement, but unmarked menu code in the page
    Broken,         // unpaired markers of this menu (problem says where)
};

struct PagePublish {
    PagePublishResult result = PagePublishResult::NoBlock;
    std::string text;  // the new page (Updated) or the page as it was
    BlockSpan body;    // the body block in text (Updated or Unchanged)
    std::vector<size_t> unmarkedLines;
    std::string problem;
};

struct PagePublishOptions {
    const BlockPlacement* placement = nullptr;  // where a page without the block gets it
    bool besideUnmarked = false;  // insert a new block although unmarked menu code is present
    bool headOnly = false;        // only the head block (the body is placed already)
    PageCounting counting = PageCounting::Utf16;  // how the placement's column counts
    std::string lineBreak;  // for new lines; "" uses the page's own (PageLineBreak)
};

// Puts the menu into the page: this menu's body block is replaced where it
// stands (an include block is kept as it is: the include file carries the
// menu); a page without it gets a new block at the placement, or right after
// the block of another menu that the placement falls into (blocks never nest). The head block
// is replaced where it stands, or added before "</head>" (any letter case;
// first line when missing) unless the page loads the same run-time already
// (LoadsRunTime: also with the tag of earlier versions).
PagePublish PublishIntoPage(std::string_view text, const MenuCode& code, const PagePublishOptions& options = {});

// The same, for a page held as the designer's editor lines: `lines` is
// changed in place and `selection` gets the body block in editor characters
// (a line break counting one). Returns the result as above.
PagePublishResult PublishIntoLines(std::vector<std::string>& lines, const MenuCode& code,
                                   const PagePublishOptions& options, PageCounting counting,
                                   TextRange* selection, std::vector<size_t>* unmarkedLines = nullptr);

// One line that says where unmarked menu code stands, for messages.
std::string UnmarkedCodeMessage(const std::string& page, const std::vector<size_t>& lines);

}  // namespace qv
