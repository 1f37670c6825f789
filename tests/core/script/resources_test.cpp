#include "core/script/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

#include "core/model/records.h"
#include "core/support/file_io.h"
#include "core/script/example_menu.h"
#include "support/image_fixtures.h"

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
                                        "C:\\pics\\bg.gif", "C:\\Prog\\res\\blank.gif"}));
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
    EXPECT_EQ(ResourceFiles({global}, "/opt/qv/", everything), std::vector<std::string>{"/opt/qv/res/blank.gif"});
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
        Write(root / "src/a.gif", "GIF89a");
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
    EXPECT_EQ(Read(root / "site/img/a.gif"), "GIF89a");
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

// A project can name any file in a picture field. Only real pictures are
// listed and copied; a key or a text named like a picture, a folder or a
// device is refused with the field and the file named.
TEST_F(CopyResourcesTest, OnlyPicturesAreListedAndCopiedNeverWiderThanTheirSource) {
    const std::filesystem::path src = root / "src";
    Write(src / "logo.png", testing::PngBytes(4, 4));
    Write(src / "secret.key", "-----BEGIN PRIVATE KEY-----\nMIIE\n");
    Write(src / "notes.gif", "BMW service notes: due in May\n");
    Write(src / "private.gif", testing::GifBytes(2, 2));
    Write(src / "shared.gif", testing::GifBytes(3, 3));
    ::chmod((src / "secret.key").c_str(), 0600);
    ::chmod((src / "private.gif").c_str(), 0600);
    ::chmod((src / "shared.gif").c_str(), 0666);
    std::filesystem::create_directories(src / "folder.gif");

    std::string global = SetField(DefaultGlobalRecord(), GlobalField::BgImage, (src / "secret.key").string());
    global = SetField(global, GlobalField::Cursor, "pointer");
    std::string group = SetField("1,kxe9,,5,v,0,0,1,2,a,b,c,d,#FFFFFF,,1,1,,e,,#C0C0C0,0,100,", GroupField::BgImage,
                                 "/dev/zero");
    std::vector<std::string> records = {
        global,
        Item("kxe1", ItemField::Icon, (src / "logo.png").string()),
        group,
        Item("kxe2", ItemField::IconOver, (src / "notes.gif").string()),
        Item("kxe3", ItemField::Image, (src / "folder.gif").string()),
        Item("kxe4", ItemField::BgImage, (src / "private.gif").string()),
        Item("kxe5", ItemField::ArrowOver, (src / "shared.gif").string()),
        Item("kxe6", ItemField::Arrow, (src / "missing.gif").string()),
    };

    std::vector<RefusedResource> refused = RefusedResources(records);
    ASSERT_EQ(refused.size(), 4u);
    const std::pair<std::string, std::string> expected[] = {
        {"BgImage", "global"}, {"BgImage", "sub-menu kxe9"}, {"IconOver", "item kxe2"}, {"Image", "item kxe3"}};
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i].field, expected[i].first);
        EXPECT_EQ(refused[i].owner, expected[i].second);
    }
    EXPECT_EQ(refused[0].path, (src / "secret.key").string());
    EXPECT_EQ(refused[0].message, "Field BgImage of global names \"" + (src / "secret.key").string() +
                                      "\", which is not a picture the menu can use (GIF, PNG, JPEG, WebP, SVG, ICO, "
                                      "CUR or BMP). It is not copied.");

    const std::vector<std::string> files = ResourceFiles(records, "/opt/qv/");
    EXPECT_EQ(files, (std::vector<std::string>{(src / "logo.png").string(), (src / "private.gif").string(),
                                               (src / "shared.gif").string(), "/opt/qv/res/blank.gif"}));

    // The copies: at most 0644, never more than the source allows. A file
    // already on the site with wider bits is narrowed too.
    const mode_t mask = ::umask(022);
    std::filesystem::create_directories(root / "site/img");
    Write(root / "site/img/logo.png", "old");
    ::chmod((root / "site/img/logo.png").c_str(), 0666);
    CopyResult copied = CopyResources(ResourceEntries({files[0], files[1], files[2]}), (root / "site/img").string(),
                                      (root / "site/js").string(), (root / "site/index.htm").string());
    ::umask(mask);
    EXPECT_TRUE(copied.ok);
    EXPECT_TRUE(copied.failedCopies.empty());
    auto modeOf = [](const std::filesystem::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    EXPECT_EQ(modeOf(root / "site/img/logo.png"), 0644);
    EXPECT_EQ(modeOf(root / "site/img/private.gif"), 0600);
    EXPECT_EQ(modeOf(root / "site/img/shared.gif"), 0644);
    EXPECT_EQ(Read(root / "site/img/private.gif"), testing::GifBytes(2, 2));

    // Handed a non-picture directly, the copy still refuses it: what is read
    // is checked, not what was listed.
    CopyResult direct = CopyResources(ResourceEntries({(src / "secret.key").string(), (src / "notes.gif").string()}),
                                      (root / "site/img").string(), (root / "site/js").string(),
                                      (root / "site/index.htm").string());
    EXPECT_TRUE(direct.ok);
    EXPECT_EQ(direct.failedCopies.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(root / "site/img/secret.key"));
    EXPECT_FALSE(std::filesystem::exists(root / "site/img/notes.gif"));
}

}  // namespace
}  // namespace qv
