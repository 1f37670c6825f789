/*
 * Tests the refresh cycle. On each tick it copies the editor's project text to "Tmp.prj" in its
 * working folder and decides whether the preview needs rebuilding. A text change first only marks
 * the preview stale. The rebuild comes on a later tick, once the text is unchanged, automatic
 * refresh is on and the browser is idle. Selection changes ask for a rebuild only in design mode.
 */
#include "core/preview/refresh_cycle.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/support/file_io.h"

namespace fs = std::filesystem;

namespace qv {
namespace {

class RefreshCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X's and creates a fresh folder. The trailing slash matters because
        // the copy's path is this folder followed directly by "Tmp.prj".
        char tmpl[] = "/tmp/qvrcXXXXXX";
        folder_ = std::string(::mkdtemp(tmpl)) + "/";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The defaults describe an idle browser with automatic refresh on, outside design mode. Any
    // error a tick reports fails the test.
    RefreshStep tick(RefreshCycle& cycle, const std::string& text, std::vector<const void*> selection = {},
                     bool design = false, bool autoRefresh = true, bool busy = false) {
        RefreshTickInput in;
        in.projectText = &text;
        in.selection = std::move(selection);
        in.designMode = design;
        in.autoRefresh = autoRefresh;
        in.browserBusy = busy;
        std::string error;
        RefreshStep step = cycle.tick(in, error);
        EXPECT_EQ(error, "");
        return step;
    }
    std::string stored(RefreshCycle& cycle) {
        std::string text, error;
        ReadWholeFile(cycle.tempProjectPath(), text, error);
        return text;
    }
    std::string folder_;
};

TEST_F(RefreshCycleTest, ChangeMarksFirstAndRebuildsOnceItSettles) {
    RefreshCycle cycle(folder_);
    EXPECT_EQ(cycle.tempProjectPath(), folder_ + "Tmp.prj");
    // The first tick writes the copy, so text and copy agree and nothing is due.
    EXPECT_EQ(tick(cycle, "v1"), RefreshStep::None);  // file created from the text: equal
    EXPECT_EQ(stored(cycle), "v1");
    // A burst of edits: each tick only marks.
    EXPECT_EQ(tick(cycle, "v2"), RefreshStep::TextChanged);
    EXPECT_EQ(stored(cycle), "v2");
    EXPECT_EQ(tick(cycle, "v3"), RefreshStep::TextChanged);
    // The first tick whose text equals the copy while stale asks for the rebuild; the next one
    // finds nothing to do.
    EXPECT_EQ(tick(cycle, "v3"), RefreshStep::RebuildPreview);
    EXPECT_EQ(tick(cycle, "v3"), RefreshStep::None);
}

TEST_F(RefreshCycleTest, ChangeUndoneBetweenTicksIsNotNoticed) {
    RefreshCycle cycle(folder_);
    tick(cycle, "same");
    EXPECT_EQ(tick(cycle, "same"), RefreshStep::None);
    EXPECT_FALSE(cycle.stale());
}

TEST_F(RefreshCycleTest, AutoRefreshOffBuildsNothingButKeepsItStale) {
    RefreshCycle cycle(folder_);
    tick(cycle, "a");
    // With automatic refresh off, the change is still written and marked, and the rebuild waits
    // until refresh is switched on.
    EXPECT_EQ(tick(cycle, "b", {}, false, false), RefreshStep::TextChanged);
    EXPECT_EQ(tick(cycle, "b", {}, false, false), RefreshStep::None);
    EXPECT_EQ(tick(cycle, "b", {}, false, false), RefreshStep::None);
    EXPECT_TRUE(cycle.stale());
    EXPECT_EQ(tick(cycle, "b", {}, false, true), RefreshStep::RebuildPreview);
}

TEST_F(RefreshCycleTest, BusyBrowserPostponesTheRebuild) {
    RefreshCycle cycle(folder_);
    tick(cycle, "a");
    tick(cycle, "b");
    EXPECT_EQ(tick(cycle, "b", {}, false, true, true), RefreshStep::None);
    EXPECT_EQ(tick(cycle, "b"), RefreshStep::RebuildPreview);
}

TEST_F(RefreshCycleTest, SelectionChangeRebuildsOnlyInDesignMode) {
    int n1 = 0, n2 = 0;
    RefreshCycle cycle(folder_);
    tick(cycle, "a", {&n1}, true);
    // Same set in another order is no change.
    EXPECT_EQ(tick(cycle, "a", {&n1}, true), RefreshStep::None);
    // Selections are compared as sets of pointers. A change outside design mode is recorded but
    // asks for nothing; in design mode a different set asks for a rebuild at once.
    EXPECT_EQ(tick(cycle, "a", {&n1, &n2}, false), RefreshStep::None);
    EXPECT_TRUE(cycle.selectionChanged());
    EXPECT_EQ(tick(cycle, "a", {&n2, &n1}, true), RefreshStep::None);
    EXPECT_EQ(tick(cycle, "a", {&n2}, true), RefreshStep::RebuildPreview);
}

TEST_F(RefreshCycleTest, RemovedWorkingFolderIsCreatedAgain) {
    RefreshCycle cycle(folder_);
    tick(cycle, "a");
    fs::remove_all(folder_);
    // The copy is written afresh into the recreated folder, so text and copy agree and no change
    // is reported.
    EXPECT_EQ(tick(cycle, "b"), RefreshStep::None);  // recreated from the current text
    EXPECT_EQ(stored(cycle), "b");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(RefreshCycleFailureTest, UnwritableCopyIsReported) {
    // No folder can be created under a file, so writing the copy fails. The tick reports no step
    // and an error naming the copy.
    RefreshCycle cycle("/proc/version/");  // a file where the folder should be
    std::string text = "x", error;
    RefreshTickInput in;
    in.projectText = &text;
    EXPECT_EQ(cycle.tick(in, error), RefreshStep::None);
    EXPECT_NE(error.find("Tmp.prj"), std::string::npos);
}

}  // namespace
}  // namespace qv
