#include "core/support/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

TEST(Log, LineFormatIsLocalTimeWithMilliseconds) {
    std::tm t{};
    t.tm_year = 2001 - 1900;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 4;
    t.tm_min = 5;
    t.tm_sec = 6;
    t.tm_isdst = -1;
    auto when = std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(7);
    EXPECT_EQ(FormatLogLine(when, "tree restored"), "2001-02-03 04:05:06 007 tree restored\r\n");
}

TEST(Log, SwitchInAnyLetterCaseOnly) {
    for (const char* on : {"/debug", "/DEBUG", "/Debug"}) EXPECT_TRUE(LogSwitchOn(on)) << on;
    for (const char* off : {"", "debug", "/debug ", "/TemplatesMode"}) EXPECT_FALSE(LogSwitchOn(off)) << off;
}

TEST(Log, AppendsAcrossRunsAndWritesNothingWithoutSwitch) {
    TempFolder dir;
    const std::string file = dir.file("log.log");
    WriteLog("menu.qvx", "ignored", file);
    EXPECT_FALSE(std::filesystem::exists(file));
    WriteLog("/DEBUG", "first", file);
    MakeLogSink("/debug", file)("second");
    const std::string text = dir.read("log.log");
    ASSERT_EQ(text.size(), 2 * 24 + 5 + 6 + 4);
    EXPECT_EQ(text.substr(24, 7), "first\r\n");
    EXPECT_EQ(text.substr(31 + 24), "second\r\n");
}

TEST(Log, DefaultFileLiesInCurrentFolderAndFailureIsSilent) {
    TempFolder dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    WriteLog("/debug", "here");
    std::filesystem::current_path(previous);
    EXPECT_NE(dir.read("log.log").find(" here\r\n"), std::string::npos);
    WriteLog("/debug", "lost", dir.file("no/such/folder/log.log"));  // must not throw
    EXPECT_FALSE(std::filesystem::exists(dir.file("no")));
}

}  // namespace
}  // namespace qv
