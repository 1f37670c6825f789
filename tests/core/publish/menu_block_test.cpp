/*
 * Tests PublishIntoPage and its helpers, which write a menu's script and optional markup into an
 * HTML page between begin and end comment markers named after the menu, and add a marked head
 * block holding the run-time hook and script tag. Each test builds a page, publishes a MenuCode
 * into it with or without a BlockPlacement, and checks the returned result, text and body range.
 * Later publishes find the blocks again by their markers, so a repeat is Unchanged and a changed
 * menu replaces only its own blocks. Inserted text takes the page's line breaks, while the copy
 * and include helpers use CRLF. Unmarked code, unpaired markers, include blocks, head blocks in
 * the earlier form and publishing into editor lines are covered too.
 */
#include "core/publish/menu_block.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/publish/script_tags.h"

namespace qv {
namespace {

// Copied into std::string so the expected texts can be built with +.
const std::string kOpen = kOpeningScriptTag;
const std::string kHook = kRunTimeHook;
// The run-time tag with defer, as published now, and as earlier versions published it.
const std::string kRunTimeTag =
    "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"js/menu.js\" defer "
    "onerror=\"document.documentElement.classList.remove('qvjs')\"></script>";
const std::string kEarlierTag =
    "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"js/menu.js\"></script>";

// Builds a MenuCode from a name, script lines and script folder, with the remaining member
// value-initialized; tests set markup afterwards where they need it.
MenuCode Code(const std::string& name, std::vector<std::string> script, const std::string& scriptPath = "js") {
    return {name, scriptPath, std::move(script), {}};
}

// Counts occurrences of what, resuming one byte past each match, so overlapping matches are
// counted too.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(MenuBlock, InsertedBlocksAreMarkedAndKeepThePagesLineBreaks) {
    const std::string page = "<html>\n<head>\n<title>t</title>\n</head>\n<body>\nabcd\n</body>\n</html>\n";
    BlockPlacement at{5, 2};
    PagePublishOptions options;
    options.placement = &at;
    PagePublish out = PublishIntoPage(page, Code("shop.qvx", {"BuildLayer(1);", "HideDiv();"}), options);
    ASSERT_EQ(out.result, PagePublishResult::Updated);
    // The head block takes its own lines just before the line holding "</head>", and a line break
    // follows the body block's end marker so "cd" starts a new line.
    EXPECT_EQ(out.text,
              "<html>\n<head>\n<title>t</title>\n"
              "<!-- begin Quorvane run-time \"shop.qvx\" -->\n" + kHook + "\n" + kRunTimeTag +
                  "\n<!-- end Quorvane run-time \"shop.qvx\" -->\n"
                  "</head>\n<body>\n"
                  "ab<!-- begin Quorvane menu \"shop.qvx\" -->\n" +
                  kOpen + "BuildLayer(1);\nHideDiv();\n</script>\n<!-- end Quorvane menu \"shop.qvx\" -->\ncd\n"
                          "</body>\n</html>\n");
    // out.body spans the menu block from the start of its begin marker to the end of its end
    // marker; the break after the end marker lies outside it.
    EXPECT_EQ(out.text.substr(out.body.begin, out.body.end - out.body.begin).rfind("<!-- begin", 0), 0u);
    EXPECT_EQ(out.text.substr(out.body.end), "\ncd\n</body>\n</html>\n");
}

TEST(MenuBlock, RepublishingIsByteIdenticalAndAChangedMenuReplacesItsBlockInPlace) {
    // Each run repeats the checks on a CRLF, an LF and a CR page, so markers and script lines must
    // take the page's own break.
    for (const std::string br : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(br == "\n" ? "LF" : br == "\r" ? "CR" : "CRLF");
        const std::string page = "<html><HEAD>" + br + "</HEAD>" + br + "<body>" + br + "<p>x</p>" + br + "</body>";
        BlockPlacement at{3, 0};
        PagePublishOptions place;
        place.placement = &at;
        const std::string once = PublishIntoPage(page, Code("m.qvx", {"BuildLayer(1);", "HideDiv();"}), place).text;

        // Again, with or without a place: nothing changes.
        EXPECT_EQ(PublishIntoPage(once, Code("m.qvx", {"BuildLayer(1);", "HideDiv();"}), place).result,
                  PagePublishResult::Unchanged);
        // With no placement the existing block is found by its markers, so updating needs no
        // position.
        PagePublish again = PublishIntoPage(once, Code("m.qvx", {"BuildLayer(1);", "HideDiv();"}));
        EXPECT_EQ(again.result, PagePublishResult::Unchanged);
        EXPECT_EQ(again.text, once);

        // A changed menu and script folder: the blocks change where they are,
        // the bytes around them stay.
        PagePublish changed = PublishIntoPage(once, Code("m.qvx", {"BuildLayer(2);", "X();", "HideDiv();"}, "lib"));
        ASSERT_EQ(changed.result, PagePublishResult::Updated);
        EXPECT_EQ(Count(changed.text, "BuildLayer("), 1u);
        EXPECT_EQ(Count(changed.text, "menu.js"), 1u);
        EXPECT_NE(changed.text.find("src=\"lib/menu.js\""), std::string::npos);
        EXPECT_NE(changed.text.find("BuildLayer(2);" + br + "X();" + br + "HideDiv();" + br + "</script>"),
                  std::string::npos);
        // Everything before the head block and everything from "<p>x</p>" on must stay
        // byte-identical, so only the blocks' own bytes changed.
        const size_t head = once.find("<!-- begin Quorvane run-time");
        EXPECT_EQ(changed.text.substr(0, head), once.substr(0, head));
        EXPECT_EQ(changed.text.substr(changed.text.find("<p>x</p>")), once.substr(once.find("<p>x</p>")));
        // For LF and CR pages both sides are true, since no break of another kind is added; a CRLF
        // page contains "\n" anyway, so both sides are false there.
        EXPECT_EQ(changed.text.find(br == "\n" ? "\r" : "\n") == std::string::npos, br != "\r\n");
    }
}

TEST(MenuBlock, TheMenusMarkupStandsInsideItsBlockAndIsReplacedWithIt) {
    // The markup carries CRLF breaks, so the LF run shows they are converted to the page's break.
    const std::string navA = "<nav class=\"qvnav\">\r\n<ul>\r\n<li><a href=\"a.htm\">A</a></li>\r\n</ul>\r\n</nav>\r\n";
    const std::string navB = "<nav class=\"qvnav\">\r\n<ul>\r\n<li><a href=\"b.htm\">B</a></li>\r\n</ul>\r\n</nav>\r\n";
    for (const std::string br : {"\r\n", "\n"}) {
        SCOPED_TRACE(br == "\n" ? "LF" : "CRLF");
        const std::string page = "<html><head></head>" + br + "<body>" + br + "<p>x</p>" + br + "</body>" + br;
        BlockPlacement at{2, 0};
        PagePublishOptions place;
        place.placement = &at;
        MenuCode code = Code("m.qvx", {"BuildLayer(1);", "HideDiv();"});
        code.markup = navA;
        const PagePublish once = PublishIntoPage(page, code, place);
        ASSERT_EQ(once.result, PagePublishResult::Updated);
        // Begin marker, the markup in the page's line breaks, the script, end marker.
        EXPECT_NE(once.text.find("<!-- begin Quorvane menu \"m.qvx\" -->" + br + "<nav class=\"qvnav\">" + br + "<ul>" +
                                 br + "<li><a href=\"a.htm\">A</a></li>" + br + "</ul>" + br + "</nav>" + br + kOpen +
                                 "BuildLayer(1);" + br + "HideDiv();" + br + "</script>" + br +
                                 "<!-- end Quorvane menu \"m.qvx\" -->" + br + "<p>x</p>"),
                  std::string::npos)
            << once.text;
        // An LF page keeps no "\r", and in a CRLF page the markup's CRLF is not doubled into
        // "\r\r".
        EXPECT_EQ(once.text.find(br == "\n" ? "\r" : "\r\r"), std::string::npos);
        const std::string block = once.text.substr(once.body.begin, once.body.end - once.body.begin);
        EXPECT_NE(block.find("a.htm"), std::string::npos);

        // The same menu again: the same bytes.
        const PagePublish again = PublishIntoPage(once.text, code, place);
        EXPECT_EQ(again.result, PagePublishResult::Unchanged);
        EXPECT_EQ(again.text, once.text);

        // A changed menu: the markup goes with the script, nothing of the old one stays.
        code.markup = navB;
        const PagePublish changed = PublishIntoPage(once.text, code);
        ASSERT_EQ(changed.result, PagePublishResult::Updated);
        EXPECT_EQ(Count(changed.text, "<nav "), 1u);
        EXPECT_EQ(changed.text.find("a.htm"), std::string::npos);
        EXPECT_NE(changed.text.find("b.htm"), std::string::npos);
        // Replacing the block gives the same bytes as publishing the new menu into the untouched
        // page at the same place.
        EXPECT_EQ(changed.text, PublishIntoPage(page, code, place).text);
    }
    // The code to copy and the include tag carry the markup inside their markers too.
    const std::string copy = MarkedCopyCodeBody("m.qvx", {"HideDiv();"}, navA);
    // Unlike page insertion, the copy body uses CRLF, starts the script on the line after the
    // opening tag and ends with no break after the end marker.
    EXPECT_EQ(copy, "<!-- begin Quorvane menu \"m.qvx\" -->\r\n" + navA + kOpen + "\r\nHideDiv();\r\n</script>\r\n" +
                        "<!-- end Quorvane menu \"m.qvx\" -->");
    // The include form uses its own "menu include" marker kind and puts the markup before the
    // given tag.
    EXPECT_EQ(MarkedIncludeTag("m.qvx", "<script src=\"m.js\"></script>", navA),
              "<!-- begin Quorvane menu include \"m.qvx\" -->\r\n" + navA +
                  "<script src=\"m.js\"></script>\r\n<!-- end Quorvane menu include \"m.qvx\" -->");
}

TEST(MenuBlock, APageHoldsSeveralMenusAndEachIsUpdatedAlone) {
    const std::string page = "<head>\n</head><body>\n<div>\n</div>\n</body>\n";
    BlockPlacement first{2, 5};
    PagePublishOptions a, b;
    a.placement = &first;
    std::string text = PublishIntoPage(page, Code("a.qvx", {"BuildLayer('a');", "HideDiv();"}), a).text;
    // The line of "</div>" now.
    BlockPlacement second{long(std::count(text.begin(), text.begin() + long(text.find("</div>")), '\n')), 0};
    b.placement = &second;
    text = PublishIntoPage(text, Code("b.qvx", {"BuildLayer('b');", "HideDiv();"}), b).text;
    EXPECT_LT(text.find("BuildLayer('b');"), text.find("</div>"));
    EXPECT_GT(text.find("BuildLayer('b');"), text.find("BuildLayer('a');"));
    EXPECT_EQ(Count(text, "<!-- begin Quorvane menu"), 2u);
    // Both use js/menu.js: the tag is loaded once, by the first menu's block.
    EXPECT_EQ(Count(text, kRunTimeTag), 1u);
    EXPECT_EQ(Count(text, kHook), 1u);

    // A place inside a's block puts c's block right after it, never inside.
    BlockPlacement insideA{long(std::count(text.begin(), text.begin() + long(text.find("BuildLayer('a');")), '\n')), 3};
    PagePublishOptions c;
    c.placement = &insideA;
    PagePublish withC = PublishIntoPage(text, Code("c.qvx", {"BuildLayer('c');", "HideDiv();"}), c);
    ASSERT_EQ(withC.result, PagePublishResult::Updated);
    EXPECT_NE(withC.text.find("<!-- end Quorvane menu \"a.qvx\" -->\n<!-- begin Quorvane menu \"c.qvx\" -->\n"),
              std::string::npos);
    EXPECT_EQ(withC.text.substr(withC.body.begin, 30), "<!-- begin Quorvane menu \"c.qv");
    // c's block is found again by name without a placement, and nothing changes.
    EXPECT_EQ(PublishIntoPage(withC.text, Code("c.qvx", {"BuildLayer('c');", "HideDiv();"})).result,
              PagePublishResult::Unchanged);

    // Updates b in the page without c: a's block must survive, and nothing counts as unmarked
    // because all script stands inside blocks.
    PagePublish updated = PublishIntoPage(text, Code("b.qvx", {"BuildLayer('b2');", "HideDiv();"}));
    ASSERT_EQ(updated.result, PagePublishResult::Updated);
    EXPECT_NE(updated.text.find("BuildLayer('a');"), std::string::npos);
    EXPECT_NE(updated.text.find("BuildLayer('b2');"), std::string::npos);
    EXPECT_EQ(updated.text.find("BuildLayer('b');"), std::string::npos);
    EXPECT_TRUE(updated.unmarkedLines.empty());
}

TEST(MenuBlock, UnmarkedCodeOfEarlierVersionsIsReportedAndLeftAlone) {
    const std::string old = "<head>\r\n" + kEarlierTag + "\r\n</head><body>\r\n" + kOpen +
                            "BuildLayer(0);\r\nHideDiv();\r\n</script>\r\n</body>\r\n";
    const MenuCode code = Code("m.qvx", {"BuildLayer(1);", "HideDiv();"});
    BlockPlacement at{4, 0};

    // With no placement and no block for this menu there is nothing to update, but the unmarked
    // code is still reported.
    PagePublish plain = PublishIntoPage(old, code);
    EXPECT_EQ(plain.result, PagePublishResult::NoBlock);
    EXPECT_EQ(plain.unmarkedLines, std::vector<size_t>{4});

    PagePublishOptions place;
    place.placement = &at;
    // With a placement, publishing refuses by default and returns the page untouched.
    PagePublish refused = PublishIntoPage(old, code, place);
    EXPECT_EQ(refused.result, PagePublishResult::UnmarkedFound);
    EXPECT_EQ(refused.text, old);

    // besideUnmarked lets the new block go in next to the old code; the earlier tag already loads
    // menu.js, so no second run-time tag is added.
    place.besideUnmarked = true;
    PagePublish beside = PublishIntoPage(old, code, place);
    ASSERT_EQ(beside.result, PagePublishResult::Updated);
    EXPECT_NE(beside.text.find("BuildLayer(0);"), std::string::npos);  // the old code stays
    EXPECT_EQ(Count(beside.text, kEarlierTag), 1u);                     // its tag serves both
    EXPECT_EQ(Count(beside.text, "menu.js"), 1u);
    // The message lists each given line number, comma-separated.
    EXPECT_NE(UnmarkedCodeMessage("p.htm", {4, 9}).find("lines 4, 9"), std::string::npos);

    // Code inside another menu's block is that menu's, not unmarked code.
    PagePublish marked = PublishIntoPage(beside.text, Code("other.qvx", {"HideDiv();"}));
    EXPECT_EQ(marked.unmarkedLines, std::vector<size_t>{4});
}

TEST(MenuBlock, UnpairedMarkersOfTheMenuStopTheUpdate) {
    const std::string begin = BlockBeginMarker("m.qvx", BlockKind::Menu);
    const std::string end = BlockEndMarker("m.qvx", BlockKind::Menu);
    // Three broken cases for m.qvx: a begin marker alone, an end marker alone, and two complete
    // pairs.
    for (const std::string& page : {"<body>\n" + begin + "\nx\n</body>\n", "<body>\n" + end + "\n</body>\n",
                                    begin + "\n" + end + "\n" + begin + "\n" + end + "\n"}) {
        PagePublish out = PublishIntoPage(page, Code("m.qvx", {"HideDiv();"}));
        EXPECT_EQ(out.result, PagePublishResult::Broken) << page;
        EXPECT_FALSE(out.problem.empty());
        // A broken page is returned unchanged, with problem explaining why.
        EXPECT_EQ(out.text, page);
    }
    // Another menu's broken markers do not concern this one.
    EXPECT_EQ(PublishIntoPage("<body>\n" + BlockBeginMarker("x", BlockKind::Menu) + "\n</body>\n",
                              Code("m.qvx", {"HideDiv();"}))
                  .result,
              PagePublishResult::NoBlock);
}

TEST(MenuBlock, AnIncludeBlockIsKeptAndOnlyTheHeadFollowsTheMenu) {
    // The body holds only an include block for m.qvx and no menu block.
    const std::string include = MarkedIncludeTag("m.qvx", IncludeTag("/s/js/m.js", true, "js"));
    const std::string page = "<head>\r\n</head>\r\n<body>\r\n" + include + "\r\n</body>\r\n";
    PagePublish out = PublishIntoPage(page, Code("m.qvx", {"BuildLayer(1);", "HideDiv();"}));
    ASSERT_EQ(out.result, PagePublishResult::Updated);
    EXPECT_NE(out.text.find(include), std::string::npos);
    // No script is written, because the include block stands for the menu; only the marked head
    // code is added.
    EXPECT_EQ(out.text.find("BuildLayer("), std::string::npos);
    EXPECT_NE(out.text.find(MarkedHeadCode("m.qvx", "js")), std::string::npos);
}

TEST(MenuBlock, PagesPublishedByTheEarlierVersionGetTheDeferredRunTimeInPlaceOfTheirTag) {
    const std::string nav = "<nav class=\"qvnav\">\r\n<ul>\r\n<li><a href=\"a.htm\">A</a></li>\r\n</ul>\r\n</nav>\r\n";
    // The head block as the earlier version wrote it: the tag that loads the run-time at once.
    const std::string earlierHead = MarkedBlock("m.qvx", BlockKind::RunTime, kEarlierTag, "\r\n");
    const std::string include = MarkedIncludeTag(
        "m.qvx", "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"js/m.js\"></script>", nav);
    const std::string menu = MarkedBlock("m.qvx", BlockKind::Menu, nav + kOpen + "BuildLayer(0);\r\nHideDiv();\r\n</script>",
                                         "\r\n");
    // Runs once with a menu block and once with an include block in the body; byInclude selects
    // the expectations that differ.
    for (const std::string& body : {menu, include}) {
        const bool byInclude = body == include;
        SCOPED_TRACE(byInclude ? "include" : "menu");
        const std::string page = "<html><head>\r\n" + earlierHead + "\r\n</head><body>\r\n" + body + "\r\n</body></html>\r\n";
        MenuCode code = Code("m.qvx", {"BuildLayer(1);", "HideDiv();"});
        code.markup = nav;
        const PagePublish out = PublishIntoPage(page, code);
        ASSERT_EQ(out.result, PagePublishResult::Updated);
        // One head block, where the old one stood, holding the hook and the deferred tag.
        EXPECT_EQ(out.text.substr(0, out.text.find("</head>")),
                  "<html><head>\r\n" + MarkedHeadCode("m.qvx", "js") + "\r\n");
        EXPECT_EQ(Count(out.text, "menu.js"), 1u);
        EXPECT_EQ(Count(out.text, kHook), 1u);
        EXPECT_EQ(Count(out.text, kEarlierTag), 0u);
        // The body block: the new script, or the include block as it was (its calls wait in the hook's queue).
        EXPECT_EQ(Count(out.text, "BuildLayer("), byInclude ? 0u : 1u);
        EXPECT_EQ(out.text.find(include) != std::string::npos, byInclude);
        EXPECT_EQ(Count(out.text, "<nav "), 1u);
        // The converted page is stable: publishing again changes nothing.
        EXPECT_EQ(PublishIntoPage(out.text, code).result, PagePublishResult::Unchanged);
    }
}

TEST(MenuBlock, BlockNamesCannotEndTheComment) {
    const struct {
        const char *file, *name;
    } cases[] = {
        {"/home/a/site menu.qvx", "site menu.qvx"},
        {"C:\\menus\\shop.qvx", "shop.qvx"},
        {"/x/a--b-->\".qvx", "a-b-.qvx"},
        {"", "Untitled"},
        {"/x/\"\"", "Untitled"},
    };
    for (const auto& c : cases) EXPECT_EQ(MenuBlockName(c.file), c.name) << c.file;
}

TEST(MenuBlock, EditorLinesGetTheBlockAndTheRangeToSelect) {
    // "é" is two bytes but one editor character.
    std::vector<std::string> lines = {"<head></head>", "<body>", "\xC3\xA9x", "</body>"};
    // Column 1 counts UTF-16 units, so it falls after the two-byte "é".
    BlockPlacement at{2, 1};
    PagePublishOptions options;
    options.placement = &at;
    TextRange range;
    ASSERT_EQ(PublishIntoLines(lines, Code("m.qvx", {"HideDiv();"}), options, PageCounting::Utf16, &range),
              PagePublishResult::Updated);
    // The head block splits "<head></head>" into six lines.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[2], kHook);
    EXPECT_EQ(lines[5], "</head>");
    EXPECT_EQ(lines[7], "\xC3\xA9<!-- begin Quorvane menu \"m.qvx\" -->");
    EXPECT_EQ(lines[11], "x");
    size_t start = 0;
    for (size_t i = 0; i < 7; ++i) start += EditorLength(lines[i]) + 1;
    EXPECT_EQ(range.start, start + 1);
    // The selection covers the whole marked menu block, joined with LF like the editor lines.
    EXPECT_EQ(range.length,
              EditorLength(MarkedBlock("m.qvx", BlockKind::Menu, kOpen + "HideDiv();\n</script>", "\n")));
}

}  // namespace
}  // namespace qv
