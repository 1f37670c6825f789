#include "core/script/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

#include "core/model/records.h"
#include "core/support/file_io.h"
#include "core/script/example_menu.h"

namespace qv {
namespace {

std::string Item(const std::string& id, size_t field, const std::string& path) {
    IdCounter unused = 0;
    return SetField(SetField(DefaultItemRecord("0", "x", unused), ItemField::Id, id), field, path);
}

TEST(Resources, ListsExistingFilesOnceAndBlankLast) {
    std::set<std::string> existing = {"C:\\pics\\a.gif", "C:\\PICS\\A.GIF", "C:\\c\\hand.cur", "C:\\pics\\bg.gif",
                                      "C:\\pics\\top.gif"};
    auto exists = [&](const std::string& p) { return existing.count(p) > 0; };
    std::string global = SetField(DefaultGlobalRecord(), GlobalField::LinkCursor, "C:\\c\\hand.cur");
    global = SetField(global, GlobalField::BgImage, "C:\\pics\\top.gif");
    std::string group = SetField("1,kxe9,,5,v,0,0,1,2,a,b,c,d,#FFFFFF,,1,1,,e,,#C0C0C0,0,100,",
                                 GroupField::BgImage, "C:\\pics\\bg.gif");
    std::vector<std::string> records = {
        global,
        Item("kxe1", ItemField::Icon, "C:\\pics\\a.gif"),
        group,
        Item("kxe2", ItemField::ImageOver, "C:\\pics\\a.gif"),
        Item("kxe3", ItemField::BgImage, "C:\\PICS\\A.GIF"),
        Item("kxe4", ItemField::Arrow, "C:\\pics\\gone.gif"),
    };
    EXPECT_EQ(ResourceFiles(records, "C:\\Prog\\", exists),
              (std::vector<std::string>{"C:\\pics\\top.gif", "C:\\c\\hand.cur", "C:\\pics\\a.gif",
                                        "C:\\pics\\bg.gif"}));
}

TEST(Resources, PublishedRunTimeIsTheMinifiedCopyWhereItExists) {
    auto everything = [](const std::string&) { return true; };
    auto nothing = [](const std::string&) { return false; };
    EXPECT_EQ(RuntimeFiles("C:\\Prog\\", everything), std::vector<std::string>{"C:\\Prog\\res\\minified\\menu.js"});
    EXPECT_EQ(RuntimeFiles("/opt/qv/", everything), std::vector<std::string>{"/opt/qv/res/minified/menu.js"});
    EXPECT_EQ(RuntimeFiles("/opt/qv/", nothing), std::vector<std::string>{"/opt/qv/res/menu.js"});
    // published under the name the head tag loads
    EXPECT_EQ(ResourceEntries(RuntimeFiles("/opt/qv/", everything))[0].fileName, "menu.js");
}

TEST(Resources, CursorKeywordsNameNoFile) {
    auto everything = [](const std::string&) { return true; };
    std::string global = SetField(DefaultGlobalRecord(), GlobalField::Cursor, "Pointer");
    EXPECT_EQ(ResourceFiles({global}, "/opt/qv/", everything), std::vector<std::string>{});
}

TEST(Resources, NodeRecordsOfProjectKeepDocumentOrderWithoutEndLines) {
    auto records = NodeRecordsOfProject(testing::ExampleProjectText());
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[3].substr(0, 7), "1,kxe3,");
}

TEST(Resources, DestinationFollowsTheExtensionAndStaysInItsFolder) {
    struct Case {
        ResourceEntry entry;
        std::string image, script, expected;
    } cases[] = {
        {{"menu.js", "/opt/qv/res/menu.js"}, "/w/img", "N/A", "D:\\site\\menu.js"},
        {{"X.JS", "/p/X.JS"}, "/w/img", "/w/js", "/w/img/X.JS"},
        {{"hand.cur", "C:\\c\\hand.cur"}, "/w/img/", "/w/js", "/w/img/hand.cur"},
        {{"a.gif", "/p/a.gif"}, "N/A", "/w/js", "D:\\site\\a.gif"},
        {{"../../etc/evil.gif", "/p/evil.gif"}, "/w/img", "/w/js", "/w/img/evil.gif"},
        {{"..", "/p/x.gif"}, "/w/img", "/w/js", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResourceDestination(c.entry, c.image, c.script, "D:\\site\\index.htm"), c.expected)
            << c.entry.fileName;
}

class CopyResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::path(::testing::TempDir()) / ("qv_copy_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "src");
        std::filesystem::create_directories(root / "site");
        Write(root / "src/a.gif", "GIF");
        Write(root / "src/menu.js", "JS");
        Write(root / "site/index.htm", "<html>");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(p.string(), text, error)) << error;
    }
    static std::string Read(const std::filesystem::path& p) {
        std::string text, error;
        return ReadWholeFile(p.string(), text, error) ? text : "<missing>";
    }
    std::filesystem::path root;
};

TEST_F(CopyResourcesTest, CopiesImagesAndScriptsIntoTheirFoldersWithProgress) {
    std::filesystem::create_directories(root / "site/img");
    Write(root / "site/img/a.gif", "OLD");
    std::vector<ResourceEntry> entries = ResourceEntries(
        {(root / "src/a.gif").string(), (root / "src/gone.gif").string(), (root / "src/menu.js").string()});
    int maximum = -2, steps = 0;
    CopyResult r = CopyResources(entries, (root / "site/img").string(), "N/A", (root / "site/index.htm").string(),
                                 {[&](int m) { maximum = m; }, [&] { ++steps; }});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(Read(root / "site/img/a.gif"), "GIF");
    EXPECT_EQ(Read(root / "site/menu.js"), "JS");
    EXPECT_EQ(r.failedCopies, std::vector<std::string>{(root / "src/gone.gif").string()});
    EXPECT_EQ(maximum, 2);
    EXPECT_EQ(steps, 3);
}

TEST_F(CopyResourcesTest, AFolderThatCannotBeCreatedCopiesNothing) {
    std::vector<ResourceEntry> entries = ResourceEntries({(root / "src/a.gif").string()});
    const std::string page = (root / "site/index.htm").string();
    for (const std::string& badImageFolder : {std::string("   "), (root / "site/index.htm/sub").string()}) {
        CopyResult r = CopyResources(entries, badImageFolder, (root / "site/js").string(), page);
        EXPECT_FALSE(r.ok) << badImageFolder;
        EXPECT_EQ(r.message, "Failed to create directory. Please check the path name.");
    }
    CopyResult r = CopyResources(entries, "N/A", "", page);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(Read(root / "site/a.gif"), "<missing>");
}

}  // namespace
}  // namespace qv
