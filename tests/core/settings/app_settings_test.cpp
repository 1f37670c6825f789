/*
 * Tests for LoadSettings and SaveSettings against an in-memory store, with the file-exists check
 * passed in through ExistingFiles. A first load fills in missing defaults. Values that cannot be
 * parsed fall back per setting. Pages that no longer exist are dropped only from the returned
 * AppSettings, never from the store. FilePos entries stay paired by index with FileList entries.
 * The language choice is stored as a bare file name, with an empty choice written as "English".
 */
#include "core/settings/app_settings.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {

static bool operator==(const PreviewOptions& a, const PreviewOptions& b) {
    return a.leftMargin == b.leftMargin && a.topMargin == b.topMargin && a.bgColor == b.bgColor &&
           a.previewFile == b.previewFile && a.posX == b.posX && a.posY == b.posY;
}

namespace {

// The set is captured by value, so the callback stays valid after the argument is gone. It reports
// a path as existing only when that exact string is in the set.
auto ExistingFiles(std::set<std::string> files) {
    return [files](const std::string& path) { return files.count(path) != 0; };
}

// With an empty store, the load writes exactly eleven keys. PreviewFile is among them even though
// no page exists.
TEST(AppSettingsTest, FirstRunWritesTheElevenDefaults) {
    MemorySettingsStore store;
    AppSettings s = LoadSettings(store, ExistingFiles({}));
    EXPECT_EQ(store.values().size(), 11u);
    EXPECT_EQ(store.value("AutoRefresh"), "True");
    EXPECT_EQ(store.value("Design"), "False");
    EXPECT_EQ(store.value("BgColor"), "#FFFFFF");
    EXPECT_EQ(store.value("ShowTemplates"), "True");
    EXPECT_TRUE(store.contains("PreviewFile"));
    EXPECT_TRUE(s.autoRefresh);
    EXPECT_FALSE(s.designMode);
    EXPECT_TRUE(s.showTemplates);
    EXPECT_EQ(s.preview.leftMargin, "5");
    EXPECT_EQ(s.preview.topMargin, "5");
    EXPECT_EQ(s.preview.posX, 0);
    EXPECT_TRUE(s.fileList.empty());
}

TEST(AppSettingsTest, BooleansAcceptAnyCaseAndNumbers) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {{"True", true}, {"false", false}, {"FALSE", false}, {"0", false},
                 {"1", true},    {"-3", true},     {"yes", true} /* malformed: default */};
    for (const Case& c : cases) {
        MemorySettingsStore store;
        WriteSetting(store, "AutoRefresh", c.text);
        EXPECT_EQ(LoadSettings(store, ExistingFiles({})).autoRefresh, c.expected) << c.text;
    }
}

TEST(AppSettingsTest, MissingPreviewPageIsDroppedInMemoryOnly) {
    MemorySettingsStore store;
    WriteSetting(store, "PreviewFile", "/gone.htm");
    EXPECT_EQ(LoadSettings(store, ExistingFiles({})).preview.previewFile, "");
    EXPECT_EQ(store.value("PreviewFile"), "/gone.htm");
    EXPECT_EQ(LoadSettings(store, ExistingFiles({"/gone.htm"})).preview.previewFile, "/gone.htm");
}

// Positions are dropped by index together with their pages. "/b.htm" is entry 1, so its "30,40"
// goes and "10,20" and "50,60" remain.
TEST(AppSettingsTest, PruningDropsGonePagesWithTheirPositions) {
    MemorySettingsStore store;
    WriteSetting(store, "FileList", "/a.htm\r\n/b.htm\r\n/c.htm\r\n");
    WriteSetting(store, "FilePos", "10,20\r\n30,40\r\n50,60\r\n");
    AppSettings s = LoadSettings(store, ExistingFiles({"/a.htm", "/c.htm"}));
    EXPECT_EQ(s.fileList, (std::vector<std::string>{"/a.htm", "/c.htm"}));
    EXPECT_EQ(s.filePos, (std::vector<std::string>{"10,20", "50,60"}));
    EXPECT_EQ(store.value("FileList"), "/a.htm\r\n/b.htm\r\n/c.htm\r\n");  // not rewritten
}

// FileList has two entries but FilePos only one, so the second page is padded with "0,0".
TEST(AppSettingsTest, PagesWithoutStoredPositionGetTheStartOfThePage) {
    MemorySettingsStore store;
    WriteSetting(store, "FileList", "/a.htm\r\n/b.htm\r\n");
    WriteSetting(store, "FilePos", "1,2\r\n");
    AppSettings s = LoadSettings(store, ExistingFiles({"/a.htm", "/b.htm"}));
    EXPECT_EQ(s.filePos, (std::vector<std::string>{"1,2", "0,0"}));
}

TEST(AppSettingsTest, SavedPreviewSettingsLoadBack) {
    MemorySettingsStore store;
    PreviewOptions option{"7", "9", "#102030", "/p.htm", 4, 3};
    SaveSettings(store, option, {"/p.htm"}, {"4,3"});
    AppSettings s = LoadSettings(store, ExistingFiles({"/p.htm"}));
    EXPECT_TRUE(s.preview == option);
    EXPECT_EQ(s.fileList, (std::vector<std::string>{"/p.htm"}));
    EXPECT_EQ(store.value("FilePos"), "4,3\r\n");
}

// "12a" is not a whole number and becomes 0. A negative number such as "-2" is accepted as it is.
TEST(AppSettingsTest, MalformedPositionFallsBackToZero) {
    MemorySettingsStore store;
    WriteSetting(store, "PosX", "12a");
    WriteSetting(store, "PosY", "-2");
    AppSettings s = LoadSettings(store, ExistingFiles({}));
    EXPECT_EQ(s.preview.posX, 0);
    EXPECT_EQ(s.preview.posY, -2);
}

TEST(LanguageChoice, StoredPerUserWithEnglishByName) {
    MemorySettingsStore store;
    // Without a stored choice the result is nullopt, not an empty string. The two mean different
    // things to the caller.
    EXPECT_EQ(ReadLanguageChoice(store), std::nullopt);  // never chosen: the installation's default
    struct Case {
        std::string chosen, stored;
        std::string read;
    };
    // An empty choice is stored as "English" and reads back as "". A path is cut to its file name
    // when written.
    const Case cases[] = {
        {"de.ini", "de.ini", "de.ini"},
        {"", "English", ""},
        {"/elsewhere/fr.ini", "fr.ini", "fr.ini"},
    };
    for (const Case& c : cases) {
        WriteLanguageChoice(store, c.chosen);
        EXPECT_EQ(store.value(SettingName::Language), c.stored);
        EXPECT_EQ(ReadLanguageChoice(store), std::optional<std::string>(c.read));
    }
    // The file name is also taken when reading, so a hand-edited relative path reads as just
    // "x.ini".
    store.setValue(SettingName::Language, "../../etc/x.ini");  // edited by hand
    EXPECT_EQ(ReadLanguageChoice(store), std::optional<std::string>("x.ini"));
}

}  // namespace
}  // namespace qv
