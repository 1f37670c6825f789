// Importing menus from pages written the way content-management systems, CSS
// frameworks and hand-written sites write them, and from sitemaps: the project
// made of each menu has the source's captions, links and nesting.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "core/import/menu_import.h"
#include "core/import/page_menus.h"
#include "core/import/sitemap_menu.h"
#include "core/model/records.h"
#include "core/project/project_reader.h"
#include "core/support/text.h"

namespace qv {
namespace {

// The build supplies these folder macros. Names are appended directly, so the macros are taken to
// end with a separator.
const std::string kPages = std::string(QUORVANE_SOURCE_DIR) + "tests/core/import/pages/";
const std::string kInstall = std::string(QUORVANE_BIN_DIR);

std::string ReadFixture(const std::string& name) {
    // Binary mode hands the bytes to the importer unchanged, which the encoding and
    // byte-order-mark cases rely on.
    std::ifstream in(kPages + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The menu of a project as an outline: one line per item, two blanks of
// indentation per level, "caption -> link" ("[target]", "(tip)" when set),
// "----" for a separator. Everything is read back from the records.
void Outline(const MenuNode* node, int depth, std::string& out) {
    for (const MenuNode* c : node->children()) {
        const Fields f = SplitRecord(c->text(colProperties));
        out += std::string(size_t(depth) * 2, ' ');
        // Separators are recognised by their item type, not by caption, and print no link, target
        // or tip.
        if (f[ItemField::ItemType] == kItemTypeSeparator) {
            out += "----\n";
            continue;
        }
        out += UnescapeFieldText(f[ItemField::Content]);
        const std::string link = UnescapeFieldText(f[ItemField::Link]);
        if (!link.empty()) out += " -> " + link;
        const std::string target = UnescapeFieldText(f[ItemField::Target]);
        // "_self" is the default target, so only other targets appear in brackets.
        if (target != "_self") out += " [" + target + "]";
        const std::string tip = UnescapeFieldText(f[ItemField::Tip]);
        if (!tip.empty()) out += " (" + tip + ")";
        out += "\n";
        Outline(c, depth + 1, out);
    }
}

// The project text is read back into a fresh tree, as when a saved project is opened. The outline
// therefore checks what would be saved, not the importer's in-memory menu.
std::string ProjectOutline(const std::string& projectText) {
    MenuTree tree;
    ProjectPaths paths;
    IdCounter ids = 0;
    RestoreTreeFromText(projectText, tree, paths, ids);
    std::string out;
    Outline(tree.top(), 0, out);
    return out;
}

struct PageCase {
    const char* file;
    const char* menu;  // the description of the menu taken
    const char* outline;
};

// A file may appear twice with different menu descriptions when a page offers several menus. An
// item without a link prints its caption alone, while a "#" link is kept as written.
const PageCase kPageCases[] = {
    {"blog-press.html", "nav#site-navigation \"Primary menu\"",
     "Home -> /\n"
     "Our Breads -> /breads/\n"
     "  Sourdough & Rye -> /breads/sourdough/\n"
     "  Order online -> https://order.example.com/?from=site,menu [_blank] (Opens the order desk)\n"
     "  Seasonal -> #\n"
     "    Stollen -> /breads/seasonal/stollen/\n"
     "    Hot cross buns -> /breads/seasonal/hot-cross-buns/\n"
     "Journal -> /journal/\n"
     "Visit, Call & Write -> /visit/\n"},
    {"bootstrap-navbar.html", "nav.navbar",
     "Northwind -> index.html\n"
     "Home -> index.html\n"
     "Rides -> #\n"
     "  Weekly rides -> rides/weekly.html\n"
     "  Tours -> rides/tours.html\n"
     "  ----\n"
     "  Archive -> rides/archive.html\n"
     "Club -> #\n"
     "  Join -> club/join.html\n"
     "  ----\n"
     "  Rules -> club/rules.html (Read before your first ride)\n"
     "Shop -> shop.html\n"},
    {"bulma-foundation.html", "nav.navbar \"main navigation\"",
     "Lindqvist -> https://lindqvist.example/\n"
     "Projects -> projects.html\n"
     "Studio\n"
     "  People -> studio/people.html\n"
     "  Awards -> studio/awards.html\n"
     "  ----\n"
     "  Jobs -> studio/jobs.html\n"
     "Contact -> contact.html\n"},
    {"bulma-foundation.html", "ul.dropdown",
     "Archive\n"
     "2023 -> #\n"
     "  Harbour house -> archive/2023/harbour.html\n"
     "  Library -> archive/2023/library.html\n"
     "2022 -> archive/2022.html\n"
     "  School -> archive/2022/school.html\n"},
    {"hand-written.html", "ul",
     "Welcome -> index.htm\n"
     "Rooms\n"
     "  Single room -> rooms/single.htm\n"
     "  Double room -> rooms/double.htm [main]\n"
     "  ----\n"
     "  Prices \xC3\xA9t\xC3\xA9 & hiver -> rooms/prices.htm (Prices for 2024)\n"
     "Walks -> walks.htm\n"
     "  Ridge walk -> walks/ridge.htm\n"
     "  Lake walk -> walks/lake.htm\n"
     "Booking -> mailto:host@fjellstue.example?subject=Booking\n"},
    {"cms-lists.html", "nav#block-riverside-main",
     "Home -> /\n"
     "Visit -> /visit\n"
     "  Opening hours -> /visit/hours\n"
     "  Accessibility -> /visit/accessibility\n"
     "Collections\n"
     "  Local history -> /collections/local-history\n"
     "  Music -> /collections/music\n"},
    {"cms-lists.html", "ul.nav",
     "Start -> /index.php\n"
     "Events -> /index.php/events\n"
     "  Readings -> /index.php/events/readings\n"
     "  Workshops -> /index.php/events/workshops\n"
     "----\n"
     "Services\n"
     "  Printing -> /index.php/services/printing\n"
     "  Catalogue -> https://catalogue.example.org/ [_blank]\n"},
    {"latin1.html", "ul",
     "Caf\xC3\xA9 cr\xC3\xA8me -> menu.html\n"
     "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xE2\x82\xAC -> gr\xC3\xBC\xC3\x9F" "e.html\n"},
};

class PageImport : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageImport, ProjectHasTheSourcesCaptionsLinksAndNesting) {
    const PageCase& c = GetParam();
    const ImportResult r = ImportMenusFromFile(kPages + c.file);
    ASSERT_TRUE(r.ok()) << ImportFailureMessage(r, c.file);
    // The menu is matched by its description. All descriptions are collected so that a failed
    // match shows what the importer found.
    const ImportedMenu* menu = nullptr;
    std::string found;
    for (const ImportedMenu& m : r.menus) {
        found += m.description + "\n";
        if (m.description == c.menu) menu = &m;
    }
    ASSERT_NE(menu, nullptr) << "menus found:\n" << found;
    // The default look is used, so only structure, captions, links, targets and tips are compared
    // here, not looks.
    EXPECT_EQ(ProjectOutline(ImportedProjectText(*menu, DefaultImportLook(), kInstall)), c.outline);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageImport, ::testing::ValuesIn(kPageCases));

// Which lists a page offers as menus: text with a single link, footers and
// sub-lists are no menus of their own.
TEST(PageImport, OffersNavigationNotContentListsOrFooters) {
    // Each menu is shown as its description plus the source line where it starts, so position is
    // checked as well as choice.
    auto descriptions = [](const std::vector<ImportedMenu>& menus) {
        std::string d;
        for (const ImportedMenu& m : menus) d += m.description + " @" + std::to_string(m.line) + "\n";
        return d;
    };
    EXPECT_EQ(descriptions(FindPageMenus(ReadFixture("blog-press.html"))),
              "nav#site-navigation \"Primary menu\" @12\n");
    // Passing true also offers footer menus, which are left out by default.
    EXPECT_EQ(descriptions(FindPageMenus(ReadFixture("blog-press.html"), true)),
              "nav#site-navigation \"Primary menu\" @12\nnav.footer-navigation \"Footer menu\" @42\n");
    // The list with one link in the Bootstrap page's text is not offered.
    EXPECT_EQ(descriptions(FindPageMenus(ReadFixture("bootstrap-navbar.html"))), "nav.navbar @10\n");
    // One linked entry beside plain text does not make a menu.
    EXPECT_TRUE(FindPageMenus("<ul><li><a href=a>A</a></li><li>B</li></ul>").empty());
}

struct SitemapCase {
    const char* file;
    const char* outline;
};

const SitemapCase kSitemapCases[] = {
    {"sitemap.xml",
     "Home -> https://www.example.org/\n"
     "About us -> https://www.example.org/about-us.html\n"
     "Products\n"
     "  Garden tools -> https://www.example.org/products/garden_tools/index.html\n"
     "    Spades -> https://www.example.org/products/garden_tools/spades.html\n"
     "  Seeds -> https://www.example.org/products/seeds/\n"
     "    Summer flowers -> https://www.example.org/products/seeds/summer%20flowers.html?lang=en&x=1\n"
     "Contact -> https://www.example.org/contact\n"},
    {"sitemap-index.xml",
     "shop.example.net\n"
     "  Sitemaps\n"
     "    Sitemap products -> https://shop.example.net/sitemaps/sitemap-products.xml\n"
     "    Sitemap posts -> https://shop.example.net/sitemaps/sitemap-posts.xml\n"
     "blog.example.net\n"
     "  Sitemap -> https://blog.example.net/sitemap.xml\n"},
};

class SitemapImport : public ::testing::TestWithParam<SitemapCase> {};

// A sitemap import always yields exactly one menu. A path segment that has no address of its own
// becomes an item without a link, as "Products" shows. A sitemap index groups its entries under
// their host names.
TEST_P(SitemapImport, AddressesBecomeATreeByPathSegments) {
    const SitemapCase& c = GetParam();
    const ImportResult r = ImportMenusFromFile(kPages + c.file);
    ASSERT_TRUE(r.ok()) << ImportFailureMessage(r, c.file);
    EXPECT_EQ(r.kind, ImportKind::Sitemap);
    ASSERT_EQ(r.menus.size(), 1u);
    EXPECT_EQ(ProjectOutline(ImportedProjectText(r.menus[0], DefaultImportLook(), kInstall)), c.outline);
}

INSTANTIATE_TEST_SUITE_P(Sitemaps, SitemapImport, ::testing::ValuesIn(kSitemapCases));

TEST(SitemapImport, SegmentsAreMadeReadable) {
    // Hyphens and underscores become spaces, "%C3%A9" is decoded, a trailing ".html" or ".php" is
    // dropped and the first letter is capitalised. "v2.0" keeps its ".0", and "--" stays as it is.
    EXPECT_EQ(ReadableSegment("getting-started.html"), "Getting started");
    EXPECT_EQ(ReadableSegment("caf%C3%A9_menu.php"), "Caf\xC3\xA9 menu");
    EXPECT_EQ(ReadableSegment("v2.0"), "V2.0");
    EXPECT_EQ(ReadableSegment("--"), "--");
}

// What cannot be imported is told apart, and nothing crashes or hangs.
TEST(ImportFailures, EachKindOfBadInputGetsItsMessage) {
    // The length 13 is given explicitly because the bytes contain NULs, and a string built from a
    // plain char pointer would stop at the first one.
    EXPECT_EQ(ImportMenus(std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13)).failure, ImportFailure::NotText);
    EXPECT_EQ(ImportMenus("just some text, no markup").failure, ImportFailure::NoMenu);
    const ImportResult bad = ImportMenus("<?xml version=\"1.0\"?><urlset><url><loc>a</loc></url>");
    EXPECT_EQ(bad.failure, ImportFailure::BadSitemap);
    EXPECT_NE(ImportFailureMessage(bad, "s.xml").find("line 1"), std::string::npos);
    // Entity declarations are refused instead of expanded.
    const ImportResult laughs = ImportMenus(
        "<?xml version=\"1.0\"?><!DOCTYPE urlset [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
        "<urlset><url><loc>&b;</loc></url></urlset>");
    EXPECT_EQ(laughs.failure, ImportFailure::BadSitemap);
    // One byte over kMaxImportPageBytes is refused before any parsing.
    EXPECT_EQ(ImportMenus(std::string(kMaxImportPageBytes + 1, ' ')).failure, ImportFailure::TooLarge);
    // A file that cannot be read still gets a non-empty message.
    EXPECT_EQ(ImportFailureMessage(ImportMenusFromFile(kPages + "missing.html"), "x").empty(), false);
    const ImportResult large = ImportMenus(std::string(kMaxImportPageBytes + 1, ' '));
    EXPECT_EQ(ImportFailureMessage(large, "big.html"),
              "\"big.html\" is larger than 8 MB. Menus are imported from smaller pages and sitemaps.");
}

TEST(ImportFailures, DeepAndUnclosedMarkupGivesABoundedTreeOrStops) {
    // Unclosed entries nested 2000 deep: the menu is cut at the depth limit.
    std::string deep;
    // Each repetition opens a list and an entry without closing them, so every menu level costs
    // two elements. This is why the expected depth is half of kMaxMenuElementDepth plus one.
    for (int i = 0; i < 2000; ++i) deep += "<ul><li><a href=x>x</a>";
    const std::vector<ImportedMenu> menus = FindPageMenus(deep);
    ASSERT_EQ(menus.size(), 1u);
    size_t depth = 0;
    // The walk goes down through the last item of each level until a level is empty, counting the
    // levels.
    for (const std::vector<ImportedItem>* level = &menus[0].items; !level->empty(); level = &level->back().children)
        ++depth;
    EXPECT_EQ(depth, size_t(kMaxMenuElementDepth) / 2 + 1);
    // Deeper markup costs the parser the square of its depth: it is stopped
    // by the clock (here a short one) and its memory given back.
    std::string divs;
    for (int i = 0; i < 30000; ++i) divs += "<div>";
    divs += "<a href=a>a</a><a href=b>b</a>";
    // The vector starts with one entry so that the check after the failed parse shows it is
    // emptied rather than left as it was.
    std::vector<ImportedMenu> found{ImportedMenu{}};
    PageParseLimits limits;
    limits.time = std::chrono::milliseconds(50);
    // With no time per megabyte, the budget is the fixed 50 ms, independent of page size.
    limits.timePerMegabyte = std::chrono::milliseconds(0);
    EXPECT_FALSE(FindPageMenus(divs, found, false, limits));
    EXPECT_TRUE(found.empty());
    limits.time = std::chrono::milliseconds(4000);
    // With ample time but a small memory cap, the deep list fails on memory instead of time.
    limits.memory = 4096;
    EXPECT_FALSE(FindPageMenus(deep, found, false, limits));
    EXPECT_EQ(ImportFailureMessage(ImportResult{ImportFailure::TooComplex, {}, ImportKind::Page, {}}, "d.html"),
              "\"d.html\" is nested too deeply to be read.");
}

TEST(PageEncoding, ByteOrderMarkAndMetaCharsetGiveUtf8Captions) {
    // UTF-16 with its byte-order mark.
    const std::string page = "<ul><li><a href=\"a.html\">\xC3\x84pfel</a><li><a href=\"b.html\">Birnen</a></ul>";
    // The FF FE mark means UTF-16 little-endian: each ASCII byte is followed by a zero byte, and
    // the non-ASCII letter is the single low byte 0xC4.
    std::string utf16 = "\xFF\xFE";
    for (unsigned char c : std::string("<ul><li><a href=\"a.html\">")) utf16 += {char(c), '\0'};
    utf16 += {'\xC4', '\0'};  // Ä
    for (unsigned char c : std::string("pfel</a><li><a href=\"b.html\">Birnen</a></ul>")) utf16 += {char(c), '\0'};
    // The same page is given as plain UTF-8, as UTF-16 with its mark, and as UTF-8 with its mark.
    // All three must yield identical captions and links.
    for (const std::string& bytes : {page, utf16, std::string("\xEF\xBB\xBF") + page}) {
        const ImportResult r = ImportMenus(bytes);
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r.menus[0].items.size(), 2u);
        EXPECT_EQ(r.menus[0].items[0].caption, "\xC3\x84pfel");
        EXPECT_EQ(r.menus[0].items[1].link, "b.html");
    }
    // Windows-1252 named in the meta tag; an unknown charset keeps the bytes.
    const ImportResult cp = ImportMenus("<meta charset=windows-1252><ul><li><a href=a>\x93Quoted\x94</a>"
                                        "<li><a href=b>b</a></ul>");
    ASSERT_TRUE(cp.ok());
    // The code page's two quote bytes come out as their UTF-8 forms around the text.
    EXPECT_EQ(cp.menus[0].items[0].caption, "\xE2\x80\x9CQuoted\xE2\x80\x9D");
    const ImportResult unknown = ImportMenus("<meta charset=x-no-such><ul><li><a href=a>A</a><li><a href=b>B</a></ul>");
    ASSERT_TRUE(unknown.ok());
    EXPECT_EQ(unknown.menus[0].items[0].caption, "A");
}

// A template's looks go to the items level by level.
TEST(ImportedProject, ItemsTakeTheTemplatesLooksLevelByLevel) {
    // Each level of the look can hold a model for a plain item, for an item that opens a sub-menu
    // (owner), for that sub-menu's group and for a separator.
    ImportLook look;
    look.globalRecord = DefaultGlobalRecord();
    IdCounter ids = 0;
    // Each call takes a fresh identifier from ids and sets only the background colour, so the
    // colours below show which model an item was built from.
    auto item = [&](const char* color) {
        return SetField(DefaultItemRecord(kItemTypeText, "model", ids), ItemField::BgColor, color);
    };
    look.levels.resize(2);
    look.levels[0].item = item("#111111");
    look.levels[0].owner = SetField(item("#222222"), ItemField::Arrow, "/res/down.gif");
    look.levels[0].group = SetField(DefaultGroupRecord(ids), GroupField::BgColor, "#333333");
    look.levels[1].item = item("#444444");
    look.levels[1].separator = SetField(DefaultItemRecord(kItemTypeSeparator, "", ids), ItemField::BgColor, "#555555");
    look.paths.imagePath = "images";

    ImportedMenu menu;
    menu.items.resize(2);
    menu.items[0].caption = "Plain";
    menu.items[0].link = "a.html";
    menu.items[1].caption = "Opens";
    menu.items[1].children.resize(2);
    menu.items[1].children[0].separator = true;
    menu.items[1].children[1].caption = "Deep";
    menu.items[1].children[1].children.resize(1);
    menu.items[1].children[1].children[0].caption = "Deeper";

    MenuTree tree;
    ProjectPaths paths;
    // The preset link prefix is cleared and the image path is taken from the look, as the checks
    // after the build show.
    paths.linkPrefix = "old";
    IdCounter counter = 7;
    BuildImportedTree(menu, look, "/inst/", tree, paths, counter);
    EXPECT_EQ(paths.imagePath, "images");
    EXPECT_EQ(paths.linkPrefix, "");
    const MenuNode* top = tree.top();
    ASSERT_EQ(top->childCount(), 2u);
    auto field = [](const MenuNode* n, int column, size_t pos) { return GetField(n->text(column), pos); };
    const MenuNode* plain = top->children()[0];
    const MenuNode* opens = top->children()[1];
    EXPECT_EQ(field(plain, colProperties, ItemField::BgColor), "#111111");
    EXPECT_EQ(field(plain, colProperties, ItemField::Arrow), "");
    // An item without children gets no group record.
    EXPECT_FALSE(plain->hasValue(colGroupProperties));
    EXPECT_EQ(field(opens, colProperties, ItemField::BgColor), "#222222");
    EXPECT_EQ(field(opens, colProperties, ItemField::Arrow), "/res/down.gif");
    EXPECT_EQ(field(opens, colGroupProperties, GroupField::BgColor), "#333333");
    const MenuNode* sep = opens->children()[0];
    const MenuNode* deep = opens->children()[1];
    EXPECT_EQ(field(sep, colProperties, ItemField::BgColor), "#555555");
    // A separator's structure column holds the separator caption rather than an imported caption.
    EXPECT_EQ(sep->text(colStructure), kSeparatorCaption);
    // Level 2 has no sub-menu owner: the plain look of its level, with the
    // shipped arrow, and the nearest shallower level's group.
    EXPECT_EQ(field(deep, colProperties, ItemField::BgColor), "#444444");
    EXPECT_EQ(field(deep, colProperties, ItemField::Arrow), "/inst/res/arrow.gif");
    EXPECT_EQ(field(deep, colGroupProperties, GroupField::BgColor), "#333333");
    // Deeper than the template: the deepest level's look.
    EXPECT_EQ(field(deep->children()[0], colProperties, ItemField::BgColor), "#444444");
    // Every identifier is new and different.
    std::set<std::string> seen;
    size_t records = 0;
    ForEachInDisplayOrder(tree.top(), [&](MenuNode* n) {
        if (n->isTop()) return;
        // Field 1 of each item or group record holds its identifier. The set is the same size as
        // the record count only if no identifier repeats.
        seen.insert(field(n, colProperties, 1));
        ++records;
        if (n->hasValue(colGroupProperties)) {
            seen.insert(field(n, colGroupProperties, 1));
            ++records;
        }
    });
    EXPECT_EQ(seen.size(), records);
    EXPECT_EQ(counter, IdCounter(records));
}

// A sub-menu below the top level without a model of its own depth wears the
// arrow of the template's sub-menus below the top level; at the top level,
// the shipped arrow.
TEST(ImportedProject, DeeperSubMenusWearTheArrowOfTheTemplatesSubMenus) {
    IdCounter ids = 0;
    ImportLook look = DefaultImportLook();
    look.levels.resize(3);
    // Every level has a plain model, but only level 1 has a sub-menu owner, and that owner carries
    // its own arrow.
    for (ImportLook::Level& l : look.levels) l.item = DefaultItemRecord(kItemTypeText, "m", ids);
    look.levels[1].owner = SetField(DefaultItemRecord(kItemTypeText, "o", ids), ItemField::Arrow, "/res/right.png");
    ImportedMenu menu;
    menu.items.resize(1);
    ImportedItem* item = &menu.items[0];
    // This builds a chain four levels deep with one item per level, and only the last item has no
    // children.
    for (int depth = 0; depth < 4; ++depth) {
        item->caption = "level " + std::to_string(depth);
        if (depth < 3) item->children.resize(1);
        if (depth < 3) item = &item->children[0];
    }
    MenuTree tree;
    ProjectPaths paths;
    IdCounter counter = 0;
    BuildImportedTree(menu, look, "/inst/", tree, paths, counter);
    std::vector<std::string> arrows;
    for (const MenuNode* n = tree.top()->firstChild(); n; n = n->firstChild())
        arrows.push_back(GetField(n->text(colProperties), ItemField::Arrow));
    // Level 0 has no owner and gets the shipped arrow under the installation folder. Levels 1 and
    // 2 wear level 1's owner arrow, and the leaf at level 3 has no arrow.
    EXPECT_EQ(arrows, (std::vector<std::string>{"/inst/res/arrow.gif", "/res/right.png", "/res/right.png", ""}));
}

TEST(ImportedProject, TemplateFileLendsItsLooks) {
    // This is a real template from the source tree, so the test holds for whatever looks that file
    // defines.
    const std::string templ = std::string(QUORVANE_SOURCE_DIR) + "templates/Midnight Bar.qvx";
    const ImportResult r = ImportMenusFromFile(kPages + "cms-lists.html");
    ASSERT_TRUE(r.ok());
    const ImportLook look = TemplateImportLook(templ, kInstall);
    ASSERT_GE(look.levels.size(), 2u);
    MenuTree tree;
    ProjectPaths paths;
    IdCounter ids = 0;
    RestoreTreeFromText(ImportedProjectText(r.menus[0], look, kInstall), tree, paths, ids);
    // The project's global record is the template's global record.
    EXPECT_EQ(tree.top()->text(colProperties), look.globalRecord);
    // "Home" is plain, "Visit" opens a sub-menu whose items are of level 2.
    const MenuNode* home = tree.top()->children()[0];
    const MenuNode* visit = tree.top()->children()[1];
    // When a level has no plain model, its sub-menu owner model is used in its place.
    const std::string& plainModel = look.levels[0].item.empty() ? look.levels[0].owner : look.levels[0].item;
    for (size_t pos : {ItemField::BgColor, ItemField::FontFace, ItemField::BorderLeft})
        EXPECT_EQ(GetField(home->text(colProperties), pos), GetField(plainModel, pos));
    ASSERT_FALSE(look.levels[0].group.empty());
    EXPECT_EQ(GetField(visit->text(colGroupProperties), GroupField::BgColor),
              GetField(look.levels[0].group, GroupField::BgColor));
    EXPECT_EQ(GetField(visit->children()[0]->text(colProperties), ItemField::BgColor),
              GetField(look.levels[1].item.empty() ? look.levels[1].owner : look.levels[1].item, ItemField::BgColor));
    // The template's own arrow, a shipped image, pointed into the installation.
    EXPECT_EQ(GetField(visit->text(colProperties), ItemField::Arrow), GetField(look.levels[0].owner, ItemField::Arrow));
    // The template's arrow is a shipped image, and its path is rewritten to start in the
    // installation's res folder.
    EXPECT_EQ(GetField(visit->text(colProperties), ItemField::Arrow).rfind(kInstall + "res/chevron-", 0), 0u);
}

}  // namespace
}  // namespace qv
