// publish into one page again and again, into a whole site, and when the
// menu's files cannot be copied.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "cli/cli.h"
#include "core/model/records.h"
#include "core/script/example_menu.h"  // tests/core/script
#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

const std::string kPage = "<html>\n<head>\n<title>t</title>\n</head>\n<body>\n<p>text</p>\n</body>\n</html>\n";

// Counts occurrences, including overlapping ones, because each search restarts one character after
// the previous hit.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class PublishCommandTest : public ::testing::Test {
protected:
    // The install folder supplies the run-time script and blank.gif, and pics/home.gif is a
    // picture outside the site, to be copied into images/.
    void SetUp() override {
        dir.write("install/res/menu.js", "/* run-time */");
        dir.write("install/res/blank.gif", "GIF89a");
        dir.write("pics/home.gif", "GIF89a-home");
        project = Project("Home");
    }
    // The example menu with a picture on its first item, published to images/ and js/.
    std::string Project(const std::string& caption) {
        // Keeps the example's global record and first item. The item gets the absolute picture
        // path as its icon and the caption as its content. Each call rewrites the same shop.qvx,
        // so a later publish sees the new caption.
        std::string home = SetField(::qv::testing::kExampleMenuValues[1], ItemField::Icon, dir.file("pics/home.gif"));
        home = SetField(home, ItemField::Content, caption);
        return dir.write("shop.qvx", ::qv::testing::ProjectText({::qv::testing::kExampleMenuValues[0], home},
                                                                 "images/", "js/"));
    }
    int run(std::vector<std::string> args) {
        // The streams are emptied before each run, so out and err hold only the latest command's
        // output.
        out.str("");
        err.str("");
        cli::Io io{out, err};
        return cli::RunCli(args, dir.file("install/"), io);
    }

    TempFolder dir;
    std::string project;
    std::ostringstream out, err;
};

TEST_F(PublishCommandTest, RepublishingIsByteIdenticalAndAChangedMenuReplacesItsBlockWithoutAPlace) {
    const std::string page = dir.write("site/index.htm", kPage);
    ASSERT_EQ(run({"publish", project, "--page", page, "--line", "5", "--column", "0"}), 0) << err.str();
    // Three files are copied; the run-time script landing in js/ and the picture landing in
    // images/ are checked below.
    EXPECT_EQ(out.str(), "published into " + page + "; copied 3 of 3 files\n");
    const std::string once = dir.read("site/index.htm");
    EXPECT_EQ(once.find('\r'), std::string::npos);  // the page's LF line breaks stay
    EXPECT_EQ(dir.read("site/js/menu.js"), "/* run-time */");
    EXPECT_EQ(dir.read("site/images/home.gif"), "GIF89a-home");

    ASSERT_EQ(run({"publish", project, "--page", page, "--line", "5", "--column", "0"}), 0) << err.str();
    EXPECT_EQ(dir.read("site/index.htm"), once);
    // Without --line and --column the existing block is found by its markers, and replacing it
    // with identical content changes no byte.
    ASSERT_EQ(run({"publish", project, "--page", page}), 0) << err.str();
    EXPECT_EQ(dir.read("site/index.htm"), once);

    // A changed caption: the block changes where it stands, nothing else does.
    Project("Start");
    ASSERT_EQ(run({"publish", project, "--page", page}), 0) << err.str();
    const std::string changed = dir.read("site/index.htm");
    EXPECT_EQ(Count(changed, "HideDiv();"), 1u);
    EXPECT_EQ(Count(changed, "js/menu.js"), 1u);
    EXPECT_NE(changed.find("'Start'"), std::string::npos);
    EXPECT_EQ(changed.find("'Home'"), std::string::npos);
    const size_t begin = once.find("<!-- begin Quorvane menu \"shop.qvx\" -->");
    // Everything before the begin marker, and everything from the paragraph on, must stay exactly
    // as it was.
    EXPECT_EQ(changed.substr(0, begin), once.substr(0, begin));
    EXPECT_EQ(changed.substr(changed.find("<p>text</p>")), once.substr(once.find("<p>text</p>")));
}

TEST_F(PublishCommandTest, APageWithoutTheBlockOrWithUnmarkedCodeIsRefusedBeforeAnythingIsCopied) {
    const std::string plain = dir.write("site/plain.htm", kPage);
    EXPECT_EQ(run({"publish", project, "--page", plain}), 1);
    // With no block in the page and no place given, the run is refused, and the message names both
    // the page and the project's file name.
    EXPECT_EQ(err.str(), "The page \"" + plain + "\" holds no block of the menu \"shop.qvx\"; give --line and "
                         "--column to place it.\n");
    const std::string oldPage = "<head></head><body>\n<script type=\"text/javascript\" language=\"JavaScript1.2\">"
                                "BuildLayer('v');\nHideDiv();\n</script>\n</body>\n";
    const std::string old = dir.write("site/old.htm", oldPage);
    EXPECT_EQ(run({"publish", project, "--page", old, "--line", "1", "--column", "0"}), 1);
    EXPECT_NE(err.str().find("without markers, written by an earlier version (line 2)"), std::string::npos)
        << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
    EXPECT_EQ(dir.read("site/old.htm"), oldPage);
    // No js/ folder was created, so the refusal comes before any file is copied.
    EXPECT_FALSE(std::filesystem::exists(dir.file("site/js")));

    // --beside-unmarked lets the new block go in next to the old one, hence two HideDiv calls.
    ASSERT_EQ(run({"publish", project, "--page", old, "--line", "1", "--column", "0", "--beside-unmarked"}), 0)
        << err.str();
    EXPECT_EQ(Count(dir.read("site/old.htm"), "HideDiv();"), 2u);
}

