#pragma once
// A web page as a list of text lines, and the two operations that put a menu
// into it. Lines never hold line breaks: inserted text is split into lines.
//
// Character positions are counted as a text editor counts them (UTF-16 code
// units, a line break counting as one), so they match the designer's editor;
// bytes that are not valid UTF-8 count as one character each.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using PageLines = std::vector<std::string>;

// Split at CR LF, LF or CR; a final line break adds no empty line.
PageLines PageLinesOfText(std::string_view text);
// Every line followed by CR LF.
std::string PageText(const PageLines& page);

// How an editor counts the characters of a page: UTF-16 units of UTF-8 text,
// or one per byte for a page in an 8-bit encoding (such as Latin-1) that the
// editor shows byte for byte.
enum class PageCounting { Utf16, Bytes };

// Whether the text is valid UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

// Pages are 8-bit text: false with a message when the bytes are UTF-16 or
// UTF-32 (a byte-order mark, or NUL bytes), which inserting 8-bit code would
// break.
bool CheckPageEncoding(const std::string& path, std::string_view bytes, std::string& error);

// Reads the page; fails on anything ReadWholeFile or CheckPageEncoding refuses.
bool LoadPage(const std::string& path, PageLines& page, std::string& error);
// Crash-safe: a failed save leaves the previous file intact.
bool SavePage(const std::string& path, const PageLines& page, std::string& error);

// A character range in the editor's counting: start offset and length.
struct TextRange {
    size_t start = 0;
    size_t length = 0;
};

// Puts the body code for `script` into line `line` after `position`
// characters; the rest of that line follows the code on a new line. A line
// at or past the end of the page appends the code at the end of the page; a
// position past the end of the line puts it at the line's end. Returns the
// range from the opening tag through the closing tag.
TextRange InsertBodyCode(PageLines& page, const std::vector<std::string>& script, long line, long position,
                         PageCounting counting = PageCounting::Utf16);

// Puts `tag` on its own line before the first "</head>" (any letter case),
// or as the first line when the page has none or begins with it. Returns
// true, changing nothing, when the page already contains the tag.
bool InsertHeadTag(PageLines& page, const std::string& tag);

// Byte offset of the editor position `column` within a line (clamped to its end).
size_t ByteOffsetOfColumn(std::string_view line, size_t column, PageCounting counting);

// Number of editor characters in a text.
size_t EditorLength(std::string_view text, PageCounting counting = PageCounting::Utf16);

}  // namespace qv
