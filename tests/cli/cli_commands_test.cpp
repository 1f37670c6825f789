/*
 * Runs the command-line front end inside the test process through RunCli, capturing stdout and
 * stderr in string streams, and checks the exit code and output of the new, help, check, resave,
 * resources, script and image-size commands. RunCommand packs the exit code and both streams into
 * a Result. ExpectOneLineFailure enforces the failure contract: exit code 1 and exactly one
 * newline-terminated line on stderr. Projects come either from the nested-menu example in the
 * source tree or are built from the record helpers. Each test writes its files into its own
 * TempFolder, so tests do not share files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/cli.h"
#include "core/model/records.h"
#include "support/image_fixtures.h"
#include "support/temp_folder.h"

namespace qv::cli {
namespace {

using qv::testing::TempFolder;

struct Result {
    int code;
    std::string out, err;
};

// The default install folder ends with a slash. Tests that check paths under the installation pass
// their own folder instead.
Result RunCommand(const std::vector<std::string>& args, const std::string& installDir = "/opt/quorvane/") {
    std::ostringstream out, err;
    Io io{out, err};
    int code = RunCli(args, installDir, io);
    return {code, out.str(), err.str()};
}

// A failure is exactly one line on stderr and exit code 1.
void ExpectOneLineFailure(const Result& r, const std::string& containing) {
    EXPECT_EQ(r.code, 1);
    ASSERT_FALSE(r.err.empty());
    // The first newline must be the last character. This rules out both a message with no final
    // newline and a message of several lines.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(containing), std::string::npos) << r.err;
}

// QUORVANE_SOURCE_DIR is joined to the name with no separator added, so it must end in one.
const std::string kExample = std::string(QUORVANE_SOURCE_DIR) + "examples/nested-menu.qvx";

TEST(CliNew, WritesTheNineLinesOfANewMenu) {
    TempFolder dir;
    Result r = RunCommand({"new", "-o", dir.file("new.qvx")});
    ASSERT_EQ(r.code, 0) << r.err;
    // A fresh counter starting at 0 should produce the same generated fields as a fresh "new" run,
    // so the expected text can be built with the same helpers.
    IdCounter c = 0;
    const std::string want =
        "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n"
        "mi0=" +
        DefaultGlobalRecord() + "\r\nmi1=" + DefaultItemRecord("0", "New Menu Item", c) + "\r\n";
    EXPECT_EQ(dir.read("new.qvx"), want);
    // Pins the literal start of the item record, so a change made to both the helper and the
    // command cannot go unnoticed through the comparison above.
    EXPECT_NE(want.find("mi1=2,kxe1,,New Menu Item,"), std::string::npos);
}

TEST(CliHelp, ListsEveryCommandAndHowPlacesInAPageAreCounted) {
    Result r = RunCommand({"--help"});
    ASSERT_EQ(r.code, 0);
    // Each usage line must appear verbatim in the help output.
    for (const char* usage : {"publish PROJECT (--page FILE [--line Y --column X] [--beside-unmarked] | --site DIR)",
                              "page PROJECT -o OUT.htm", "script PROJECT"})
        EXPECT_NE(r.out.find(usage), std::string::npos) << usage;
    EXPECT_NE(r.out.find("--line and --column count from 0"), std::string::npos) << r.out;
}

TEST(CliNew, FailuresAreOneLine) {
    TempFolder dir;
    ExpectOneLineFailure(RunCommand({"new"}), "usage");
    // "-o" given as the last argument is reported as an option missing its value, not as a missing
    // output file.
    ExpectOneLineFailure(RunCommand({"new", "-o"}), "needs a value");
    // The parent folder does not exist, so the message carries the system's error text.
    ExpectOneLineFailure(RunCommand({"new", "-o", dir.file("no/such/folder/x.qvx")}),
                         "No such file or directory");
}

TEST(CliCheck, ValidInvalidAndUnreadable) {
    TempFolder dir;
    EXPECT_EQ(RunCommand({"check", kExample}).code, 0);
    // Section names in any case, with bare LF line breaks and empty sections, still pass the
    // check.
    EXPECT_EQ(RunCommand({"check", dir.write("upper.qvx", "[VER]\n[Global]\n[MENU]\n")}).code, 0);
    // A project without a [global] section is rejected with this exact message, one line,
    // newline-terminated.
    Result invalid = RunCommand({"check", dir.write("bad.qvx", "[ver]\r\n[menu]\r\n")});
    EXPECT_EQ(invalid.code, 1);
    EXPECT_EQ(invalid.err, "Invalid file format! Please check the file.\n");
    ExpectOneLineFailure(RunCommand({"check", dir.file("missing.qvx")}), "No such file or directory");
    ExpectOneLineFailure(RunCommand({"check", dir.path()}), "Is a directory");
}

// "--" ends the options, so a project whose name starts with "-" can be
// named; before it such a name is an unknown option, as before.
TEST(CliCheck, DoubleDashEndsTheOptions) {
    TempFolder dir;
    std::filesystem::copy_file(kExample, dir.file("-x.qvx"));
    const std::filesystem::path before = std::filesystem::current_path();
    // The command names below are relative, so the working folder is switched to the temporary
    // folder. No ASSERT stands between here and the restore, so the restore always runs.
    std::filesystem::current_path(dir.path());
    Result plain = RunCommand({"check", "-x.qvx"});
    Result ended = RunCommand({"check", "--", "-x.qvx"});
    // "--install-dir" after "--" is taken as a project name that does not exist, so the run fails
    // and names it.
    Result installAfter = RunCommand({"check", "--", "--install-dir"});
    Result listed = RunCommand({"resources", "--", "-x.qvx"});
    // Options may come before "--". Both names after it are taken as input and output files.
    Result resaved = RunCommand({"resave", "--template", "--", "-x.qvx", "-y.qvx"});
    std::filesystem::current_path(before);

    ExpectOneLineFailure(plain, "unknown option -x.qvx");
    EXPECT_EQ(ended.code, 0) << ended.err;
    // Past "--" even the option every command takes is a file name.
    ExpectOneLineFailure(installAfter, "--install-dir");
    EXPECT_EQ(listed.code, 0) << listed.err;
    EXPECT_NE(listed.out.find("res/blank.gif"), std::string::npos) << listed.out;
    EXPECT_EQ(resaved.code, 0) << resaved.err;
    EXPECT_FALSE(dir.read("-y.qvx").empty());
}

TEST(CliResave, ProjectComesBackByteForByte) {
    TempFolder dir;
    ASSERT_EQ(RunCommand({"resave", kExample, dir.file("out.qvx")}).code, 0);
    // Read in binary mode so CRLF line breaks are compared as they are stored.
    std::ifstream in(kExample, std::ios::binary);
    std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards against a pass caused by comparing two empty strings when the example cannot be read.
    ASSERT_FALSE(original.empty());
    EXPECT_EQ(dir.read("out.qvx"), original);
}

TEST(CliResave, TemplateFormAndResolveWithInstallDirVerbatim) {
    TempFolder dir;
    IdCounter c = 0;
    // Field 4 of the item is set to an absolute Windows path. With --template, the folder part
    // becomes "<res>\" and the file name and backslash are kept.
    std::string item = SetField(DefaultItemRecord("0", "A", c), 4, "C:\\Pics\\a.gif");
    dir.write(
        "in.qvx",
        "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\nmi0=" +
            DefaultGlobalRecord() + "\r\nmi1=" + item + "\r\n");
    ASSERT_EQ(RunCommand({"resave", dir.file("in.qvx"), dir.file("t.qvx"), "--template"}).code, 0);
    EXPECT_NE(dir.read("t.qvx").find(",<res>\\a.gif,"), std::string::npos);

    Result r = RunCommand(
        {"resave", dir.file("t.qvx"), dir.file("r.qvx"), "--resolve", "--install-dir", "C:\\Prog\\"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(dir.read("r.qvx").find(",C:\\Prog\\res\\a.gif,"), std::string::npos);
    // Here the install folder comes from RunCli's own argument. With "/opt/q/" the stored
    // backslash comes back as '/', as the expected text shows.
    ASSERT_EQ(RunCommand({"resave", dir.file("t.qvx"), dir.file("p.qvx"), "--resolve"}, "/opt/q/").code, 0);
    EXPECT_NE(dir.read("p.qvx").find(",/opt/q/res/a.gif,"), std::string::npos);
}

// The example names shipped arrows as "<res>\name": the script must point at
// the installation's files and publishing must copy them.
TEST(CliShippedImages, ResMarkedReferencesNameTheInstallationsFiles) {
    TempFolder install;
    for (const char* name : {"res/blank.gif", "res/chevron-right-dark.png", "res/chevron-right-light.png"}) {
        // create_directories does nothing once the folder exists, so calling it on every pass is
        // harmless.
        std::filesystem::create_directories(install.file("res"));
        // Real pictures: only those are listed and published.
        const bool png = std::string(name).find(".png") != std::string::npos;
        install.write(name, png ? qv::testing::PngBytes(8, 8) : qv::testing::GifBytes(1, 1));
    }
    Result listed = RunCommand({"resources", kExample}, install.path());
    ASSERT_EQ(listed.code, 0) << listed.err;
    // Entries are absolute paths under the given install folder, one per line.
    EXPECT_NE(listed.out.find(install.file("res/chevron-right-dark.png") + "\n"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find(install.file("res/chevron-right-light.png") + "\n"), std::string::npos) << listed.out;

    Result preview = RunCommand({"script", kExample}, install.path());
    ASSERT_EQ(preview.code, 0) << preview.err;
    // The "<res>" marker must not reach the script. The trailing quote shows the path ends a
    // quoted string.
    EXPECT_EQ(preview.out.find("<res>"), std::string::npos) << preview.out;
    EXPECT_NE(preview.out.find("res/chevron-right-dark.png'"), std::string::npos) << preview.out;
}

TEST(CliResave, FailuresAreOneLineAndKeepTarget) {
    TempFolder dir;
    // The target already holds "old", so a failed resave that still truncated or wrote the file
    // would be caught.
    const std::string target = dir.write("keep.qvx", "old");
    ExpectOneLineFailure(RunCommand({"resave", dir.file("missing.qvx"), target}),
                         "No such file or directory");
    EXPECT_EQ(dir.read("keep.qvx"), "old");
    ExpectOneLineFailure(RunCommand({"resave", kExample}), "usage");
    // An unknown option is reported even when it follows both file names.
    ExpectOneLineFailure(RunCommand({"resave", kExample, target, "--bogus"}), "unknown option --bogus");
}

TEST(CliImageSize, PrintsWidthAndHeight) {
    TempFolder dir;
    Result r = RunCommand({"image-size", dir.write("a.gif", qv::testing::GifBytes(16, 8))});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "16 8\n");
    EXPECT_EQ(RunCommand({"image-size", dir.write("b.png", qv::testing::PngBytes(70000, 3))}).out,
              "4464 3\n");
    ExpectOneLineFailure(RunCommand({"image-size", dir.write("c.bmp", "BM")}), "No image size");
    // A missing file gets the same message as an unknown format, not the system's error text.
    ExpectOneLineFailure(RunCommand({"image-size", dir.file("missing.gif")}), "No image size");
}

}  // namespace
}  // namespace qv::cli
