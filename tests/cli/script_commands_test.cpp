/*
 * Tests the command-line front end by calling cli::RunCli in-process with captured output and
 * error streams, then checking the exit code, the printed text and the files left on disk. SetUp
 * builds a fresh folder for each test holding a fake installation (res/menu.js and res/blank.gif),
 * an empty site folder, one picture and the example project. run() always passes dir/install with
 * a trailing slash as the installation folder, so SetUp must have run first. The tests cover the
 * script, page, publish, include, resources and check subcommands. Across the failure cases the
 * expected rule is exit code 1, one line on the error stream, and no page or site file touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "cli/cli.h"
#include "core/model/records.h"
#include "core/publish/script_tags.h"
#include "core/support/file_io.h"
#include "core/script/example_menu.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class ScriptCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test processes that share TempDir apart, and
        // remove_all first clears anything an earlier crashed run left behind.
        dir = fs::path(::testing::TempDir()) / ("qv_cli_script_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "install/res");
        fs::create_directories(dir / "site");
        fs::create_directories(dir / "pics");
        // The run-time and the picture hold short marker texts, so a copied file can be matched
        // byte for byte against its source and told apart from the other files.
        Write(dir / "install/res/menu.js", "/* run-time */");
        Write(dir / "install/res/blank.gif", "GIF89a");
        Write(dir / "pics/home.gif", "GIF89a-home");
        Write(dir / "example.qvx", testing::ExampleProjectText());
    }
    void TearDown() override { fs::remove_all(dir); }

    // A fatal ASSERT inside a helper returns only from the helper, so the calling test goes on
    // after a failed write, but the failure is still reported.
    static void Write(const fs::path& p, const std::string& text) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(p.string(), text, error)) << error;
    }
    // A file that cannot be read yields "<missing>", which compares unequal to any expected
    // content instead of stopping the test.
    static std::string Read(const fs::path& p) {
        std::string text, error;
        return ReadWholeFile(p.string(), text, error) ? text : "<missing>";
    }
    // Both streams are cleared first, so each check sees only this call's output; the return value
    // is the command's exit code.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        cli::Io io{out, err};
        return cli::RunCli(args, (dir / "install").string() + "/", io);
    }
    // A project whose Home item has an icon, with the given path settings.
    std::string IconProject(const std::string& imagePath, const std::string& scriptPath) {
        // Record 0 (the global record) is kept as is, and record 1, the Home item, gets an
        // absolute icon path. Every call writes the same dir/icon.qvx, so a later call replaces
        // the earlier project.
        std::string home = SetField(testing::kExampleMenuValues[1], ItemField::Icon, (dir / "pics/home.gif").string());
        std::string path = (dir / "icon.qvx").string();
        Write(path, testing::ProjectText({testing::kExampleMenuValues[0], home}, imagePath, scriptPath));
        return path;
    }

    fs::path dir;
    std::ostringstream out, err;
};

TEST_F(ScriptCommandsTest, ScriptReproducesTheExampleWithAWindowsInstallationFolder) {
    // With the Windows folder given, the output must equal the stored example script exactly, and
    // nothing may reach the error stream.
    EXPECT_EQ(run({"script", (dir / "example.qvx").string(), "--install-dir", "C:\\Prog\\"}), 0) << err.str();
    EXPECT_EQ(out.str(), testing::kExampleScript);
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptCommandsTest, ScriptPublishUsesTheImageFolderAndLinkPrefix) {
    ASSERT_EQ(run({"script", (dir / "example.qvx").string(), "--publish", "--image-path", "img\\menu",
                   "--link-prefix", "../"}),
              0);
    EXPECT_NE(out.str().find("'img/menu/blank.gif'"), std::string::npos);
    EXPECT_NE(out.str().find("'../index.htm'"), std::string::npos);
    EXPECT_EQ(out.str().find("file:///"), std::string::npos);
}

