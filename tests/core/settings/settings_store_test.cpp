/*
 * ReadSetting returns the stored text. If the value is missing or empty, it returns the default
 * when allowed to write and stores it. ReadSettings and WriteSettings work on "Name=value" lines.
 * JoinSettingLines and SplitSettingLines build and take apart multi-line values.
 */
#include "core/settings/settings_store.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SettingsStoreTest, ReadSettingWritesTheDefaultOnlyWhenAsked) {
    MemorySettingsStore store;
    // Without permission to write, a missing value gives "" rather than the default, and nothing
    // is stored.
    EXPECT_EQ(ReadSetting(store, "A", "5", false), "");
    EXPECT_FALSE(store.contains("A"));
    EXPECT_EQ(ReadSetting(store, "A", "5", true), "5");
    EXPECT_EQ(store.value("A"), "5");
    // A stored text wins over the default and is not rewritten.
    WriteSetting(store, "A", "7");
    EXPECT_EQ(ReadSetting(store, "A", "5", true), "7");
}

TEST(SettingsStoreTest, EmptyValueBehavesLikeAMissingOne) {
    MemorySettingsStore store;
    WriteSetting(store, "B", "");
    EXPECT_EQ(ReadSetting(store, "B", "x", true), "x");
    EXPECT_EQ(store.value("B"), "x");
}

TEST(SettingsStoreTest, ReadSettingsKeepsOrderAndSkipsMissingWithoutDefaults) {
    MemorySettingsStore store;
    WriteSetting(store, "Two", "b=c");
    std::vector<std::string> defaults = {"One=1", "Two=2", "Three="};
    // Without writing, only stored names appear, in the defaults' order. Only the first '='
    // separates the name, so "b=c" stays whole.
    EXPECT_EQ(ReadSettings(store, defaults, false), (std::vector<std::string>{"Two=b=c"}));
    EXPECT_EQ(ReadSettings(store, defaults, true), (std::vector<std::string>{"One=1", "Two=b=c", "Three="}));
    EXPECT_EQ(store.value("One"), "1");
    EXPECT_TRUE(store.contains("Three"));
}

TEST(SettingsStoreTest, WriteSettingsSplitsAtTheFirstEquals) {
    MemorySettingsStore store;
    // Only the first '=' divides name from value, so a value may contain more '=' signs. "Empty="
    // stores an empty value under "Empty".
    WriteSettings(store, {"Effect=Filter:none(Duration=0.5)", "Empty="});
    EXPECT_EQ(store.value("Effect"), "Filter:none(Duration=0.5)");
    EXPECT_TRUE(store.contains("Empty"));
}

TEST(SettingsStoreTest, MultiLineValuesEndEveryLineWithCrLf) {
    EXPECT_EQ(JoinSettingLines({"a", "b"}), "a\r\nb\r\n");
    EXPECT_EQ(JoinSettingLines({}), "");
    // CRLF, LF and a lone CR all end a line, and a final line ending adds no empty entry.
    EXPECT_EQ(SplitSettingLines("a\r\nb\nc\r"), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace qv
