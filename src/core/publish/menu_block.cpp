/*
 * Writes, finds and replaces the comment-marked blocks that hold a published menu in an HTML page.
 * Markers collects the begin and end comments. ScanPage pairs them into spans, notes those of the
 * named menu and reports menu scripts that stand outside every block. PublishIntoPage rewrites the
 * body block before the head block, then scans again because the body edit moves offsets, and
 * keeps the body span correct through the head edit. PublishIntoLines wraps this for editor lines,
 * joining them with "\n" and turning the body span into editor characters for the selection.
 */
#include "core/publish/menu_block.h"

#include <algorithm>

#include "core/publish/script_tags.h"
#include "core/support/text.h"

namespace qv {

namespace {

constexpr std::string_view kBeginPrefix = "<!-- begin Quorvane ";
constexpr std::string_view kEndPrefix = "<!-- end Quorvane ";
constexpr std::string_view kMarkerTail = "\" -->";

// The word written after the prefix. The final return is reached only for a value outside the
// three enumerators.
const char* KindWord(BlockKind kind) {
    switch (kind) {
        case BlockKind::RunTime: return "run-time";
        case BlockKind::Menu: return "menu";
        case BlockKind::MenuInclude: return "menu include";
    }
    return "menu";
}

// Builds, for example, the begin prefix, "menu include", a space and quote, "shop.qvx" and the
// tail. This is the exact form ReadMarker parses back.
std::string Marker(std::string_view prefix, std::string_view name, BlockKind kind) {
    std::string m(prefix);
    m += KindWord(kind);
    m += " \"";
    m += name;
    m += kMarkerTail;
    return m;
}

// A marker comment found in a page.
struct FoundMarker {
    bool begin = false;
    BlockKind kind = BlockKind::Menu;
    // A view into the scanned text, valid only while that text lives.
    std::string_view name;
    size_t at = 0;   // first byte
    size_t end = 0;  // byte after "-->"
};

// Reads the marker starting at `at` (where one of the prefixes stands); false
// for a comment that only looks like one.
bool ReadMarker(std::string_view text, size_t at, bool begin, FoundMarker& m) {
    // i is the byte after the prefix, where a kind word with its opening quote must stand.
    size_t i = at + (begin ? kBeginPrefix.size() : kEndPrefix.size());
    std::string_view rest = text.substr(i);
    // Each word ends with the opening quote, so "menu \"" cannot match the start of "menu include
    // \"", and the order of the entries does not decide the kind.
    static const std::pair<std::string_view, BlockKind> kinds[] = {
        {"menu include \"", BlockKind::MenuInclude},
        {"menu \"", BlockKind::Menu},
        {"run-time \"", BlockKind::RunTime},
    };
    for (const auto& [word, kind] : kinds) {
        if (rest.substr(0, word.size()) != word) continue;
        const size_t nameAt = i + word.size();
        // The name runs to the first tail after it. A name holding a quote or line break is
        // rejected, so a tail found in some later comment cannot stretch the name across other
        // text.
        const size_t close = text.find(kMarkerTail, nameAt);
        if (close == std::string_view::npos) return false;
        std::string_view name = text.substr(nameAt, close - nameAt);
        if (name.find_first_of("\"\r\n") != std::string_view::npos) return false;
        m.begin = begin;
        m.kind = kind;
        m.name = name;
        m.at = at;
        m.end = close + kMarkerTail.size();
        return true;
    }
    return false;
}

// Every marker of the page in order.
std::vector<FoundMarker> Markers(std::string_view text) {
    std::vector<FoundMarker> markers;
    // Every "<!-- " is tested against both prefixes. Searching again from at + 1 also reaches
    // comments that start inside a rejected marker.
    for (size_t at = text.find("<!-- "); at != std::string_view::npos; at = text.find("<!-- ", at + 1)) {
        FoundMarker m;
        if (text.compare(at, kBeginPrefix.size(), kBeginPrefix) == 0) {
            if (ReadMarker(text, at, true, m)) markers.push_back(m);
        } else if (text.compare(at, kEndPrefix.size(), kEndPrefix) == 0) {
            if (ReadMarker(text, at, false, m)) markers.push_back(m);
        }
    }
    return markers;
}

size_t LineOfOffset(std::string_view text, size_t offset) {
    size_t line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
        else if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ++line;
    }
    return line;
}

// The first "</head>" in any letter case, or npos.
size_t FindClosingHead(std::string_view text) {
    static const char lower[] = "</head>";
    const size_t n = sizeof(lower) - 1;
    // The loop stops once fewer than seven bytes remain from at, so at + k always stays inside the
    // text.
    for (size_t at = text.find("</"); at != std::string_view::npos && text.size() - at >= n;
         at = text.find("</", at + 1)) {
        // Setting bit 0x20 only for k 2 to 5 compares the letters "head" in any case while '<',
        // '/' and '>' must match exactly. "</HEAD>" matches; "</head " does not.
        size_t k = 2;
        while (k < n && (text[at + k] | (k <= 5 ? 0x20 : 0)) == lower[k]) ++k;
        if (k == n) return at;
    }
    return std::string_view::npos;
}

// Byte offset of an editor position (0-based line and column) in the text;
// a line past the end gives npos.
size_t OffsetOfPlace(std::string_view text, const BlockPlacement& place, PageCounting counting) {
    size_t at = 0;
    for (long line = 0; line < std::max(0L, place.line); ++line) {
        const size_t br = text.find_first_of("\r\n", at);
        if (br == std::string_view::npos) return std::string_view::npos;
        at = br + ((text[br] == '\r' && br + 1 < text.size() && text[br + 1] == '\n') ? 2 : 1);
        if (at >= text.size()) return std::string_view::npos;
    }
    size_t lineEnd = text.find_first_of("\r\n", at);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    // The column is measured only within this line's text, from its start to its break, by
    // ByteOffsetOfColumn under the given counting.
    return at + ByteOffsetOfColumn(text.substr(at, lineEnd - at), size_t(std::max(0L, place.column)), counting);
}

// The markup (its lines in the page's line break), then the script: what
// BodyCode(script, markup) writes, without its final line break.
std::string BodyContent(const std::vector<std::string>& script, const std::string& markup, const std::string& br) {
    // CR LF in the markup is first turned into LF and every LF then into br, so CR LF markup in an
    // LF page becomes LF. A lone CR is left as it is.
    std::string content = ReplaceAll(ReplaceAll(markup, "\r\n", "\n"), "\n", br);
    content += kOpeningScriptTag;
    for (const std::string& line : script) {
        content += line;
        content += br;
    }
    content += kClosingScriptTag;
    return content;
}

}  // namespace

