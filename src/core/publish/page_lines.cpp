/*
 * Keeps a web page as a list of lines without breaks and maps editor character positions, counted
 * in UTF-16 units of UTF-8 or in bytes, to byte offsets. SequenceAt reads one UTF-8 sequence and
 * underlies ByteOffsetOfColumn, EditorLength and IsValidUtf8. LoadPage refuses NUL-bearing or
 * UTF-16-marked bytes before splitting. InsertBodyCode and InsertHeadTag edit the line list in
 * place.
 */
#include "core/publish/page_lines.h"

#include <algorithm>
#include <cstring>

#include "core/publish/script_tags.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

namespace {

// Length in bytes of the UTF-8 sequence at text[i] and the UTF-16 units it
// stands for; an invalid byte is one byte and one unit (shown as U+FFFD).
struct Sequence {
    size_t bytes;
    size_t units;
};

Sequence SequenceAt(std::string_view text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 110xxxxx two, 1110xxxx three, 11110xxx four; any other byte
    // from 0x80 up gives 0 and counts as one byte.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n <= 1 || i + n > text.size()) return {1, 1};
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return {1, 1};
    return {n, n == 4 ? size_t(2) : size_t(1)};
}

// Byte offset of the first "</head>" in any letter case, or npos.
size_t FindClosingHead(std::string_view line) {
    static const char lower[] = "</head>";
    const size_t n = sizeof(lower) - 1;
    for (size_t at = line.find('<'); at != std::string_view::npos && line.size() - at >= n;
         at = line.find('<', at + 1)) {
        size_t k = 1;
        while (k < n && (line[at + k] | (k >= 2 && k <= 5 ? 0x20 : 0)) == lower[k]) ++k;
        if (k == n) return at;
    }
    return std::string_view::npos;
}

}  // namespace

size_t ByteOffsetOfColumn(std::string_view line, size_t column, PageCounting counting) {
    if (counting == PageCounting::Bytes) return std::min(column, line.size());
    size_t i = 0, units = 0;
    while (i < line.size()) {
        Sequence s = SequenceAt(line, i);
        // A sequence reaching past the column is not entered: column 1 in a line starting with a
        // four-byte character gives offset 0, not the middle of its surrogate pair.
        if (units + s.units > column) break;
        units += s.units;
        i += s.bytes;
    }
    return i;
}

size_t EditorLength(std::string_view text, PageCounting counting) {
    if (counting == PageCounting::Bytes) return text.size();
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        // ASCII runs are the common case.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++units;
            ++i;
            continue;
        }
        Sequence s = SequenceAt(text, i);
        units += s.units;
        i += s.bytes;
    }
    return units;
}

PageLines PageLinesOfText(std::string_view text) { return SplitLines(text); }

std::string PageText(const PageLines& page) { return JoinLinesCrLf(page); }

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        Sequence s = SequenceAt(text, i);
        if (s.bytes == 1) return false;
        i += s.bytes;
    }
    return true;
}

bool CheckPageEncoding(const std::string& path, std::string_view bytes, std::string& error) {
    const bool utf16Mark = bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
    // Web pages in 8-bit encodings never hold NUL bytes; UTF-16 text of
    // ASCII holds one in every second byte.
    if (utf16Mark || bytes.find('\0') != std::string_view::npos) {
        error = "The page \"" + path +
                "\" is stored as UTF-16 (or another encoding with NUL bytes); save it as UTF-8 and try again.";
        return false;
    }
    return true;
}

bool LoadPage(const std::string& path, PageLines& page, std::string& error) {
    std::string text;
    if (!ReadWholeFile(path, text, error) || !CheckPageEncoding(path, text, error)) return false;
    page = PageLinesOfText(text);
    return true;
}

bool SavePage(const std::string& path, const PageLines& page, std::string& error) {
    return WriteFileAtomically(path, PageText(page), error);
}

TextRange InsertBodyCode(PageLines& page, const std::vector<std::string>& script, long line, long position,
                         PageCounting counting) {
    size_t at = line < 0 ? 0 : size_t(line);
    // A negative line counts as 0; one at or past the end gets a new empty line to hold the code.
    if (at >= page.size()) {
        at = page.size();
        page.emplace_back();
    }
    const std::string& s = page[at];
    const size_t cut = ByteOffsetOfColumn(s, position < 0 ? 0 : size_t(position), counting);

    TextRange range;
    // Each earlier line adds one for its break: lines "ab" and "cd" with position 1 give start 2 +
    // 1 + 1 = 4.
    for (size_t i = 0; i < at; ++i) range.start += EditorLength(page[i], counting) + 1;
    range.start += EditorLength(std::string_view(s).substr(0, cut), counting);
    // Each script line's CR LF counts as one character; the CR LF after the closing tag falls
    // outside the range.
    range.length = EditorLength(kOpeningScriptTag, counting) + EditorLength(kClosingScriptTag, counting);
    for (const std::string& l : script) range.length += EditorLength(l, counting) + 1;

    // The line as saved is its text plus a line break, so the rest of the
    // line (empty or not) stands on the line after the closing tag.
    std::string replaced = s.substr(0, cut) + BodyCode(script) + s.substr(cut) + "\r\n";
    // Splitting keeps lines free of breaks; the final CR LF adds no empty line.
    PageLines pieces = PageLinesOfText(replaced);
    page.erase(page.begin() + long(at));
    page.insert(page.begin() + long(at), std::make_move_iterator(pieces.begin()),
                std::make_move_iterator(pieces.end()));
    return range;
}

bool InsertHeadTag(PageLines& page, const std::string& tag) {
    size_t headLine = page.size(), headAt = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // Every line is searched for the tag, so one already placed after "</head>" still stops
        // the insertion.
        if (!tag.empty() && page[i].find(tag) != std::string::npos) return true;
        if (headLine == page.size()) {
            size_t at = FindClosingHead(page[i]);
            if (at != std::string::npos) {
                headLine = i;
                headAt = at;
            }
        }
    }
    // headLine still at page.size() means no "</head>" was found; index 0 at offset 0 means the
    // page starts with it.
    if (headLine == page.size() || (headLine == 0 && headAt == 0)) {
        page.insert(page.begin(), tag);
        return false;
    }
    // The line is split so its text before "</head>" stays, the tag follows on its own line, and
    // the rest starting at "</head>" comes after.
    std::string rest = page[headLine].substr(headAt);
    page[headLine].resize(headAt);
    page.insert(page.begin() + long(headLine) + 1, {tag, rest});
    return false;
}

}  // namespace qv
