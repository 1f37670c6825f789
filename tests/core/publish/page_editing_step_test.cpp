/*
 * Tests PageEditingStep, which loads a page file with enter, places a menu with insert at an
 * editor line and column, and writes the edited lines back with save. Before each test the fixture
 * writes a small LF page to a temporary file named with the process id, and it removes that file
 * afterwards; Disk reads it back. The tests follow the order enter, insert, save, and check
 * saveEnabled and the question checkLeave returns at each point.
 */
#include "core/publish/page_editing_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "core/publish/script_tags.h"
#include "core/support/file_io.h"

namespace qv {
namespace {

using Question = PageEditingStep::LeaveQuestion;

class PageEditingStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name gives each test process its own file.
        page = ::testing::TempDir() + "qv_place_" + std::to_string(::getpid()) + ".htm";
        std::string error;
        ASSERT_TRUE(WriteFileAtomically(page, "<html><head></head>\n<body>\n</body></html>\n", error));
    }
    void TearDown() override { std::filesystem::remove(page); }
    std::string Disk() const {
        std::string text, error;
        ReadWholeFile(page, text, error);
        return text;
    }
    std::string page;
    const MenuCode code{"m.qvx", "js", {"BuildLayer('v')", "HideDiv();"}, {}};
};

TEST_F(PageEditingStepTest, LeavingWithoutInsertingAsksWhetherToProceed) {
    PageEditingStep step;
    std::string error;
    ASSERT_TRUE(step.enter(page, error)) << error;
    EXPECT_FALSE(step.saveEnabled());
    // With no menu inserted, checkLeave(true) asks whether to go on without one, while
    // checkLeave(false) asks nothing.
    EXPECT_EQ(step.checkLeave(true), Question::ProceedWithoutMenu);
    EXPECT_EQ(step.checkLeave(false), Question::None);
}

TEST_F(PageEditingStepTest, InsertTwiceKeepsOneBlockAndSaveKeepsThePagesLineBreaks) {
    PageEditingStep step;
    std::string error;
    ASSERT_TRUE(step.enter(page, error));
    auto first = step.insert(code, 1, 6);
    EXPECT_EQ(first.result, PagePublishResult::Updated);
    EXPECT_TRUE(step.saveEnabled());
    EXPECT_EQ(step.checkLeave(true), Question::SaveChanges);
    // A second click, anywhere, finds the block: nothing is added.
    auto second = step.insert(code, 0, 0);
    EXPECT_EQ(second.result, PagePublishResult::Unchanged);
    EXPECT_EQ(second.range.start, first.range.start);
    ASSERT_TRUE(step.save(code, error)) << error;
    EXPECT_FALSE(step.saveEnabled());
    const std::string saved = Disk();
    // A second save writes identical bytes.
    ASSERT_TRUE(step.save(code, error));
    const std::string text = Disk();
    EXPECT_EQ(text, saved);
    const std::string tag = DeferredScriptTag("js");
    // Equal first and last positions mean at most one deferred tag, and the next check proves it
    // is present before "</head>".
    EXPECT_EQ(text.find(tag), text.rfind(tag));
    EXPECT_LT(text.find(tag), text.find("</head>"));
    EXPECT_EQ(text.find("BuildLayer("), text.rfind("BuildLayer("));
    EXPECT_EQ(text.find('\r'), std::string::npos);  // the page's LF line breaks stay
    EXPECT_EQ(step.checkLeave(true), Question::None);

    // Publishing a changed menu later replaces the block where it is.
    ASSERT_TRUE(step.enter(page, error));
    // After entering again, scan finds the saved block by the menu name.
    EXPECT_TRUE(step.scan("m.qvx").body.found());
    MenuCode changed = code;
    changed.script = {"BuildLayer('h')", "HideDiv();"};
    EXPECT_EQ(step.insert(changed, 0, 0).result, PagePublishResult::Updated);
    ASSERT_TRUE(step.save(changed, error));
    const std::string after = Disk();
    EXPECT_EQ(after.find("BuildLayer('v')"), std::string::npos);
    EXPECT_EQ(after.substr(0, after.find("BuildLayer(")), text.substr(0, text.find("BuildLayer(")));
}

TEST_F(PageEditingStepTest, UnmarkedMenuCodeIsNotDuplicatedUnlessAsked) {
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(page, "<body>\r\n" + std::string(kOpeningScriptTag) + "BuildLayer('old')\r\n</script>\r\n</body>\r\n", error));
    PageEditingStep step;
    ASSERT_TRUE(step.enter(page, error));
    auto refused = step.insert(code, 2, 0);
    EXPECT_EQ(refused.result, PagePublishResult::UnmarkedFound);
    EXPECT_EQ(refused.unmarkedLines, std::vector<size_t>{2});
    EXPECT_FALSE(step.saveEnabled());
    // Passing true as the fourth argument inserts beside the unmarked code.
    EXPECT_EQ(step.insert(code, 2, 0, true).result, PagePublishResult::Updated);
}

TEST_F(PageEditingStepTest, FailedSaveIsReportedAndKeepsTheEditorText) {
    PageEditingStep step;
    std::string error;
    ASSERT_TRUE(step.enter(page, error));
    step.insert(code, 0, 0);
    std::filesystem::remove(page);
    std::filesystem::create_directory(page);  // a folder where the page was: cannot be replaced
    EXPECT_FALSE(step.save(code, error));
    EXPECT_FALSE(error.empty());
    // A failed save leaves saving enabled, and the editor lines still hold the inserted tag once,
    // so the edit is not lost.
    EXPECT_TRUE(step.saveEnabled());
    EXPECT_EQ(std::count(step.lines().begin(), step.lines().end(), DeferredScriptTag("js")), 1);
    std::filesystem::remove(page);
}

}  // namespace
}  // namespace qv
