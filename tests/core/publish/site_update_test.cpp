/*
 * Tests UpdateSitePages, which walks a folder of pages and rewrites the marked block of one menu
 * in each page that holds it. It reports each page through a callback and counts the outcomes in a
 * SiteSummary. It also tests MissingPageReferences, which lists the files a page will request but
 * not find. Pages are made with PublishIntoPage, so the expected text after an update is simply
 * the same page published with the new first call. A callback returning false stops the walk, and
 * a missing folder makes the call return false with a message in error.
 */
#include "core/publish/site_update.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/publish/resource_path_page.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

// A menu "shop.qvx" with script folder "js" and the calls `first` and "HideDiv();". Changing only
// `first` is what makes an already published page need an update.
MenuCode Menu(const std::string& first) { return {"shop.qvx", "js", {first, "HideDiv();"}, {}}; }

// A page holding the menu "shop.qvx" as published with `first` as its first call.
std::string PublishedPage(const std::string& br, const std::string& first, const std::string& extra = "") {
    // Every page is published with the same placement and options, so equal arguments give equal
    // text, which the byte-for-byte comparisons below rely on.
    BlockPlacement at{1, 0};
    PagePublishOptions options;
    options.placement = &at;
    return PublishIntoPage("<head></head>" + br + "<body>" + extra + br + "</body>" + br, Menu(first), options).text;
}

TEST(SiteUpdate, UpdatesEveryPageHoldingTheMenuAndLeavesTheOthersByteForByte) {
    TempFolder dir;
    const std::string latin1 = "caf\xE9";  // not UTF-8: kept byte for byte
    // notes.txt has no page extension and is not counted, leaving 7 pages. index.htm and
    // a/b/deep.HTML hold the old call and are updated, which shows the extension check ignores
    // case and subfolders are searched. current.html already holds the new call. plain.htm,
    // other.html (another menu's markers) and old.htm (script without markers) are skipped.
    // broken.htm has a begin marker but no end marker, so it fails.
    std::map<std::string, std::string> before = {
        {"index.htm", PublishedPage("\r\n", "BuildLayer(1);")},
        {"a/b/deep.HTML", PublishedPage("\n", "BuildLayer(1);", latin1)},
        {"current.html", PublishedPage("\n", "BuildLayer(2);")},
        {"plain.htm", "<html><body>no menu</body></html>\n"},
        {"other.html", "<body>\n<!-- begin Quorvane menu \"x.qvx\" -->\nBuildLayer(9);\n<!-- end Quorvane menu "
                       "\"x.qvx\" -->\n</body>\n"},
        {"old.htm", "<body>\n<script type=\"text/javascript\" language=\"JavaScript1.2\">BuildLayer(0);\n</script>\n"},
        {"broken.htm", "<body>\n<!-- begin Quorvane menu \"shop.qvx\" -->\n</body>\n"},
        {"notes.txt", PublishedPage("\n", "BuildLayer(1);")},
    };
    for (const auto& [name, text] : before) dir.write(name, text);

    std::map<std::string, SitePage> seen;
    SiteSummary summary;
    std::string error;
    // Each report is keyed by its path below the folder. Returning true lets the walk go on.
    ASSERT_TRUE(UpdateSitePages(dir.path(), Menu("BuildLayer(2);"), [&](const SitePage& page) {
        seen[page.path.substr(dir.path().size())] = page;
        return true;
    }, summary, error)) << error;

    // 7 pages = 2 updated + 1 unchanged + 3 skipped + 1 failed.
    EXPECT_EQ(summary.pages, 7u);
    EXPECT_EQ(summary.updated, 2u);
    EXPECT_EQ(summary.unchanged, 1u);
    EXPECT_EQ(summary.skipped, 3u);
    EXPECT_EQ(summary.failed, 1u);
    EXPECT_EQ(seen["broken.htm"].result, SitePageResult::Failed);
    EXPECT_NE(seen["broken.htm"].message.find("no end marker"), std::string::npos);
    // A page with the menu's script but no markers is skipped with a message, while a page with no
    // menu at all is skipped with none.
    EXPECT_NE(seen["old.htm"].message.find("without markers"), std::string::npos);
    EXPECT_TRUE(seen["plain.htm"].message.empty());
    // Every report carries the same total, the number of pages found.
    for (const auto& [name, page] : seen) EXPECT_EQ(page.total, 7u);

    EXPECT_EQ(dir.read("index.htm"), PublishedPage("\r\n", "BuildLayer(2);"));
    EXPECT_EQ(dir.read("a/b/deep.HTML"), PublishedPage("\n", "BuildLayer(2);", latin1));
    // Pages not updated, the failed one included, must stay exactly as written.
    for (const char* untouched : {"current.html", "plain.htm", "other.html", "old.htm", "broken.htm", "notes.txt"})
        EXPECT_EQ(dir.read(untouched), before[untouched]) << untouched;
    EXPECT_EQ(SiteSummaryLine(summary), "updated 2, unchanged 1, skipped 3, failed 1 (7 pages)");
}

