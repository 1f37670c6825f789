/*
 * Checks how a window layout is turned into text and back, how it is read from and saved to a
 * settings store, and which window and panel sizes are accepted. The formatted text is eight
 * "key=value" lines, each ending in CRLF, in a fixed order. Parsing treats a missing or
 * non-numeric value as 0. The first read of the store writes the given layout under "WindowState",
 * and later reads return what was saved. The Limit* helpers take a requested size, the current
 * size and the client size, and return the size that is kept.
 */
#include "app/settings/window_layout.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WindowLayoutTest, FormatsTheEightLinesInOrder) {
    // The braces fill the fields in the order the lines are written: structure width, nav width,
    // settings height, show state, height, width, left, top. wsMaximized is written as "Max=2".
    WindowLayout layout{250, 230, 320, wsMaximized, 700, 1000, 10, 20};
    EXPECT_EQ(FormatWindowLayout(layout),
              "pnlStructure=250\r\nNavSettings=230\r\npnlSettings=320\r\nMax=2\r\n"
              "WHeight=700\r\nWWidth=1000\r\nLeft=10\r\nTop=20\r\n");
    // Parsing the formatted text must give back the fields it was built from, so formatting and
    // parsing stay in step.
    WindowLayout back = ParseWindowLayout(FormatWindowLayout(layout));
    EXPECT_EQ(back.structureWidth, 250);
    EXPECT_EQ(back.settingsHeight, 320);
    EXPECT_EQ(back.showState, wsMaximized);
    EXPECT_EQ(back.width, 1000);
    EXPECT_EQ(back.top, 20);
}

TEST(WindowLayoutTest, MissingOrBadNumbersReadAsZero) {
    // This input has a bare LF between two lines, so a lone LF also separates lines. "x" and an
    // empty value both read as 0, and keys that are absent, such as pnlStructure, also stay 0.
    WindowLayout layout = ParseWindowLayout("Max=x\r\nWWidth=900\nWHeight=\r\n");
    EXPECT_EQ(layout.showState, 0);
    EXPECT_EQ(layout.width, 900);
    EXPECT_EQ(layout.height, 0);
    EXPECT_EQ(layout.structureWidth, 0);
}

TEST(WindowLayoutTest, FirstReadStoresTheDesignedLayout) {
    MemorySettingsStore store;
    WindowLayout designed{260, 240, 330, wsNormal, 768, 1024, 0, 0};
    // The store starts empty, so this read returns the designed layout and also writes it to the
    // store.
    EXPECT_EQ(ReadWindowLayout(store, designed).width, 1024);
    EXPECT_EQ(store.value("WindowState"), FormatWindowLayout(designed));
    designed.width = 1200;
    SaveWindowLayout(store, designed);
    // An empty WindowLayout is passed as the default here, so a width of 1200 can only come from
    // the saved text.
    EXPECT_EQ(ReadWindowLayout(store, WindowLayout{}).width, 1200);
}

TEST(WindowLayoutTest, SizeLimits) {
    // The first value must be above 800 and the second above 600. Equal values are rejected, as
    // the 800 and 600 cases show.
    EXPECT_TRUE(AcceptsWindowSize(801, 601));
    EXPECT_FALSE(AcceptsWindowSize(800, 700));
    EXPECT_FALSE(AcceptsWindowSize(900, 600));
    EXPECT_FALSE(AcceptsWindowSize(0, 0));

    // Each case is (requested, current, client) and the expected result. A size below the minimum
    // is raised to 225 for the structure and nav widths. A size past its room limit keeps the
    // current size: 1000 - 125 = 875 for the structure width, 1000 - 579 = 421 for the nav width.
    struct Case {
        int (*limit)(int, int, int);
        int requested, current, client, expected;
    } cases[] = {
        {LimitStructureWidth, 300, 250, 1000, 300},
        {LimitStructureWidth, 100, 250, 1000, 225},   // raised to the minimum
        {LimitStructureWidth, 876, 250, 1000, 250},   // beyond client - 125: refused
        {LimitStructureWidth, 875, 250, 1000, 875},
        {LimitNavWidth, 421, 230, 1000, 421},
        {LimitNavWidth, 422, 230, 1000, 230},         // beyond client - 579
        {LimitNavWidth, 0, 230, 1000, 225},
        {LimitSettingsHeight, 309, 320, 800, 320},    // below 310: refused
        {LimitSettingsHeight, 310, 320, 800, 310},
        {LimitSettingsHeight, 676, 320, 800, 320},    // beyond client - 125
        {LimitSettingsHeight, 675, 320, 800, 675},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.limit(c.requested, c.current, c.client), c.expected) << c.requested << " in " << c.client;
    // A reopened settings panel is given at least 310. LimitSettingsHeight, by contrast, refuses
    // 309 outright and keeps the current height.
    EXPECT_EQ(ReopenedSettingsHeight(200), 310);
    EXPECT_EQ(ReopenedSettingsHeight(400), 400);
}

}  // namespace
}  // namespace qv
