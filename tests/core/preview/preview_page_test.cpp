/*
 * Tests how the preview page is put together: the default page around the menu script, the extra
 * scroll table for a floating menu, and insertion into a user's page at a line and column. It also
 * covers writing the page file and picking its name. The run-time is loaded from the resource
 * folder passed in, either as a file address or, with siteAddresses, as a site path.
 */
#include "core/preview/preview_page.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "core/model/records.h"
#include "core/script/menu_script_writer.h"
#include "core/support/file_io.h"

namespace qv {
namespace {

const std::vector<std::string> kScript = {"BuildLayer('v')", "HideDiv();"};
// The folder "C:\Prog\res\" appears with forward slashes and "|" in place of the drive colon.
const std::string kRuntimeTag =
    "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"file:///C|/Prog/res/menu.js\"></script>";

TEST(PreviewPage, DefaultPageLines) {
    // A menu with only the global record, written as the preview writes it.
    ScriptWriterSettings settings;
    settings.installFolder = "C:\\Prog\\";
    const std::string project = "[menu]\r\nmi0=" + DefaultGlobalRecord() + "\r\n";
    const auto script = MenuScriptWriter::fromText(project, settings)->buildScript();
    ASSERT_EQ(script.size(), 2u);
    // The first script line shares the opening tag's line and every further line stands alone.
    // Then come the closing tag, an empty line and the page end.
    PageLines page = PreviewPageLines(script, "C:\\Prog\\res\\", PreviewPageOptions{});
    EXPECT_EQ(page, (PageLines{
                        "<HTML><head><title>Preview</title>" + std::string(kViewportMeta),
                        kRuntimeTag,
                        "</head><body style=\"background-color:#FFFFFF;margin-left:5;margin-top:5;\">",
                        "<script type=\"text/javascript\" language=\"JavaScript1.2\">" + script[0],
                        "HideDiv();",
                        "</script>",
                        "",
                        "</body></HTML>",
                    }));
}

TEST(PreviewPage, FloatingMenuGetsTheScrollTable) {
    PreviewPageOptions options;
    options.floatingMenu = true;
    PageLines page = PreviewPageLines(kScript, "C:\\Prog\\res\\", options);
    // The table is the one line added to the default eight, placed after the empty line and before
    // the page end.
    ASSERT_EQ(page.size(), 9u);
    EXPECT_EQ(page[6], "");
    EXPECT_EQ(page[7], "<table style=\"width:150%;height:1024px\"><tr><td></td></tr></table>");
    EXPECT_EQ(page[8], "</body></HTML>");
}

TEST(PreviewPage, UserPageReceivesTheMenuAtItsPosition) {
    PageLines user = {"<html>", "<HEAD><title>x</title></Head>", "<body>", "abcdefg", "5", "6", "7", "8", "9",
                      "</body></html>"};
    PreviewPageOptions options;
    options.posY = 3;
    options.posX = 4;
    // The run-time tag goes before "</Head>", splitting that line. Column 4 cuts "abcdefg" into
    // "abcd", which takes the opening script line, and "efg", which follows "</script>". The 10
    // user lines plus 2 for the head and 3 for the script make 15.
    PageLines page = PreviewPageLines(kScript, "C:\\Prog\\res\\", options, &user);
    EXPECT_EQ(page[1], "<HEAD><title>x</title>");
    EXPECT_EQ(page[2], kRuntimeTag);
    EXPECT_EQ(page[3], "</Head>");
    EXPECT_EQ(page[5], "abcd<script type=\"text/javascript\" language=\"JavaScript1.2\">BuildLayer('v')");
    EXPECT_EQ(page[8], "efg");
    EXPECT_EQ(page.size(), 15u);
    // A line past the end of the (changed) page appends the code at its end.
    options.posY = 40;
    page = PreviewPageLines(kScript, "/opt/qv/res/", options, &user);
    EXPECT_EQ(page[page.size() - 4], "<script type=\"text/javascript\" language=\"JavaScript1.2\">BuildLayer('v')");
    EXPECT_NE(page[2].find("src=\"file:///opt/qv/res/menu.js\""), std::string::npos);
    // The embedded preview's page loads it from its own site.
    options.siteAddresses = true;
    page = PreviewPageLines(kScript, "/opt/my qv/res/", options, &user);
    // Site addresses carry no scheme and percent-encode the space in the folder name.
    EXPECT_NE(page[2].find("src=\"/opt/my%20qv/res/menu.js\""), std::string::npos) << page[2];
}

class PreviewFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs apart, and removing first clears leftovers of an
        // earlier run.
        dir = std::filesystem::path(::testing::TempDir()) / ("qv_preview_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(PreviewFilesTest, BuildsThePageFileAndReportsAnUnreadableUserPage) {
    std::string address, error;
    const std::string pageFile = (dir / "42Preview.htm").string();
    // With no user page, the address handed back is just the file path.
    ASSERT_TRUE(BuildPreviewPage(kScript, "C:\\Prog\\res\\", pageFile, {}, address, error)) << error;
    EXPECT_EQ(address, pageFile);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(pageFile, text, error));
    // Lines are joined with CRLF. The head takes 34 characters and the viewport meta starts at
    // offset 34. The last 18 characters are CRLF, "</body></HTML>" and a final CRLF.
    EXPECT_EQ(text.substr(0, 34), "<HTML><head><title>Preview</title>");
    EXPECT_EQ(text.find("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"), 34u);
    EXPECT_EQ(text.substr(text.size() - 18), "\r\n</body></HTML>\r\n");

    PreviewPageOptions options;
    options.previewFile = (dir / "gone.htm").string();
    // A user page that cannot be read fails the build, and the error names that file.
    EXPECT_FALSE(BuildPreviewPage(kScript, "C:\\Prog\\res\\", pageFile, options, address, error));
    EXPECT_NE(error.find("gone.htm"), std::string::npos);
}

TEST_F(PreviewFilesTest, NewNamesReplaceTheOldPage) {
    std::string error;
    const std::string working = dir.string() + "/";
    // Without a user page, the name is the working folder, the callback's number and
    // "Preview.htm". Making a new name deletes the old page passed in.
    std::string first = NewPreviewPageName("", "", working, [] { return 42; }, error);
    EXPECT_EQ(first, working + "42Preview.htm");
    ASSERT_TRUE(WriteFileAtomically(first, "x", error));
    std::string second = NewPreviewPageName(first, "", working, [] { return 7; }, error);
    EXPECT_EQ(second, working + "7Preview.htm");
    EXPECT_FALSE(std::filesystem::exists(first));

    const std::string user = (dir / "site" / "index.htm").string();
    std::filesystem::create_directories(dir / "site");
    // With a user page, the name lies in that page's folder and ends in ".htm". Two calls with the
    // same number still differ, and the returned file already exists. A missing folder gives an
    // empty name.
    std::string a = NewPreviewPageName(second, user, working, [] { return 0; }, error);
    std::string b = NewPreviewPageName("", user, working, [] { return 0; }, error);
    ASSERT_FALSE(a.empty()) << error;
    EXPECT_NE(a, b);
    EXPECT_EQ(std::filesystem::path(a).parent_path(), dir / "site");
    EXPECT_EQ(a.substr(a.size() - 4), ".htm");
    EXPECT_TRUE(std::filesystem::exists(b));
    EXPECT_TRUE(NewPreviewPageName("", (dir / "none" / "x.htm").string(), working, [] { return 0; }, error).empty());
}

}  // namespace
}  // namespace qv