TEST(SiteUpdate, StopsWhenToldAndReportsAMissingFolder) {
    TempFolder dir;
    for (int i = 0; i < 5; ++i) dir.write("p" + std::to_string(i) + ".htm", PublishedPage("\n", "BuildLayer(1);"));
    SiteSummary summary;
    std::string error;
    // One page at a time: at most two are under way when the first result says stop.
    ASSERT_TRUE(UpdateSitePages(dir.path(), Menu("BuildLayer(2);"), [](const SitePage&) { return false; },
                                summary, error, 1));
    // The stop takes effect, but a page already under way may still be finished, so one or two
    // pages are counted.
    EXPECT_TRUE(summary.cancelled);
    EXPECT_GE(summary.pages, 1u);
    EXPECT_LE(summary.pages, 2u);
    EXPECT_EQ(summary.updated, summary.pages);
    // Every counted page was updated and every other page still holds the old call, so the old
    // pages number 5 minus those counted.
    int old = 0;
    for (int i = 0; i < 5; ++i)
        old += dir.read("p" + std::to_string(i) + ".htm") == PublishedPage("\n", "BuildLayer(1);");
    EXPECT_EQ(size_t(old), 5 - summary.pages);

    // A missing folder is reported through the return value and the error text, with no callback
    // given.
    EXPECT_FALSE(UpdateSitePages(dir.file("missing"), Menu("x"), nullptr, summary, error));
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

// Each entry names a resource file and where it lies now. The page looks for it in the page's
// folder joined with the image or script path. A file counts as found if it is already there or is
// being copied to a folder that is exactly that place.
TEST(PageReferences, MissingFilesAreThoseNeitherOnDiskNorCopiedWhereThePageLooks) {
    const std::vector<ResourceEntry> entries = {{"home.gif", "/pics/home.gif"},
                                                {"blank.gif", "/inst/res/blank.gif"},
                                                {"menu.js", "/inst/res/minified/menu.js"}};
    // Turns a set of paths into the existence check MissingPageReferences takes, so no real files
    // are needed.
    auto onDisk = [](std::set<std::string> files) {
        return [files](const std::string& path) { return files.count(path) > 0; };
    };
    struct Case {
        const char* what;
        std::string imagePath, scriptPath;
        bool copying;
        std::string imageFolder, scriptFolder;
        std::set<std::string> existing;
        std::vector<std::string> missing;
    } cases[] = {
        {"copied where the page looks", "images/", "js", true, "/site/images", "/site/js/", {}, {}},
        {"copied beside the page, looked for below", "images/", "js/", true, "N/A", "N/A", {},
         {"images/home.gif", "images/blank.gif", "js/menu.js"}},
        {"not copied but already there", "", "../lib", false, "", "", {"/site/home.gif", "/site/blank.gif", "/lib/menu.js"}, {}},
        {"not copied, one missing", "", "", false, "", "", {"/site/home.gif", "/site/blank.gif"}, {"menu.js"}},
        {"addresses are not checked", "http://cdn/img", "/js", false, "", "", {}, {}},
    };
    // Traced: in the second row the copies go to "N/A", not under images/ or js/, so all three
    // references are missing, each named as the page writes it. In the fourth row, empty paths
    // make the page look beside itself; the gifs exist in /site/ but /site/menu.js does not. In
    // the third row "../lib" resolves to /lib/menu.js, which exists. Addresses and server-rooted
    // paths are not checked.
    for (const Case& c : cases) {
        ReferenceCheck check;
        check.pageFile = "/site/index.htm";
        check.imagePath = c.imagePath;
        check.scriptPath = c.scriptPath;
        check.entries = entries;
        check.copying = c.copying;
        check.imageFolder = c.imageFolder;
        check.scriptFolder = c.scriptFolder;
        std::vector<std::string> missing;
        for (const MissingReference& m : MissingPageReferences(check, onDisk(c.existing)))
            missing.push_back(m.reference);
        EXPECT_EQ(missing, c.missing) << c.what;
    }
    // The message puts each reference, with the path it was looked for as, on its own line after
    // the heading.
    EXPECT_EQ(MissingReferencesMessage({{"js/menu.js", "/site/js/menu.js"}}),
              "The page will not find these files:\njs/menu.js (looked for as /site/js/menu.js)");
}

}  // namespace
}  // namespace qv
