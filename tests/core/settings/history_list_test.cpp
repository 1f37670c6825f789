/*
 * History lists are stored as entries each followed by the byte 0x01. LoadHistory writes an empty
 * list under its name when none is stored. AddToHistory puts a new entry on top, keeps at most
 * ten, and saves the list under names such as "HPageFileList".
 */
#include "core/settings/history_list.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HistoryListTest, StoredWithTheCodeOneSeparator) {
    EXPECT_EQ(HistoryToText({"A", "B"}), std::string("A\x01" "B\x01"));
    EXPECT_EQ(HistoryFromText("A\x01" "B\x01"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(HistoryFromText("").empty());
}

TEST(HistoryListTest, FirstLoadStoresAnEmptyList) {
    MemorySettingsStore store;
    EXPECT_TRUE(LoadHistory(store, HistoryName::PageFile).empty());
    EXPECT_TRUE(store.contains("HPageFileList"));
}

TEST(HistoryListTest, NewEntryGoesOnTopAndTheOldestFallsOff) {
    MemorySettingsStore store;
    std::vector<std::string> list;
    // Ten distinct entries fill the list. The eleventh pushes "/p0" out, so "/p1" becomes the
    // oldest.
    for (int i = 0; i < 10; ++i) AddToHistory(list, "/p" + std::to_string(i), store, HistoryName::JsFile);
    ASSERT_EQ(list.size(), 10u);
    AddToHistory(list, "/new", store, HistoryName::JsFile);
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front(), "/new");
    EXPECT_EQ(list.back(), "/p1");
    EXPECT_EQ(LoadHistory(store, HistoryName::JsFile), list);
}

// A path already listed in another letter case is found case-insensitively and stays in place
// without moving to the top. The list is still written to the store.
TEST(HistoryListTest, ListedEntryInOtherCaseChangesNothing) {
    MemorySettingsStore store;
    std::vector<std::string> list = {"/a/Page.htm", "/b.htm"};
    AddToHistory(list, "/A/PAGE.HTM", store, HistoryName::PageFile);
    EXPECT_EQ(list, (std::vector<std::string>{"/a/Page.htm", "/b.htm"}));
    EXPECT_EQ(store.value("HPageFileList"), HistoryToText(list));
}

}  // namespace
}  // namespace qv
