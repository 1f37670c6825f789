// The menu written as HTML links for the page: one list item per item, the
// sub-menus nested where the run-time draws them, text escaped.
#include "core/script/nav_markup.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/script/menu_script_writer.h"
#include "core/support/text.h"
#include "example_menu.h"

namespace qv {
namespace {

using testing::kExampleMenuValues;
using testing::ProjectText;

const std::string kGlobal = kExampleMenuValues[0];
const std::string kGroup = kExampleMenuValues[3];

// An item like Home with the given changes ("position=text").
std::string Item(const std::string& id, const std::string& content, FieldChangeList changes = {}) {
    std::string r = SetField(kExampleMenuValues[1], ItemField::Id, id);
    r = SetField(r, ItemField::Content, content);
    r = SetField(r, ItemField::Link, "");
    return ApplyFieldChanges(r, changes);
}

std::string Markup(const std::vector<std::string>& values, const std::string& imagePath = "",
                   const std::string& linkPrefix = "") {
    ScriptWriterSettings settings;
    settings.flags = PublishMode;
    settings.imagePath = imagePath;
    settings.linkPrefix = linkPrefix;
    settings.installFolder = "/opt/q/";
    auto writer = MenuScriptWriter::fromText(ProjectText(values, imagePath, "", linkPrefix), settings);
    return NavMarkup(writer->scriptRecords());
}

// The markup without its style block, lines joined by "|".
std::string Shape(std::string markup) {
    const size_t a = markup.find("<style>"), b = markup.find("</style>");
    if (a != std::string::npos) markup.erase(a, b + 8 - a);
    return ReplaceAll(markup, "\r\n", "|");
}

TEST(NavMarkup, TheExampleMenuNestsItsSubMenuInsideItsOpener) {
    const std::string m = Markup({kExampleMenuValues[0], kExampleMenuValues[1], kExampleMenuValues[2], kGroup,
                                  kExampleMenuValues[4], "3"});
    EXPECT_EQ(Shape(m),
              "<nav class=\"qvnav\" aria-label=\"Menu\">|<ul|><li><a href=\"index.htm\">Home</a></li|>"
              "<li><span>Products</span><ul|><li><span>Tools</span></li|></ul></li|></ul>|</nav>|");
    EXPECT_NE(m.find("<style>.qvnav "), std::string::npos);
}

TEST(NavMarkup, DeepNestingSeparatorsAndUnclosedSubMenus) {
    // Level 3 under level 2, a separator between items, and a data script
    // that ends with two sub-menus still open.
    const std::string m = Markup({kGlobal, Item("kxe1", "A"), SetField(kGroup, 1, "kxe10"), Item("kxe2", "B"),
                                  Item("kxe3", "", {"50=2"}), Item("kxe4", "C"), SetField(kGroup, 1, "kxe11"),
                                  Item("kxe5", "D")});
    EXPECT_EQ(Shape(m),
              "<nav class=\"qvnav\" aria-label=\"Menu\">|<ul|><li><span>A</span><ul|><li><span>B</span></li|>"
              "<li aria-hidden=\"true\"><hr></li|><li><span>C</span><ul|><li><span>D</span></li|></ul></li|>"
              "</ul></li|></ul>|</nav>|");
}

TEST(NavMarkup, SubMenusThatNoItemOpensAreLeftOutAsTheRunTimeLeavesThem) {
    // A sub-menu after a separator, a second one under the same item, and
    // one before any item: none is drawn, nor are their items.
    const std::string m = Markup({kGlobal, SetField(kGroup, 1, "kxe20"), Item("kxe9", "lost0"), "3",
                                  Item("kxe1", "", {"50=2"}), SetField(kGroup, 1, "kxe21"), Item("kxe2", "lost1"),
                                  "3", Item("kxe3", "A"), SetField(kGroup, 1, "kxe22"), Item("kxe4", "B"), "3",
                                  SetField(kGroup, 1, "kxe23"), Item("kxe5", "lost2"), "3", Item("kxe6", "E")});
    EXPECT_EQ(m.find("lost"), std::string::npos) << m;
    EXPECT_EQ(Shape(m),
              "<nav class=\"qvnav\" aria-label=\"Menu\">|<ul|><li aria-hidden=\"true\"><hr></li|>"
              "<li><span>A</span><ul|><li><span>B</span></li|></ul></li|><li><span>E</span></li|></ul>|</nav>|");
}

TEST(NavMarkup, TextIsEscapedAndLinksTargetsTipsAndImagesAreAttributes) {
    const std::string m = Markup(
        {kGlobal,
         Item("kxe1", "O'Brien & <Co>\\r\\nLine\\s2", {"44=a.htm?x=1&y=\"2\"", "45=Tip \"q\"", "47=_blank"}),
         Item("kxe2", "<b>Bold</b>\\sx", {"50=3", "44=b.htm"}),
         Item("kxe3", "Logo", {"50=1", "51=C:\\pics\\logo.png", "44=/c.htm"}),
         Item("kxe4", "NoImage", {"50=1"}), Item("kxe5", "Same", {"44=d.htm", "47=_self"})},
        "images/", "../");
    EXPECT_NE(m.find("<li><a href=\"../a.htm?x=1&amp;y=&quot;2&quot;\" target=\"_blank\" title=\"Tip &quot;q&quot;\">"
                     "O'Brien &amp; &lt;Co&gt;<br>Line,2</a></li\r\n>"),
              std::string::npos)
        << m;
    // HTML items show the text of their HTML; the run-time draws the HTML itself
    EXPECT_NE(m.find("<li><a href=\"../b.htm\">Bold,x</a></li"), std::string::npos) << m;
    // image items show the published image with the caption as its alternative
    EXPECT_NE(m.find("<li><a href=\"/c.htm\"><img src=\"images/logo.png\" alt=\"Logo\"></a></li"), std::string::npos)
        << m;
    EXPECT_NE(m.find("<li><span>NoImage</span></li"), std::string::npos) << m;
    EXPECT_NE(m.find("<li><a href=\"../d.htm\">Same</a></li"), std::string::npos) << m;
}

TEST(NavMarkup, NothingOfAnHtmlItemRunsOrOpensElementsInThePage) {
    // (stored text: its commas escaped)
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<b></script><script>run()</script></b>", "<li><span></span></li"},
        {"a<SCRIPT src=x>run()</SCRIPT >b<style>li{}</style>c", "<li><span>abc</span></li"},
        {"<img src=x onerror=run()>pic", "<li><span>pic</span></li"},
        {"one<br/>two &amp; <i>three</i>", "<li><span>one two &amp; three</span></li"},
        {"</li></ul></nav><p>x", "<li><span>x</span></li"},
        {"a < b > c", "<li><span>a &lt; b &gt; c</span></li"},
        {"open<script>never closed", "<li><span>open</span></li"},
    };
    for (const auto& [html, expected] : cases) {
        const std::string m = Markup({kGlobal, Item("kxe1", EscapeFieldText(html), {"50=3"})});
        EXPECT_NE(m.find(expected), std::string::npos) << html << "\n" << m;
        EXPECT_EQ(m.find("run()"), std::string::npos) << m;
    }
}

TEST(NavMarkup, AHorizontalMenuMarksItsNavSoItsTopLevelStandsInARowUntilDrawn) {
    for (const char* layout : {"h", "v"}) {
        const std::string m = Markup({SetField(kGlobal, GlobalField::Layout, layout), Item("kxe1", "A")});
        const bool row = std::string(layout) == "h";
        EXPECT_EQ(m.rfind(row ? "<nav class=\"qvnav qvrow\" aria-label=\"Menu\">" : "<nav class=\"qvnav\" aria-label", 0), 0u)
            << m;
    }
    // the row holds only while the page runs the run-time; without it the list stays a list
    EXPECT_NE(Markup({SetField(kGlobal, GlobalField::Layout, "h")}).find(".qvjs .qvrow>ul{display:flex"),
              std::string::npos);
}

TEST(NavMarkup, AMenuWithoutItemsIsAnEmptyList) {
    EXPECT_EQ(Shape(Markup({kGlobal})), "<nav class=\"qvnav\" aria-label=\"Menu\">|<ul|></ul>|</nav>|");
    EXPECT_EQ(Shape(NavMarkup({})), "<nav class=\"qvnav\" aria-label=\"Menu\">|<ul|></ul>|</nav>|");
}

}  // namespace
}  // namespace qv