TEST_F(ScriptCommandsTest, BadInvocationsFailWithOneLine) {
    // The cases are: a project that does not exist, no project, an unknown option, page without
    // -o, a non-numeric --line, publish to a page that does not exist, and include or resources on
    // a project that does not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"script", (dir / "missing.qvx").string()},
        {"script"},
        {"script", (dir / "example.qvx").string(), "--bogus"},
        {"page", (dir / "example.qvx").string()},
        {"page", (dir / "example.qvx").string(), "-o", (dir / "p.htm").string(), "--line", "x"},
        {"publish", (dir / "example.qvx").string(), "--page", (dir / "site/none.htm").string(), "--line", "0",
         "--column", "0"},
        {"include", (dir / "missing.qvx").string(), "-o", (dir / "m.js").string()},
        {"resources", (dir / "missing.qvx").string()},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(run(args), 1) << args[0];
        const std::string message = err.str();
        // This emptiness check must come first: for an empty message, find returns npos and size()
        // - 1 wraps around to npos as well, so the next check alone would pass.
        EXPECT_FALSE(message.empty()) << args[0];
        // The only newline must be the last character, so the message is exactly one line.
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
    // One more run checks that the message names the file that could not be read.
    run({"script", (dir / "missing.qvx").string()});
    EXPECT_NE(err.str().find("missing.qvx"), std::string::npos);
}

TEST_F(ScriptCommandsTest, PageWritesThePreviewPage) {
    const fs::path page = dir / "preview.htm";
    ASSERT_EQ(run({"page", (dir / "example.qvx").string(), "-o", page.string(), "--bg-color", "#000000",
                   "--left-margin", "0", "--install-dir", "C:\\Prog\\"}),
              0)
        << err.str();
    const std::string text = Read(page);
    EXPECT_EQ(text.substr(0, text.find("BuildLayer")),
              "<HTML><head><title>Preview</title><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
              "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"file:///C|/Prog/res/menu.js\">"
              "</script>\r\n"
              "</head><body style=\"background-color:#000000;margin-left:0;margin-top:5;\">\r\n"
              "<script type=\"text/javascript\" language=\"JavaScript1.2\">");
    EXPECT_NE(text.find(testing::kExampleScript), std::string::npos);
    // The suffix is 29 characters: "</script>" (9), two CRLFs (4), "</body>" (7), "</HTML>" (7)
    // and a final CRLF (2).
    EXPECT_EQ(text.substr(text.size() - 29), "</script>\r\n\r\n</body></HTML>\r\n");

    Write(dir / "user.htm", "<html><head></head>\n<body>\nabcd\n</body></html>\n");
    ASSERT_EQ(run({"page", (dir / "example.qvx").string(), "-o", page.string(), "--user-page",
                   (dir / "user.htm").string(), "--line", "2", "--column", "2"}),
              0)
        << err.str();
    const std::string user = Read(page);
    EXPECT_NE(user.find("\r\nab<script type"), std::string::npos);
    EXPECT_NE(user.find("</script>\r\ncd\r\n</body>"), std::string::npos);
    EXPECT_NE(user.find("res/menu.js\"></script>\r\n</head>"), std::string::npos);
}

