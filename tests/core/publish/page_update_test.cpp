/*
 * Tests page updating: ChangePage reads a page into lines, lets a callback change them and writes
 * them back, refusing when the file changed in between. The tests cover concurrent writers in two
 * processes, an outside write during a change, waiting on a lock and giving up with a message,
 * PageEditingStep's save refusing to overwrite outside changes, and LoadPage's encoding checks
 * together with byte or UTF-16 position counting. Each test keeps its page in its own TempFolder.
 */
#include "core/publish/page_update.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/publish/page_editing_step.h"
#include "core/support/file_io.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

size_t Count(const std::string& text, const std::string& what) {
    // Counts overlapping occurrences, resuming one byte past each match.
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Appends one marked line per call, as publish runs insert their menus.
bool AppendLine(const std::string& page, const std::string& mark, std::string& error) {
    return ChangePage(page, [&](PageLines& lines) { lines.push_back(mark); }, error);
}

TEST(PageUpdate, ConcurrentChangesFromThreadsAndProcessesAreAllKept) {
    TempFolder dir;
    const std::string page = dir.write("index.htm", "<html><body>\r\n</body></html>\r\n");
    constexpr int kEach = 40;
    // Two processes with two threads each, all changing the same page.
    auto work = [&](const std::string& who) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 2; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < kEach; ++i) {
                    std::string error;
                    EXPECT_TRUE(AppendLine(page, who + std::to_string(t) + "-mark", error)) << error;
                }
            });
        for (auto& th : threads) th.join();
    };
    // The child runs the same work in a separate process, so the page is contended across
    // processes as well as threads.
    pid_t child = ::fork();
    // The child reports only through its exit status and leaves with _exit, skipping exit handlers
    // and the rest of the test program it inherited from the parent.
    if (child == 0) {
        work("child");
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    work("parent");
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = dir.read("index.htm");
    // Two processes times two threads times kEach appends gives 4 * 40 = 160 marks; a lost update
    // would show fewer.
    EXPECT_EQ(Count(text, "-mark"), size_t(4 * kEach));
    EXPECT_EQ(Count(text, "child0-mark"), size_t(kEach));
    EXPECT_EQ(Count(text, "parent1-mark"), size_t(kEach));
}

TEST(PageUpdate, APageChangedBetweenReadAndWriteIsLeftAlone) {
    TempFolder dir;
    const std::string page = dir.write("index.htm", "<p>one</p>\r\n");
    std::string error;
    // An editor that ignores the lock writes while the menu is being inserted.
    bool changed = ChangePage(page, [&](PageLines& lines) {
        lines.push_back("menu");
        std::ofstream(page, std::ios::binary | std::ios::trunc) << "<p>theirs</p>\r\n";
    }, error);
    EXPECT_FALSE(changed);
    EXPECT_NE(error.find("changed by another program"), std::string::npos) << error;
    // The other program's content is kept and the menu is not written.
    EXPECT_EQ(dir.read("index.htm"), "<p>theirs</p>\r\n");
}

TEST(PageUpdate, TheLockWaitsForItsHolderAndGivesUpWithAMessage) {
    TempFolder dir;
    const std::string page = dir.write("index.htm", "x\r\n");
    int fd = ::open(page.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // flock on a separate descriptor holds the page as another program would, and closing that
    // descriptor releases it.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // another program holds the page
    PageLock lock;
    std::string error;
    // While the lock is held, a short bound makes acquire fail with a message.
    EXPECT_FALSE(lock.acquire(page, error, 50));
    EXPECT_NE(error.find("being changed by another program"), std::string::npos) << error;
    std::thread release([fd] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::close(fd);
    });
    // The holder lets go after 50 ms, so this much larger bound lets acquire succeed.
    EXPECT_TRUE(lock.acquire(page, error, 60000)) << error;
    release.join();
    EXPECT_FALSE(lock.acquire(dir.file("missing.htm"), error, 10));
    // A missing page fails, and the error carries the system's error text.
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(PageUpdate, TheEditingStepRefusesToOverwriteAnotherProgramsChanges) {
    TempFolder dir;
    const std::string page = dir.write("index.htm", "<html><head></head>\r\n<body>\r\n</body></html>\r\n");
    PageEditingStep step;
    std::string error;
    const MenuCode menu{"m.qvx", "js", {"HideDiv();"}, {}};
    ASSERT_TRUE(step.enter(page, error)) << error;
    step.insert(menu, 1, 6);
    // The page is rewritten outside the step after enter.
    dir.write("index.htm", "<html><head></head>\r\n<body>theirs\r\n</body></html>\r\n");
    EXPECT_FALSE(step.save(menu, error));
    EXPECT_NE(error.find("changed by another program"), std::string::npos) << error;
    // The refused save keeps saving enabled, and the file keeps the other program's text.
    EXPECT_TRUE(step.saveEnabled());
    EXPECT_EQ(dir.read("index.htm"), "<html><head></head>\r\n<body>theirs\r\n</body></html>\r\n");
    // Saved once, a second save after more edits goes through.
    ASSERT_TRUE(step.enter(page, error));
    step.insert(menu, 1, 6);
    ASSERT_TRUE(step.save(menu, error)) << error;
    std::vector<std::string> edited = step.lines();
    edited.back() += "<p>mine</p>";
    step.setLines(edited);
    ASSERT_TRUE(step.save(menu, error)) << error;
    const std::string text = dir.read("index.htm");
    EXPECT_EQ(Count(text, "HideDiv();"), 1u);
    EXPECT_NE(text.find("<p>mine</p>"), std::string::npos);
}

TEST(PageEncoding, Utf16PagesAreRefusedAndLatin1PagesCountedByteForByte) {
    TempFolder dir;
    // UTF-8 and Latin-1 pages are accepted; UTF-16 with a little- or big-endian byte order mark,
    // and UTF-16 text without one, are refused.
    struct Case {
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"<html>\xC3\xA9</html>", true},
        {"<html>\xE9</html>", true},
        {std::string("\xFF\xFE<\0h\0", 6), false},
        {std::string("\xFE\xFF\0<\0h", 6), false},
        {std::string("<\0h\0t\0m\0l\0", 10), false},
    };
    for (const Case& c : cases) {
        PageLines lines;
        std::string error;
        EXPECT_EQ(LoadPage(dir.write("p.htm", c.bytes), lines, error), c.accepted) << c.bytes;
        if (!c.accepted) {
            EXPECT_NE(error.find("UTF-16"), std::string::npos);
        }
    }
    EXPECT_TRUE(IsValidUtf8("a\xC3\xA9\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("Caf\xE9"));

    // In a Latin-1 page "\xC3\xA9" is two characters, not one.
    PageLines page = {"<p>\xC3\xA9t\xE9</p>"};
    // Counting bytes, column 5 lies after both bytes of "\xC3\xA9", so the range starts at 5 and
    // the rest of the line follows the script.
    TextRange range = InsertBodyCode(page, {"HideDiv();"}, 0, 5, PageCounting::Bytes);
    EXPECT_EQ(page[0].substr(0, 5), "<p>\xC3\xA9");
    EXPECT_EQ(range.start, 5u);
    EXPECT_EQ(page.back(), "t\xE9</p>");
    PageLines utf8 = {"<p>\xC3\xA9t</p>"};
    // With default counting, "é" is one character, so column 4 falls after it and "t</p>" remains.
    InsertBodyCode(utf8, {"HideDiv();"}, 0, 4);
    EXPECT_EQ(utf8.back(), "t</p>");
}

}  // namespace
}  // namespace qv