std::string MenuBlockName(std::string_view projectFile) {
    std::string raw = FileNamePart(projectFile);
    std::string name;
    for (char c : raw) {
        // Control bytes, DEL, quotes and angle brackets are dropped because they would break the
        // marker. A '-' right after a kept '-' is dropped too, so "a--b" and "a---b" both become
        // "a-b".
        if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '<' || c == '>' || c == 0x7F) continue;
        // "--" may not stand inside a comment.
        if (c == '-' && !name.empty() && name.back() == '-') continue;
        name += c;
    }
    name = TrimBlanks(name);
    // A name with no characters left after filtering and trimming falls back to "Untitled".
    return name.empty() ? std::string("Untitled") : name;
}

std::string BlockBeginMarker(std::string_view name, BlockKind kind) { return Marker(kBeginPrefix, name, kind); }
std::string BlockEndMarker(std::string_view name, BlockKind kind) { return Marker(kEndPrefix, name, kind); }

std::string MarkedBlock(std::string_view name, BlockKind kind, std::string_view content,
                        std::string_view lineBreak) {
    std::string block = BlockBeginMarker(name, kind);
    block += lineBreak;
    block += content;
    block += lineBreak;
    block += BlockEndMarker(name, kind);
    return block;
}

std::string MarkedHeadCode(std::string_view name, std::string_view scriptPath) {
    // These three always use CR LF, unlike PublishIntoPage, which uses the page's own line break.
    return MarkedBlock(name, BlockKind::RunTime, HeadCode(scriptPath, "\r\n"), "\r\n");
}

