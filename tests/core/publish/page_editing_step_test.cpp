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
    const std::vector<std::string> script = {"BuildLayer('v')", "HideDiv();"};
};

TEST_F(PageEditingStepTest, LeavingWithoutInsertingAsksWhetherToProceed) {
    PageEditingStep step;
    std::string error;
    ASSERT_TRUE(step.enter(page, error)) << error;
    EXPECT_FALSE(step.saveEnabled());
    EXPECT_EQ(step.checkLeave(true), Question::ProceedWithoutMenu);
    EXPECT_EQ(step.checkLeave(false), Question::None);
}

TEST_F(PageEditingStepTest, InsertTwiceSaveOnceGivesTwoBlocksAndOneHeadTag) {
    PageEditingStep step;
    std::string error;
    ASSERT_TRUE(step.enter(page, error));
    step.insert(script, 1, 6);
    EXPECT_TRUE(step.saveEnabled());
    EXPECT_EQ(step.checkLeave(true), Question::SaveChanges);
    step.insert(script, 1, 6);
    ASSERT_TRUE(step.save("js", error)) << error;
    EXPECT_FALSE(step.saveEnabled());
    ASSERT_TRUE(step.save("js", error));
    const std::string text = Disk();
    const std::string tag = ScriptTag("js");
    EXPECT_EQ(text.find(tag), text.rfind(tag));
    EXPECT_LT(text.find(tag), text.find("</head>"));
    size_t first = text.find("BuildLayer");
    EXPECT_NE(text.find("BuildLayer", first + 1), std::string::npos);
    EXPECT_EQ(step.checkLeave(true), Question::None);
}

TEST_F(PageEditingStepTest, FailedSaveIsReportedAndKeepsTheEditorText) {
    PageEditingStep step;
    std::string error;
    ASSERT_TRUE(step.enter(page, error));
    step.insert(script, 0, 0);
    std::filesystem::remove(page);
    std::filesystem::create_directory(page);  // a folder where the page was: cannot be replaced
    EXPECT_FALSE(step.save("", error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(step.saveEnabled());
    EXPECT_EQ(std::count(step.lines().begin(), step.lines().end(), ScriptTag("")), 1);
    std::filesystem::remove(page);
}

}  // namespace
}  // namespace qv
