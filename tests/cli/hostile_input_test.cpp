// Commands given files that are not projects, files that are not plain
// files, pages in the wrong encoding, and two runs publishing into one page.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <set>
#include <thread>

#include "cli/cli.h"
#include "cli/commands/report_error.h"
#include "core/script/example_menu.h"
#include "core/support/file_io.h"
#include "support/temp_folder.h"

namespace qv::cli {
namespace {

namespace fs = std::filesystem;
using qv::testing::TempFolder;

struct Result {
    int code;
    std::string out, err;
};

Result RunCommand(const std::vector<std::string>& args, const std::string& installDir) {
    std::ostringstream out, err;
    Io io{out, err};
    int code = RunCli(args, installDir, io);
    return {code, out.str(), err.str()};
}

// Like the other failure check, but it takes a label naming the command and input, because it is
// called in loops where a bare failure would not say which case broke.
void ExpectOneLineFailure(const Result& r, const std::string& containing, const std::string& what) {
    EXPECT_EQ(r.code, 1) << what;
    ASSERT_FALSE(r.err.empty()) << what;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": " << r.err;
    EXPECT_NE(r.err.find(containing), std::string::npos) << what << ": " << r.err;
}

// Writes a little-endian byte order mark, then each character followed by a zero byte. For
// example, "ab" becomes FF FE 61 00 62 00. This is only correct for ASCII input.
std::string Utf16(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

class HostileInputTest : public ::testing::Test {
protected:
    // Each test gets an install folder holding the run-time script and blank.gif, a valid example
    // project, and a CRLF page in site/. The page is the reference that ExpectNothingWritten
    // compares against.
    void SetUp() override {
        dir.write("install/res/menu.js", "/* run-time */");
        dir.write("install/res/blank.gif", "GIF89a");
        project = dir.write("menu.qvx", qv::testing::ExampleProjectText());
        page = dir.write("site/index.htm", kPage);
    }
    // The install folder is passed with a trailing slash, matching how the other tests give it.
    Result run(const std::vector<std::string>& args) { return RunCommand(args, dir.file("install/")); }

    // Every command that reads a project, with `input` in the project's place.
    std::vector<std::vector<std::string>> ProjectCommands(const std::string& input) {
        // Each command writes only to out.htm, out.js or out.qvx, or into the fixture page, so
        // ExpectNothingWritten covers every possible output.
        return {
            {"script", input},
            {"page", input, "-o", dir.file("out.htm")},
            {"publish", input, "--page", page, "--line", "0", "--column", "0"},
            {"include", input, "-o", dir.file("out.js")},
            {"resources", input},
            {"resave", input, dir.file("out.qvx")},
            {"check", input},
        };
    }
    void ExpectNothingWritten() {
        EXPECT_EQ(dir.read("site/index.htm"), kPage);
        EXPECT_FALSE(fs::exists(dir.file("out.htm")));
        EXPECT_FALSE(fs::exists(dir.file("out.js")));
        EXPECT_FALSE(fs::exists(dir.file("out.qvx")));
    }

    static constexpr const char* kPage = "<html><head></head><body>\r\n</body></html>\r\n";
    TempFolder dir;
    std::string project, page;
};

TEST_F(HostileInputTest, WhatIsNotAProjectIsRefusedByEveryCommand) {
    const std::string projectText = qv::testing::ExampleProjectText();
    std::string random;
    // A fixed byte pattern rather than a random one, so failures repeat. 7919 is odd, so each run
    // of 256 values holds every byte value once. For example, i = 0 gives 13 and i = 1 gives 252.
    for (int i = 0; i < 4096; ++i) random += char((i * 7919 + 13) % 256);
    struct Input {
        std::string name, bytes;
    } inputs[] = {
        {"random.bin", random},
        {"utf16.qvx", Utf16(projectText)},
        {"page.htm", kPage},
        {"empty.qvx", ""},
    };
    for (const Input& in : inputs) {
        const std::string path = dir.write(in.name, in.bytes);
        for (const auto& args : ProjectCommands(path))
            ExpectOneLineFailure(run(args), "Invalid file format! Please check the file.", args[0] + " " + in.name);
        ExpectNothingWritten();
    }
    // The page given as its own project inserts nothing.
    ExpectOneLineFailure(run({"publish", page, "--page", page, "--line", "0", "--column", "0"}),
                         "Invalid file format", "publish page into itself");
    EXPECT_EQ(dir.read("site/index.htm"), kPage);
}

TEST_F(HostileInputTest, PipesAndDevicesAreRefusedWithoutReading) {
    const std::string fifo = dir.file("pipe.qvx");
    // A named pipe with no writer. Opening it to read would wait until a writer appears.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Without the check a pipe without writer blocks for ever and /dev/zero
    // reads until memory runs out.
    for (const std::string& input : {fifo, std::string("/dev/zero")}) {
        for (const auto& args : ProjectCommands(input))
            ExpectOneLineFailure(run(args), "not a regular file", args[0] + " " + input);
        ExpectNothingWritten();
    }
    // The same for a page.
    ExpectOneLineFailure(run({"publish", project, "--page", fifo, "--line", "0", "--column", "0"}),
                         "not a regular file", "publish into a pipe");
    // A user page given with --user-page is also checked before it is read.
    ExpectOneLineFailure(run({"page", project, "-o", dir.file("out.htm"), "--user-page", "/dev/zero"}),
                         "not a regular file", "page from /dev/zero");
}

TEST_F(HostileInputTest, AByteOrderMarkIsAcceptedEverywhere) {
    // The UTF-8 byte order mark comes before the "[ver]" header. Matching output shows the mark is
    // skipped rather than glued onto the first section name.
    const std::string marked = dir.write("marked.qvx", "\xEF\xBB\xBF" + qv::testing::ExampleProjectText());
    Result check = run({"check", marked});
    EXPECT_EQ(check.code, 0) << check.err;
    Result plain = run({"script", project});
    Result withMark = run({"script", marked});
    ASSERT_EQ(withMark.code, 0) << withMark.err;
    EXPECT_EQ(withMark.out, plain.out);
    ASSERT_EQ(run({"resave", marked, dir.file("from-marked.qvx")}).code, 0);
    ASSERT_EQ(run({"resave", project, dir.file("from-plain.qvx")}).code, 0);
    // Equal resaves show the mark is not written back out.
    EXPECT_EQ(dir.read("from-marked.qvx"), dir.read("from-plain.qvx"));
    EXPECT_NE(dir.read("from-marked.qvx").find("mi1=2,"), std::string::npos);
}

TEST_F(HostileInputTest, TargetsThatAreNotRegularFilesOrReadOnlyAreRefused) {
    // As root, replacing /dev/null by a regular file would break the machine.
    ExpectOneLineFailure(run({"resave", project, "/dev/null"}), "not a regular file", "resave to /dev/null");
    struct stat st {};
    // lstat does not follow links, so this confirms /dev/null is still the character device after
    // the refused resave.
    ASSERT_EQ(::lstat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // The output name is an existing folder, so the system's "Is a directory" text is expected.
    ExpectOneLineFailure(run({"include", project, "-o", dir.file("site")}), "Is a directory", "include to a folder");

    const std::string readOnly = dir.write("locked.qvx", "old");
    ::chmod(readOnly.c_str(), 0444);
    ExpectOneLineFailure(run({"resave", project, readOnly}), "Permission denied", "resave to a read-only file");
    // The refused resave must leave the locked file's content unchanged.
    EXPECT_EQ(dir.read("locked.qvx"), "old");
    ::chmod(page.c_str(), 0444);
    ExpectOneLineFailure(run({"publish", project, "--page", page, "--line", "0", "--column", "0"}),
                         "Permission denied", "publish into a read-only page");
    ::chmod(page.c_str(), 0644);
    EXPECT_EQ(dir.read("site/index.htm"), kPage);
}

TEST_F(HostileInputTest, AUtf16PageIsRefusedUnchanged) {
    // The page starts with FF FE and has zero bytes between its characters. Publishing must name
    // UTF-16 and leave every byte in place.
    const std::string wide = dir.write("site/wide.htm", Utf16("<html><head></head><body></body></html>\r\n"));
    ExpectOneLineFailure(run({"publish", project, "--page", wide, "--line", "0", "--column", "0"}), "UTF-16",
                         "publish into a UTF-16 page");
    EXPECT_EQ(dir.read("site/wide.htm"), Utf16("<html><head></head><body></body></html>\r\n"));
}

TEST_F(HostileInputTest, ConcurrentPublishRunsOfTwoMenusLeaveOneBlockOfEach) {
    // Two menus published again and again into one page at the same time, as
    // from two terminals: each run reads, changes and writes the page under
    // the lock, so neither loses the other's block nor adds its own twice.
    const std::string other = dir.write("other.qvx", qv::testing::ExampleProjectText());
    constexpr int kRunsEach = 12;
    // Each call publishes at a different line (0 or 1) for its first insert. Later runs find the
    // existing block and replace it, so the block count below must stay at two.
    auto publishMany = [&](const std::string& menu, int line) {
        for (int i = 0; i < kRunsEach; ++i) {
            Result r = run({"publish", menu, "--page", page, "--line", std::to_string(line), "--column", "0"});
            EXPECT_EQ(r.code, 0) << r.err;
        }
    };
    // Both threads call RunCli in this one process, each run with its own streams.
    std::thread a(publishMany, project, 0), b(publishMany, other, 1);
    a.join();
    b.join();
    const std::string text = dir.read("site/index.htm");
    size_t blocks = 0;
    // Each published block holds one "HideDiv();", so the count equals the number of blocks. The
    // search restarts one character past each hit.
    for (size_t at = text.find("HideDiv();"); at != std::string::npos; at = text.find("HideDiv();", at + 1)) ++blocks;
    EXPECT_EQ(blocks, 2u);
    // The end marker carries the project's file name, so each of the two menus must be found by
    // name.
    for (const char* name : {"menu.qvx", "other.qvx"})
        EXPECT_NE(text.find("<!-- end Quorvane menu \"" + std::string(name) + "\" -->"), std::string::npos) << name;
}

TEST(ReportErrors, RunningOutOfMemoryIsOneLine) {
    std::ostringstream out, err;
    Io io{out, err};
    // The lambda throws bad_alloc, and RunReportingErrors must turn it into exit code 1 and a
    // single stderr line.
    int code = RunReportingErrors(io, []() -> int { throw std::bad_alloc(); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err.str(), "Not enough memory to finish the command.\n");
}

// The real program under a file size limit: the write fails with a message
// and leaves neither a changed page nor temporary files behind.
TEST_F(HostileInputTest, AFileSizeLimitIsReportedByTheProgram) {
    const std::string cli = std::string(QUORVANE_BIN_DIR) + "quorvane-cli";
    const std::string errFile = dir.file("stderr.txt");
    // The limit is set only in the child, so the test process itself can still write files of any
    // size.
    pid_t pid = ::fork();
    if (pid == 0) {
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit is left as getrlimit returned it.
        limit.rlim_cur = 200;  // the page with the menu is larger
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The default action of SIGXFSZ ends the process. WIFEXITED below therefore holds only if
        // the program keeps the signal from ending it and reports the failed write itself.
        std::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it
        // The child's stderr goes to a file that the parent reads after waitpid.
        std::freopen(errFile.c_str(), "w", stderr);
        ::execl(cli.c_str(), cli.c_str(), "publish", project.c_str(), "--page", page.c_str(), "--line", "0",
                "--column", "0", "--install-dir", dir.file("install/").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // _exit is reached only if execl fails. It ends the child without running the test framework's
    // exit handlers or flushing the parent's copied buffers.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // If the program was killed by the signal, the status holds the signal number, which is
    // printed.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string message = dir.read("stderr.txt");
    EXPECT_NE(message.find("File too large"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    EXPECT_EQ(dir.read("site/index.htm"), kPage);
    // The menu's small files were copied first; no temporary file is left.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.file("site"))) names.insert(e.path().filename().string());
    // The menu's two small files fit under the limit and are copied. Any temporary page left over
    // would show up as an extra name in this set.
    EXPECT_EQ(names, (std::set<std::string>{"index.htm", "menu.js", "blank.gif"}));
}

}  // namespace
}  // namespace qv::cli