std::string MarkedCopyCodeBody(std::string_view name, const std::vector<std::string>& script,
                               const std::string& markup) {
    return MarkedBlock(name, BlockKind::Menu, CopyCodeBody(script, markup), "\r\n");
}

std::string MarkedIncludeTag(std::string_view name, std::string_view includeTag, std::string_view markup) {
    // The markup comes before the include tag, the same order BodyContent gives markup and script.
    return MarkedBlock(name, BlockKind::MenuInclude, std::string(markup) + std::string(includeTag), "\r\n");
}

// Only the first break decides: a page whose first break is "\r\n" gets "\r\n" even if later lines
// use "\n". A CR that is the last byte counts as a lone CR.
std::string PageLineBreak(std::string_view text) {
    const size_t br = text.find_first_of("\r\n");
    if (br == std::string_view::npos) return "\r\n";
    if (text[br] == '\n') return "\n";
    return br + 1 < text.size() && text[br + 1] == '\n' ? "\r\n" : "\r";
}

PageScan ScanPage(std::string_view text, std::string_view name) {
    PageScan scan;
    const std::vector<FoundMarker> markers = Markers(text);
    std::vector<BlockSpan> regions;  // every paired block of any menu
    // used marks markers already consumed, as an end or as text inside a paired block, so they are
    // neither reported nor paired again.
    std::vector<bool> used(markers.size(), false);
    for (size_t i = 0; i < markers.size(); ++i) {
        const FoundMarker& m = markers[i];
        if (used[i]) continue;
        const bool ours = m.name == name;
        if (!m.begin) {
            // Only the first problem is kept, and only for this menu. Unpaired markers of other
            // menus are passed over silently.
            if (ours && scan.problem.empty())
                scan.problem = "an end marker of the menu \"" + std::string(name) + "\" on line " +
                               std::to_string(LineOfOffset(text, m.at)) + " has no begin marker";
            continue;
        }
        size_t j = i + 1;
        // The end is the first later end marker with the same name and kind; begin markers in
        // between do not nest.
        while (j < markers.size() &&
               !(markers[j].name == m.name && markers[j].kind == m.kind && !markers[j].begin))
            ++j;
        if (j == markers.size()) {
            if (ours && scan.problem.empty())
                scan.problem = "the begin marker of the menu \"" + std::string(name) + "\" on line " +
                               std::to_string(LineOfOffset(text, m.at)) + " has no end marker";
            continue;
        }
        used[j] = true;
        for (size_t k = i + 1; k < j; ++k) used[k] = true;  // markers inside a block are its text
        BlockSpan span{m.at, markers[j].end};
        regions.push_back(span);
        scan.blocks.push_back(span);
        // Blocks of other menus are only recorded in regions and blocks; they set nothing else in
        // the scan.
        if (!ours) continue;
        BlockSpan& slot = m.kind == BlockKind::RunTime ? scan.runTime : scan.body;
        // A second block of the same kind is reported and not recorded, so runTime and body always
        // hold the first one found.
        if (slot.found()) {
            if (scan.problem.empty())
                scan.problem = "the menu \"" + std::string(name) + "\" has two " +
                               (m.kind == BlockKind::RunTime ? "run-time" : "menu") + " blocks (lines " +
                               std::to_string(LineOfOffset(text, slot.begin)) + " and " +
                               std::to_string(LineOfOffset(text, span.begin)) + ")";
            continue;
        }
        slot = span;
        // bodyKind never takes the run-time kind. It says whether the body holds the script (Menu)
        // or an include tag (MenuInclude).
        if (m.kind != BlockKind::RunTime) scan.bodyKind = m.kind;
        // Continues after the end marker; the markers in between were already marked used.
        i = j;
    }

    // Menu code outside every block: an opening tag followed by the first
    // call of a menu data script.
    const std::string_view opening = kOpeningScriptTag;
    // Skips an opening tag that stands inside a block of any menu. A tag is counted only when it
    // is followed, after blanks and line breaks, by "BuildLayer(", and is reported by its line.
    for (size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        const bool inside = std::any_of(regions.begin(), regions.end(),
                                        [at](const BlockSpan& r) { return at > r.begin && at < r.end; });
        if (inside) continue;
        size_t k = at + opening.size();
        while (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '\r' || text[k] == '\n')) ++k;
        if (text.compare(k, 11, "BuildLayer(") == 0) scan.unmarkedLines.push_back(LineOfOffset(text, at));
    }
    return scan;
}

