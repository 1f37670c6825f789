/*
 * Tests the reference scanner of the preview. It covers which file names a page's attributes and
 * styles yield, which a style sheet yields, and how one reference becomes a local file path. The
 * expected lists pin both what is found and its order. Each resolver case gives either the path or
 * an empty result.
 */
#include "core/preview/page_references.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Texts = std::vector<std::string>;

TEST(PageFileReferences, AttributesAndStylesOfAPage) {
    const std::string page =
        "<html><head><LINK rel=\"stylesheet\" HREF=\"css/site.css\">\r\n"
        "<script type=\"text/javascript\" src='js/app.js?v=2'></script>\n"
        "<style>@import \"css/print.css\"; body { background: url( 'img/bg.gif' ) }</style></head>\n"
        "<body background=img/old.gif><img src=\"img/logo.png\" srcset=\"img/a.png 1x, img/b.png 2x\">\n"
        "<video poster=\"img/poster.jpg\"></video><a href=\"other.htm?a=1&amp;b=2\">x</a>\n"
        "<div style=\"background-image:url(img/div.png)\"></div>\n"
        // Not attributes: a name glued to what comes before it, a name without "=".
        "<p data-src=\"no1.png\" xsrc=\"no2.png\">src is a word; href too</p>"
        "<script>img.src = 'no3.png';</script></body></html>";
    // Attribute values come first in page order, then what the style block and the style
    // attributes name. "&amp;" is decoded, an unquoted value counts, and srcset gives each address
    // without its "1x"/"2x".
    EXPECT_EQ(ReferencesInPage(page),
              (Texts{"css/site.css", "js/app.js?v=2", "img/old.gif", "img/logo.png", "img/a.png", "img/b.png",
                     "img/poster.jpg", "other.htm?a=1&b=2", "css/print.css", "img/bg.gif", "img/div.png"}));
    EXPECT_TRUE(ReferencesInPage("").empty());
    // An attribute with an empty value names nothing.
    EXPECT_TRUE(ReferencesInPage("<img src=>").empty());
}

TEST(PageFileReferences, StyleSheets) {
    // Both @import forms and url() in any letter case are read, quoted or not. A media list after
    // an import, a format(...) and an empty url( ) yield nothing.
    EXPECT_EQ(ReferencesInStyleSheet("@import url(base.css);\n@import 'more.css' screen;\n"
                                     ".a { background: URL(\"../img/a b.png\") }\n"
                                     "@font-face { src: url(../fonts/f.woff2) format('woff2'), url(f.ttf) }\n"
                                     ".b { background: url( ) }"),
              (Texts{"base.css", "more.css", "../img/a b.png", "../fonts/f.woff2", "f.ttf"}));
}

// A reference names a local file when it has no scheme and no host; it is
// resolved as a browser resolves it against the page's own address.
TEST(PageFileReferences, LocalFileOfAReference) {
    // Query and fragment are dropped and percent escapes decoded, so "a%23b.gif" gives "a#b.gif",
    // and ".." above the root stops at "/". A digit before ":" is no scheme. A drive letter, a
    // "//" or "\\" start, a bare "#" or "?", a bad escape or an escaped NUL give no file.
    struct Case {
        std::string reference, from, expected;
    } cases[] = {
        {"css/site.css", "/home/u/site/index.htm", "/home/u/site/css/site.css"},
        {"../img/b.png", "/home/u/site/css/x.css", "/home/u/site/img/b.png"},
        {"./a/./b/../c.png", "/s/index.htm", "/s/a/c.png"},
        {"/abs/c.png", "/s/index.htm", "/abs/c.png"},
        {"a%20b.png?x=1#top", "/s/index.htm", "/s/a b.png"},
        {"a%23b.gif", "/s/index.htm", "/s/a#b.gif"},
        {"  spaced.png  ", "/s/index.htm", "/s/spaced.png"},
        {"../../../../etc/x.png", "/s/t/index.htm", "/etc/x.png"},
        {"1:x.png", "/s/index.htm", "/s/1:x.png"},
        {"pics/a:b.png", "/s/index.htm", "/s/pics/a:b.png"},
        // No local file.
        {"http://example.com/a.png", "/s/index.htm", ""},
        {"FILE:///etc/passwd", "/s/index.htm", ""},
        {"data:image/png;base64,AAAA", "/s/index.htm", ""},
        {"javascript:alert(1)", "/s/index.htm", ""},
        {"C:/pics/a.png", "/s/index.htm", ""},
        {"//cdn.example.com/x.js", "/s/index.htm", ""},
        {"\\\\server\\share\\x.js", "/s/index.htm", ""},
        {"#top", "/s/index.htm", ""},
        {"?page=2", "/s/index.htm", ""},
        {"", "/s/index.htm", ""},
        {"bad%zz.png", "/s/index.htm", ""},
        {"nul%00.png", "/s/index.htm", ""},
    };
    // The reference is printed with any failing case, since several cases share the same page
    // address.
    for (const Case& c : cases) EXPECT_EQ(LocalFileOfReference(c.reference, c.from), c.expected) << c.reference;
}

}  // namespace
}  // namespace qv