TEST_F(PublishCommandTest, AFailedCopyLeavesThePageUntouchedAndFails) {
    const std::string page = dir.write("site/index.htm", kPage);
    dir.write("site/js/menu.js", "old run-time");
    ::chmod(dir.file("site/js/menu.js").c_str(), 0444);  // refused, also for root
    EXPECT_EQ(run({"publish", project, "--page", page, "--line", "5", "--column", "0"}), 1);
    EXPECT_EQ(out.str(), "");
    // The message names the source file that could not be copied, stdout stays empty, and the page
    // keeps its text.
    EXPECT_EQ(err.str(), "not copied: " + dir.file("install/res/menu.js") + "; no page was changed\n");
    EXPECT_EQ(dir.read("site/index.htm"), kPage);

    const std::string published = dir.write("site/b/other.htm", kPage);
    ::chmod(dir.file("site/js/menu.js").c_str(), 0644);
    ASSERT_EQ(run({"publish", project, "--page", published, "--line", "5", "--column", "0"}), 0);
    const std::string before = dir.read("site/b/other.htm");
    ::chmod(dir.file("site/js/menu.js").c_str(), 0444);
    // With the copy failing again, a site run must leave the page as it was, even though its block
    // would have changed.
    Project("Start");
    EXPECT_EQ(run({"publish", project, "--site", dir.file("site")}), 1);
    EXPECT_EQ(dir.read("site/b/other.htm"), before);
}

TEST_F(PublishCommandTest, SiteUpdatesEveryPageHoldingTheMenuAndNoOther) {
    // One page is published, then its text is copied to 999 more pages spread over s0 to s9.
    // Adding the 20 plain pages gives 1020 pages. notes.txt holds a block too, but it is neither
    // counted nor changed.
    const int kPages = 1000;
    std::string blockPage;
    {
        const std::string first = dir.write("site/index.htm", kPage);
        ASSERT_EQ(run({"publish", project, "--page", first, "--line", "5", "--column", "0"}), 0) << err.str();
        blockPage = dir.read("site/index.htm");
    }
    for (int i = 1; i < kPages; ++i)
        dir.write("site/s" + std::to_string(i % 10) + "/p" + std::to_string(i) + ".html", blockPage);
    for (int i = 0; i < 20; ++i) dir.write("site/plain/p" + std::to_string(i) + ".htm", kPage);
    dir.write("site/notes.txt", blockPage);

    Project("Start");
    ASSERT_EQ(run({"publish", project, "--site", dir.file("site")}), 0) << err.str();
    const std::string text = out.str();
    EXPECT_EQ(Count(text, "] updated "), size_t(kPages));
    EXPECT_EQ(Count(text, "] skipped "), 20u);
    // Progress lines carry the page's number and the total, starting at 1.
    EXPECT_NE(text.find("[1/1020] "), std::string::npos);
    EXPECT_NE(text.find("\nupdated 1000, unchanged 0, skipped 20, failed 0 (1020 pages); copied 3 files\n"),
              std::string::npos)
        << text.substr(text.size() - 200);
    const std::string updated = dir.read("site/s7/p997.html");
    EXPECT_NE(updated.find("'Start'"), std::string::npos);
    // The copied block was replaced in place, not added a second time.
    EXPECT_EQ(Count(updated, "HideDiv();"), 1u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(dir.read("site/plain/p" + std::to_string(i) + ".htm"), kPage);
    EXPECT_EQ(dir.read("site/notes.txt"), blockPage);

    // Again: every page is current.
    ASSERT_EQ(run({"publish", project, "--site", dir.file("site")}), 0);
    EXPECT_NE(out.str().find("updated 0, unchanged 1000, skipped 20, failed 0"), std::string::npos);

    // A page whose block lost its end marker fails alone, and the run says so.
    dir.write("site/broken.htm", "<body>\n<!-- begin Quorvane menu \"shop.qvx\" -->\n</body>\n");
    EXPECT_EQ(run({"publish", project, "--site", dir.file("site")}), 1);
    EXPECT_NE(err.str().find("broken.htm\" cannot be updated: the begin marker"), std::string::npos) << err.str();
    EXPECT_NE(out.str().find("failed 1"), std::string::npos);

    // A missing site folder, a place given together with --site, and --page combined with --site
    // are each refused.
    EXPECT_EQ(run({"publish", project, "--site", dir.file("nowhere")}), 1);
    EXPECT_EQ(run({"publish", project, "--site", dir.file("site"), "--line", "1", "--column", "0"}), 1);
    EXPECT_EQ(run({"publish", project, "--page", dir.file("site/index.htm"), "--site", dir.file("site")}), 1);
}

}  // namespace
}  // namespace qv