PagePublish PublishIntoPage(std::string_view text, const MenuCode& code, const PagePublishOptions& options) {
    PagePublish out;
    // On a pairing problem nothing is changed: text stays the input, and only the problem and the
    // unmarked lines are returned.
    PageScan scan = ScanPage(text, code.name);
    out.unmarkedLines = scan.unmarkedLines;
    out.text = std::string(text);
    if (!scan.problem.empty()) {
        out.result = PagePublishResult::Broken;
        out.problem = scan.problem;
        return out;
    }
    // Without an explicit line break the page's first one is used, so an LF page stays LF.
    const std::string br = options.lineBreak.empty() ? PageLineBreak(text) : options.lineBreak;
    std::string page(text);

    // The body first: the head block comes before it, so its offsets would move.
    if (!options.headOnly) {
        if (scan.body.found()) {
            // A menu-kind body is rebuilt in place and its span resized to the new block. An
            // include-kind body is kept byte for byte.
            if (scan.bodyKind == BlockKind::Menu) {
                const std::string block = MarkedBlock(code.name, BlockKind::Menu, BodyContent(code.script, code.markup, br), br);
                page.replace(scan.body.begin, scan.body.end - scan.body.begin, block);
                out.body = {scan.body.begin, scan.body.begin + block.size()};
            } else {
                out.body = scan.body;  // the include file carries the menu
            }
        } else if (!options.placement) {
            out.result = PagePublishResult::NoBlock;
            return out;
        } else if (!scan.unmarkedLines.empty() && !options.besideUnmarked) {
            out.result = PagePublishResult::UnmarkedFound;
            return out;
        } else {
            const std::string block = MarkedBlock(code.name, BlockKind::Menu, BodyContent(code.script, code.markup, br), br);
            size_t at = OffsetOfPlace(page, *options.placement, options.counting);
            std::string insert = block + br;  // the rest of the line follows on a new line
            // inside finds a block of another menu that the placement falls strictly within. A
            // placement at a block's first byte, or right after its end, does not count.
            const auto inside = std::find_if(scan.blocks.begin(), scan.blocks.end(), [at](const BlockSpan& b) {
                return at != std::string::npos && at > b.begin && at < b.end;
            });
            // For the page "x" with br "\n": at is 1, insert becomes "\n" + block + "\n",
            // body.begin is 1 + 1 = 2, and one more "\n" is then appended.
            if (at == std::string::npos) {
                // Past the last line: the block becomes the page's last lines.
                at = page.size();
                if (!page.empty() && page.back() != '\n' && page.back() != '\r') insert = br + insert;
                out.body.begin = at + (insert.size() - block.size() - br.size());
                insert += br;
            } else if (inside != scan.blocks.end()) {
                // Inside another block: on the line after its end marker.
                at = inside->end;
                insert = br + block;
                out.body.begin = at + br.size();
            } else {
                // Otherwise the block goes at the offset itself. The break appended to it earlier
                // moves the rest of that line onto a new line.
                out.body.begin = at;
            }
            page.insert(at, insert);
            out.body.end = out.body.begin + block.size();
        }
    }

    // The head code, once: this menu's head block (also one an earlier
    // version wrote, with the tag that loads the run-time at once) is
    // replaced; a page that loads the same run-time already needs none.
    const std::string head = MarkedBlock(code.name, BlockKind::RunTime, HeadCode(code.scriptPath, br), br);
    // The page is rescanned so that the run-time span refers to the page after the body edit.
    PageScan now = ScanPage(page, code.name);
    // shift moves the body span by delta when the head edit happened at or before it. This keeps
    // out.body on the body block in the final page.
    auto shift = [&](size_t at, long delta) {
        if (out.body.found() && out.body.begin >= at) {
            out.body.begin += size_t(delta);
            out.body.end += size_t(delta);
        }
    };
    if (now.runTime.found()) {
        // delta is negative when the new head is shorter than the old one. Converted to size_t,
        // the addition wraps modulo 2^N and still subtracts the right amount.
        const long delta = long(head.size()) - long(now.runTime.end - now.runTime.begin);
        page.replace(now.runTime.begin, now.runTime.end - now.runTime.begin, head);
        shift(now.runTime.end, delta);
    } else if (!LoadsRunTime(page, code.scriptPath)) {
        const size_t close = FindClosingHead(page);
        // Without "</head>", or with it as the page's very first bytes, the head block and a break
        // go at the start of the page.
        if (close == std::string::npos || close == 0) {
            page.insert(0, head + br);
            shift(0, long(head.size() + br.size()));
        } else {
            // "</head>" alone on its line (after blanks): the block goes on
            // the lines before it; otherwise "</head>" starts a new line.
            size_t lineStart = close;
            while (lineStart > 0 && (page[lineStart - 1] == ' ' || page[lineStart - 1] == '\t')) --lineStart;
            // ownLine means only blanks stand before "</head>" on its line. The block and a break
            // then go before those blanks, so "</head>" keeps its indentation on its own line.
            const bool ownLine = lineStart == 0 || page[lineStart - 1] == '\n' || page[lineStart - 1] == '\r';
            const size_t at = ownLine ? lineStart : close;
            // Otherwise "<title>x</title></head>" becomes "<title>x</title>", br, the head block,
            // br, then "</head>".
            const std::string insert = ownLine ? head + br : br + head + br;
            page.insert(at, insert);
            shift(at, long(insert.size()));
        }
    }
    // Unchanged when the new bytes equal the input, as when the same menu is published twice.
    out.result = page == text ? PagePublishResult::Unchanged : PagePublishResult::Updated;
    out.text = std::move(page);
    return out;
}

