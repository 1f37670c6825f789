/*
 * Tests the line-based page helpers: InsertBodyCode splits a line at a position and inserts markup
 * and script lines, InsertHeadTag puts a tag on its own line before the closing head, and
 * PageLinesOfText and PageText convert between text and lines. Positions and returned ranges count
 * editor characters, UTF-16 units in these tests, with each line break counting as one.
 */
#include "core/publish/page_lines.h"

#include <gtest/gtest.h>

#include "core/publish/script_tags.h"

namespace qv {
namespace {

// UTF-8 to UTF-16 for the few characters these tests use (one or two bytes).
std::u16string QvUtf16(const std::string& s) {
    // Lead bytes from 0xC0 up are joined with the following byte as one two-byte character; every
    // other byte passes through as one unit.
    std::u16string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xC0 && i + 1 < s.size()) out += char16_t(((c & 0x1F) << 6) | (s[++i] & 0x3F));
        else out += char16_t(c);
    }
    return out;
}

const std::vector<std::string> kScript = {"BuildLayer('v')", "HideDiv();"};
const std::string kOpen = "<script type=\"text/javascript\" language=\"JavaScript1.2\">";

TEST(PageLines, BodyCodeSplitsTheLineAtThePosition) {
    PageLines page = {"<html>", "abcd", "</html>"};
    TextRange r = InsertBodyCode(page, kScript, 1, 2);
    EXPECT_EQ(page, (PageLines{"<html>", "ab" + kOpen + "BuildLayer('v')", "HideDiv();", "</script>", "cd",
                               "</html>"}));
    // The range covers the opening through the closing tag, a line break counting as one.
    std::string text;
    for (const auto& l : page) text += l + "\n";
    EXPECT_EQ(text.substr(r.start, r.length), kOpen + "BuildLayer('v')\nHideDiv();\n</script>");
}

TEST(PageLines, TheMenuMarkupGoesBeforeTheScriptAndIntoTheRange) {
    PageLines page = {"<body>", "abcd", "</body>"};
    // The markup uses CRLF breaks but is split into separate page lines placed before the script.
    const std::string markup = "<nav class=\"qvnav\">\r\n<ul>\r\n<li>é</li>\r\n</ul>\r\n</nav>\r\n";
    TextRange r = InsertBodyCode(page, kScript, 1, 2, PageCounting::Utf16, markup);
    EXPECT_EQ(page, (PageLines{"<body>", "ab<nav class=\"qvnav\">", "<ul>", "<li>é</li>", "</ul>", "</nav>",
                               kOpen + "BuildLayer('v')", "HideDiv();", "</script>", "cd", "</body>"}));
    // the selection runs from the nav through the closing tag, in editor characters
    std::u16string text;
    for (const auto& l : page) text += QvUtf16(l) + u"\n";
    EXPECT_EQ(text.substr(r.start, r.length),
              QvUtf16("<nav class=\"qvnav\">\n<ul>\n<li>é</li>\n</ul>\n</nav>\n" + kOpen +
                      "BuildLayer('v')\nHideDiv();\n</script>"));
}

TEST(PageLines, BodyCodeAtOrPastTheEndAppends) {
    for (long line : {5L, 9L}) {
        PageLines page = {"1", "2", "3", "4", "5"};
        InsertBodyCode(page, kScript, line, 0);
        ASSERT_EQ(page.size(), 9u) << line;
        EXPECT_EQ(page[5], kOpen + "BuildLayer('v')");
        EXPECT_EQ(page[7], "</script>");
        EXPECT_EQ(page[8], "");
    }
}

TEST(PageLines, PositionsCountEditorCharacters) {
    // "é" is two bytes but one character; "😀" is four bytes and two UTF-16 units.
    PageLines page = {"x", "é😀z"};
    // Column 3 comes after "é" (one unit) and "😀" (two units); the start 2 + 3 covers "x" and its
    // break, then those three units.
    TextRange r = InsertBodyCode(page, kScript, 1, 3);
    EXPECT_EQ(page[1], "é😀" + kOpen + "BuildLayer('v')");
    EXPECT_EQ(page[4], "z");
    EXPECT_EQ(r.start, 2u + 3u);
    PageLines past = {"ab"};
    // A column past the line's end falls back to the end, again leaving an empty remainder line.
    InsertBodyCode(past, kScript, 0, 99);
    EXPECT_EQ(past[0], "ab" + kOpen + "BuildLayer('v')");
    EXPECT_EQ(past.back(), "");
}

TEST(PageLines, HeadTagGoesBeforeTheClosingHeadOnce) {
    const std::string tag = ScriptTag("js");
    PageLines page = {"<HTML><HEAD><title>t</title></HEAD><BODY>", "x", "</BODY></HTML>"};
    // InsertHeadTag returns false when it inserts and true when the tag is already there, in which
    // case the page stays as it was; upper-case "</HEAD>" is matched too.
    EXPECT_FALSE(InsertHeadTag(page, tag));
    EXPECT_EQ(page, (PageLines{"<HTML><HEAD><title>t</title>", tag, "</HEAD><BODY>", "x", "</BODY></HTML>"}));
    PageLines before = page;
    EXPECT_TRUE(InsertHeadTag(page, tag));
    EXPECT_EQ(page, before);
}

TEST(PageLines, HeadTagGoesFirstWithoutHeadOrWhenThePageBeginsWithIt) {
    const std::string tag = ScriptTag("");
    PageLines none = {"<body>", "x"};
    EXPECT_FALSE(InsertHeadTag(none, tag));
    // With no head the tag becomes the first line, and the same happens when "</head>" begins the
    // first line.
    EXPECT_EQ(none, (PageLines{tag, "<body>", "x"}));
    PageLines first = {"</head><body>"};
    EXPECT_FALSE(InsertHeadTag(first, tag));
    EXPECT_EQ(first, (PageLines{tag, "</head><body>"}));
    // At the start of a later line: the text before it ends in a line break.
    PageLines later = {"<head>", "</head>"};
    InsertHeadTag(later, tag);
    EXPECT_EQ(later, (PageLines{"<head>", "", tag, "</head>"}));
}

TEST(PageLines, TextSplitsAtAnyLineBreak) {
    // A trailing break adds no empty last line, while PageText ends every line, the last included,
    // with CRLF.
    EXPECT_EQ(PageLinesOfText("a\r\nb\nc\rd\r\n"), (PageLines{"a", "b", "c", "d"}));
    EXPECT_EQ(PageText({"a", ""}), "a\r\n\r\n");
}

}  // namespace
}  // namespace qv