TEST_F(ScriptCommandsTest, PublishInsertsTheMenuAndCopiesItsFiles) {
    const std::string project = IconProject("images", "js");
    const fs::path page = dir / "site/index.htm";
    Write(page, "<html><head><title>t</title></head>\r\n<body>\r\n<p>text</p>\r\n</body></html>\r\n");
    ASSERT_EQ(run({"publish", project, "--page", page.string(), "--line", "2", "--column", "0", "--image-dir",
                   (dir / "site/images").string(), "--script-dir", (dir / "site/js").string()}),
              0)
        << err.str();
    const std::string text = Read(page);
    // The run-time tag must sit in the head and the BuildLayer call between </head> and the
    // paragraph; the icon is referenced through the project's image path "images".
    const size_t runtime = text.find("src=\"js/menu.js\" defer");
    const size_t head = text.find("</head>");
    const size_t build = text.find("BuildLayer(");
    ASSERT_NE(runtime, std::string::npos);
    EXPECT_LT(runtime, head);
    EXPECT_LT(head, build);
    EXPECT_LT(build, text.find("<p>text</p>"));
    EXPECT_NE(text.find("'images/home.gif'"), std::string::npos);
    EXPECT_EQ(Read(dir / "site/images/home.gif"), "GIF89a-home");
    // the run-time never loads blank.gif: it is not copied
    EXPECT_FALSE(std::filesystem::exists(dir / "site/images/blank.gif"));
    EXPECT_EQ(Read(dir / "site/js/menu.js"), "/* run-time */");

    // Without folder options the files go where the page's references
    // point (images/ and js/ below the page), not beside the page.
    fs::remove_all(dir / "site/images");
    fs::remove_all(dir / "site/js");
    ASSERT_EQ(run({"publish", project, "--page", page.string(), "--line", "0", "--column", "0"}), 0);
    EXPECT_EQ(Read(dir / "site/js/menu.js"), "/* run-time */");
    EXPECT_EQ(Read(dir / "site/images/home.gif"), "GIF89a-home");
    EXPECT_FALSE(fs::exists(dir / "site/menu.js"));
    EXPECT_FALSE(fs::exists(dir / "site/home.gif"));
    const std::string twice = Read(page);
    EXPECT_EQ(twice.find("js/menu.js"), twice.rfind("js/menu.js"));  // one head tag
}

TEST_F(ScriptCommandsTest, PublishFailsBeforeCopyingWhenAFolderCannotBeMade) {
    // Both web paths are empty here, so with no folder options every file would land beside the
    // page.
    const std::string project = IconProject("", "");
    const fs::path page = dir / "site/index.htm";
    Write(page, "<html><head></head><body></body></html>");
    // The image folder is asked for below index.htm, which is a regular file, so the folder cannot
    // be made.
    EXPECT_EQ(run({"publish", project, "--page", page.string(), "--line", "0", "--column", "0", "--image-dir",
                   page.string() + "/sub"}),
              1);
    EXPECT_EQ(err.str(), "Failed to create directory. Please check the path name.\n");
    // The run-time is not copied either, so nothing reaches the site before the failure.
    EXPECT_FALSE(fs::exists(dir / "site/menu.js"));
    // The page is checked before it is touched: it still lacks the menu, and
    // running again with a good folder inserts exactly one copy.
    EXPECT_EQ(Read(page), "<html><head></head><body></body></html>");
    // The retry without the bad folder must succeed, and the single HideDiv() call proves the menu
    // went into the page exactly once.
    ASSERT_EQ(run({"publish", project, "--page", page.string(), "--line", "0", "--column", "0"}), 0) << err.str();
    const std::string text = Read(page);
    EXPECT_NE(text.find("HideDiv();"), std::string::npos);
    EXPECT_EQ(text.find("HideDiv();"), text.rfind("HideDiv();"));
}