PagePublishResult PublishIntoLines(std::vector<std::string>& lines, const MenuCode& code,
                                   const PagePublishOptions& options, PageCounting counting, TextRange* selection,
                                   std::vector<size_t>* unmarkedLines) {
    // The editor's text: the lines joined by one-character line breaks.
    std::string text;
    // Every line gets a trailing "\n", the last one included, so each break in the joined text is
    // a single character, as the editor counts it.
    for (const std::string& l : lines) {
        text += l;
        text += '\n';
    }
    PagePublishOptions withCounting = options;
    withCounting.counting = counting;
    // Forcing "\n" keeps new lines in the same one-character form as the join above.
    withCounting.lineBreak = "\n";
    PagePublish result = PublishIntoPage(text, code, withCounting);
    if (unmarkedLines) *unmarkedLines = result.unmarkedLines;
    // lines change only on Updated. Unchanged, NoBlock, UnmarkedFound and Broken leave them as
    // they were.
    if (result.result == PagePublishResult::Updated) lines = PageLinesOfText(result.text);
    // The selection starts at the editor length of everything before the body block, and its
    // length is that of the block itself. Each "\n" counts as one in both.
    if (selection && result.body.found()) {
        selection->start = EditorLength(std::string_view(result.text).substr(0, result.body.begin), counting);
        selection->length =
            EditorLength(std::string_view(result.text).substr(result.body.begin, result.body.end - result.body.begin),
                         counting);
    }
    return result.result;
}

std::string UnmarkedCodeMessage(const std::string& page, const std::vector<size_t>& lines) {
    std::string where;
    // Gives, for example, "3, 17"; the plural "lines" is chosen when there is more than one.
    for (size_t i = 0; i < lines.size(); ++i) where += (i ? ", " : "") + std::to_string(lines[i]);
    return "The page \"" + page + "\" holds menu code without markers, written by an earlier version (line" +
           (lines.size() > 1 ? "s " : " ") + where +
           "); it was left as it is. Remove that code and publish again.";
}

}  // namespace qv
