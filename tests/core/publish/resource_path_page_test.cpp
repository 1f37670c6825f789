/*
 * Tests ResourcePathPage, which turns a publish request into a view of where a page's images and
 * scripts go. It also tests WithJsExtension and DefaultPublishFolder. When inserting into a page,
 * the page's folder becomes rootPath and each relative setting is resolved against it into a
 * proposed folder. A blank setting leaves that folder at the root and disables its control, while
 * an address keeps the root folder but stays enabled. Without insertion no root or folders are
 * proposed. DefaultPublishFolder gives the folder a command-line publish copies into, or "N/A"
 * whenever the web path cannot be resolved to one.
 */
#include "core/publish/resource_path_page.h"

#include <gtest/gtest.h>

#include "core/publish/include_file_name.h"

namespace qv {
namespace {

// Every request uses the page /srv/site/index.htm. samePathText "N/A" is what the view shows in
// place of an empty path setting.
ResourcePathRequest Request(bool insert, const std::string& imagePath, const std::string& scriptPath) {
    ResourcePathRequest r;
    r.insertIntoPage = insert;
    r.pageFile = "/srv/site/index.htm";
    r.imagePath = imagePath;
    r.scriptPath = scriptPath;
    r.samePathText = "N/A";
    return r;
}

TEST(ResourcePathPage, InsertWayProposesFoldersBelowThePageAndLocksEmptySettings) {
    struct Case {
        std::string imagePath, scriptPath;
        std::string imageFolder, scriptFolder;
        bool imageEnabled, scriptEnabled;
    } cases[] = {
        {"", "", "/srv/site/", "/srv/site/", false, false},
        {"images", "", "/srv/site/images", "/srv/site/", true, false},
        {"", "js", "/srv/site/", "/srv/site/js", false, true},
        {"..", "js/", "/srv/", "/srv/site/js/", true, true},
        {"img/icons", "../lib", "/srv/site/img/icons", "/srv/lib", true, true},
        {"http://cdn.example.com/img", "  ", "/srv/site/", "/srv/site/", true, false},
    };
    // Traced: "img/icons" joins onto "/srv/site/", "../lib" climbs to "/srv/lib", and ".." gives
    // "/srv/" with its slash. The trailing slash of "js/" is kept in "/srv/site/js/". The address
    // row expects the root as its folder but an enabled control, and the blank-only script path
    // counts as empty.
    for (const Case& c : cases) {
        ResourcePathView v = ResourcePathPage(Request(true, c.imagePath, c.scriptPath));
        // The trace names the row in any failure, since every row of the loop fails at the same
        // place.
        SCOPED_TRACE(c.imagePath + " | " + c.scriptPath);
        EXPECT_EQ(v.rootPath, "/srv/site/");
        EXPECT_EQ(v.imageFolder, c.imageFolder);
        EXPECT_EQ(v.scriptFolder, c.scriptFolder);
        EXPECT_EQ(v.imageEnabled, c.imageEnabled);
        EXPECT_EQ(v.scriptEnabled, c.scriptEnabled);
    }
}

// Each path value shows its setting as written, with samePathText standing in only where the
// setting is empty.
TEST(ResourcePathPage, EmptySettingsShowTheSamePathText) {
    ResourcePathView v = ResourcePathPage(Request(true, "", "js"));
    EXPECT_EQ(v.imagePathValue, "N/A");
    EXPECT_EQ(v.scriptPathValue, "js");
}

// Without insertion no page folder is used, so no folders are proposed and neither control is
// locked. The empty script path still shows the same-path text.
TEST(ResourcePathPage, OtherWaysHaveNoRootAndLeaveEverythingEnabled) {
    ResourcePathView v = ResourcePathPage(Request(false, "images", ""));
    EXPECT_EQ(v.rootPath, "");
    EXPECT_EQ(v.imageFolder, "");
    EXPECT_EQ(v.scriptFolder, "");
    EXPECT_TRUE(v.imageEnabled);
    EXPECT_TRUE(v.scriptEnabled);
    EXPECT_EQ(v.imagePathValue, "images");
    EXPECT_EQ(v.scriptPathValue, "N/A");
}

// Only a lower-case ".js" ending is taken as present. ".JS" and ".json" keep their name, and ".js"
// is added after it.
TEST(IncludeFileName, JsIsAppendedUnlessTheNameEndsInExactlyDotJs) {
    EXPECT_EQ(WithJsExtension("/srv/site/mymenu"), "/srv/site/mymenu.js");
    EXPECT_EQ(WithJsExtension("/srv/site/mymenu.js"), "/srv/site/mymenu.js");
    EXPECT_EQ(WithJsExtension("/srv/site/mymenu.JS"), "/srv/site/mymenu.JS.js");
    EXPECT_EQ(WithJsExtension("/srv/site/menu.json"), "/srv/site/menu.json.js");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The expected folder is the web path resolved against the page's own folder, with backslashes
// turned into slashes. A relative page file gives a relative folder ("js/"), and "../js/" from
// /srv/site/sub/ lands in /srv/site/js/. Blank paths give "N/A", as do "./" beside a relative
// page, paths from the server's root, and addresses.
TEST(ResourcePathPage, CommandLinePublishPutsFilesWhereThePageLooksForThem) {
    const struct {
        const char *page, *webPath, *folder;
    } cases[] = {
        {"/srv/site/index.htm", "images/", "/srv/site/images/"},
        {"/srv/site/index.htm", "img\\icons", "/srv/site/img/icons"},
        {"/srv/site/sub/page.htm", "../js/", "/srv/site/js/"},
        {"index.htm", "js/", "js/"},
        {"/srv/site/index.htm", "", "N/A"},
        {"/srv/site/index.htm", "  ", "N/A"},
        {"/srv/site/index.htm", "./", "/srv/site/"},
        {"index.htm", "./", "N/A"},
        {"/srv/site/index.htm", "/js/", "N/A"},                    // from the server's root: unknown here
        {"/srv/site/index.htm", "http://cdn.example/js/", "N/A"},  // an address
    };
    // The web path is streamed into the failure message so the failing row can be told apart.
    for (const auto& c : cases) EXPECT_EQ(DefaultPublishFolder(c.page, c.webPath), c.folder) << c.webPath;
}

}  // namespace
}  // namespace qv