// A project (someone else's) naming a private file in a picture field: the
// publish stops before the page or the site is touched, nothing of the file
// lands on the site, and the message names the field and the file.
TEST_F(ScriptCommandsTest, PublishRefusesAFieldNamingAPrivateTextFile) {
    // A text file with owner-only permissions is named as the global background image, next to a
    // real icon on Home.
    const fs::path secret = dir / "secret.key";
    Write(secret, "TOPSECRET-KEY-MATERIAL\n");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    std::string global = SetField(testing::kExampleMenuValues[0], GlobalField::BgImage, secret.string());
    std::string home = SetField(testing::kExampleMenuValues[1], ItemField::Icon, (dir / "pics/home.gif").string());
    const std::string project = (dir / "hostile.qvx").string();
    Write(project, testing::ProjectText({global, home}, "images", "js"));
    const fs::path page = dir / "site/index.htm";
    const std::string original = "<html><head></head><body>\r\n</body></html>\r\n";
    Write(page, original);

    // Publish must stop with exit 1 and print nothing on the output stream. The message names the
    // field, the record ("global") and the file, and lists the picture types that are accepted.
    EXPECT_EQ(run({"publish", project, "--page", page.string(), "--line", "0", "--column", "0"}), 1);
    const std::string message = "Field BgImage of global names \"" + secret.string() +
                                "\", which is not a picture the menu can use (GIF, PNG, JPEG, WebP, SVG, ICO, CUR or "
                                "BMP). It is not copied.\n";
    EXPECT_EQ(err.str(), message);
    EXPECT_EQ(out.str(), "");
    // The page must still hold the text written before the run, and no file in the site may
    // contain the marker text; the images folder must not even be created.
    EXPECT_EQ(Read(page), original);
    for (const auto& entry : fs::recursive_directory_iterator(dir / "site"))
        EXPECT_EQ(Read(entry.path()).find("TOPSECRET"), std::string::npos) << entry.path();
    EXPECT_FALSE(fs::exists(dir / "site/images"));

    // The resource list leaves it out and says why.
    EXPECT_EQ(run({"resources", project}), 1);
    EXPECT_EQ(out.str().find("secret.key"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find((dir / "pics/home.gif").string()), std::string::npos) << out.str();
    EXPECT_EQ(err.str(), message);
}

TEST_F(ScriptCommandsTest, IncludeWritesTheFileAndPrintsBothTags) {
    const std::string project = IconProject("images", "js");
    const fs::path js = dir / "site/mymenu.js";
    // -o writes the script file, and --use-script-path joins the project's script path "js" to the
    // file name in the printed tag.
    ASSERT_EQ(run({"include", project, "-o", js.string(), "--use-script-path"}), 0) << err.str();
    const std::string tagStart = "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"";
    // Each tag between the markers that let publishing find it again; the
    // menu's links as HTML stand in the include block before its tag.
    const std::string printed = out.str();
    // rfind(..., 0) == 0 checks that the text starts with this prefix: the run-time block (the
    // run-time hook, then the deferred tag for "js", between begin and end markers), then the
    // start of the include block with the menu as HTML.
    EXPECT_EQ(printed.rfind("<!-- begin Quorvane run-time \"icon.qvx\" -->\n" + std::string(kRunTimeHook) + "\n" +
                                DeferredScriptTag("js") +
                                "\n<!-- end Quorvane run-time \"icon.qvx\" -->\n"
                                "<!-- begin Quorvane menu include \"icon.qvx\" -->\n<nav class=\"qvnav\"",
                            0),
              0u)
        << printed;
    const size_t nav = printed.find("</nav>\n");
    ASSERT_NE(nav, std::string::npos);
    // nav + 7 skips "</nav>\n", which is 7 characters; what follows must be only the tag for the
    // written file and the end marker.
    EXPECT_EQ(printed.substr(nav + 7),
              tagStart + "js/mymenu.js\" defer></script>\n<!-- end Quorvane menu include \"icon.qvx\" -->\n");
    // The printed tags use LF only, while the written script uses CRLF; its last 12 characters are
    // "HideDiv();" (10) and a CRLF (2).
    EXPECT_EQ(printed.find('\r'), std::string::npos);
    const std::string text = Read(js);
    EXPECT_EQ(text.rfind("BuildLayer(", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 12), "HideDiv();\r\n");
    // The written file is plain JavaScript, with no script element around it.
    EXPECT_EQ(text.find("<script"), std::string::npos);
}

TEST_F(ScriptCommandsTest, ResourcesListsTheMenuFilesThenTheRuntime) {
    const std::string project = IconProject("", "");
    ASSERT_EQ(run({"resources", project}), 0);
    const std::string install = (dir / "install").string() + "/";
    // Pictures are listed first, then the run-time under the installation folder, one absolute
    // path per line; blank.gif is not listed.
    EXPECT_EQ(out.str(), (dir / "pics/home.gif").string() + "\n" + install +
                             "res/menu.js\n");
}

TEST_F(ScriptCommandsTest, ImagesNamedRelativeToTheProjectAreFoundFromAnyWorkingFolder) {
    // The designer writes pics/home.gif for a project saved in dir.
    std::string home = SetField(testing::kExampleMenuValues[1], ItemField::Icon, "pics/home.gif");
    const std::string project = (dir / "relative.qvx").string();
    Write(project, testing::ProjectText({testing::kExampleMenuValues[0], home}, "", ""));
    const fs::path before = fs::current_path();
    fs::current_path(dir / "site");
    const int code = run({"resources", project});
    // The working folder is restored before the ASSERT, because a failing ASSERT returns at once
    // and would leave later tests running in site.
    fs::current_path(before);
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(out.str(), (dir / "pics/home.gif").string() + "\n" + (dir / "install").string() + "/res/menu.js\n");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(ScriptCommandsTest, AnOutputThatIsAnInputIsRefusedAndTheInputKept) {
    const std::string project = (dir / "example.qvx").string();
    const std::string projectText = Read(project);
    Write(dir / "index.htm", "<html><body>mine</body></html>\n");
    // The alias is a symlink to index.htm, so two different path texts name one file.
    fs::create_symlink(dir / "index.htm", dir / "alias.htm");
    // The cases are: the project as the include output, the project reached through "./", a page
    // output equal to its user page, the same reached through the symlink, and the project as the
    // page output. All of them must be refused.
    const std::vector<std::vector<std::string>> cases = {
        {"include", project, "-o", project},
        {"include", project, "-o", (dir / "./example.qvx").string()},
        {"page", project, "-o", (dir / "index.htm").string(), "--user-page", (dir / "index.htm").string()},
        {"page", project, "-o", (dir / "alias.htm").string(), "--user-page", (dir / "index.htm").string()},
        {"page", project, "-o", project},
    };
    for (const auto& args : cases) {
        // args[3] is the output path in every case, which names the case that failed.
        EXPECT_EQ(run(args), 1) << args[0] << " " << args[3];
        EXPECT_NE(err.str().find("name another file"), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
    }
    // Neither input may change after the refusals.
    EXPECT_EQ(Read(project), projectText);
    EXPECT_EQ(Read(dir / "index.htm"), "<html><body>mine</body></html>\n");
}

TEST_F(ScriptCommandsTest, APathWithACommaStaysOneFieldFromRecordToScript) {
    // Typed on the Icon page: stored with the comma escape, so the record
    // keeps its fields and the script names the file as typed.
    Write(dir / "pics/a,b.gif", "GIF89a-ab");
    const std::string icon = (dir / "pics/a,b.gif").string();
    // EscapePathText stores the comma in escaped form, so splitting the record still gives the
    // same number of fields as the unchanged Home record.
    std::string home = SetField(testing::kExampleMenuValues[1], ItemField::Icon, EscapePathText(icon));
    ASSERT_EQ(SplitRecord(home).size(), SplitRecord(testing::kExampleMenuValues[1]).size());
    const std::string path = (dir / "comma.qvx").string();
    Write(path, testing::ProjectText({testing::kExampleMenuValues[0], home}, "", ""));
    ASSERT_EQ(run({"check", path}), 0) << err.str();
    ASSERT_EQ(run({"script", path}), 0) << err.str();
    // The script must name the file with its comma as typed, and resources must list the path
    // unchanged.
    EXPECT_NE(out.str().find("/pics/a,b.gif'"), std::string::npos) << out.str();
    ASSERT_EQ(run({"resources", path}), 0) << err.str();
    EXPECT_NE(out.str().find(icon), std::string::npos) << out.str();

    // The same record with the comma written raw: check says which line.
    Write(dir / "raw.qvx",
          testing::ProjectText({testing::kExampleMenuValues[0],
                                SetField(testing::kExampleMenuValues[1], ItemField::Icon, "x")}, "", ""));
    std::string raw = Read(dir / "raw.qvx");
    raw.replace(raw.find(",x,"), 3, ",a,b.gif,");
    Write(dir / "raw.qvx", raw);
    // check fails on the shifted record and names it as a damaged item record.
    EXPECT_EQ(run({"check", (dir / "raw.qvx").string()}), 1);
    EXPECT_NE(err.str().find("holds a damaged item record"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace qv
