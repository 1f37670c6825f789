/*
 * Tests ParseFirstArgument, which turns the program's first argument into a StartupRequest: a
 * project path, or one of three switch flags. The callback given as the second argument decides
 * whether a path exists.
 */
#include "core/document/command_line.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CommandLineTest, FirstArgument) {
    // Two paths exist; "/TemplatesMode" does too, which shows that a switch wins over a file of
    // the same name.
    auto exists = [](const std::string& p) { return p == "/m/top.qvx" || p == "/TemplatesMode"; };
    struct Case {
        const char* arg;
        const char* project;
        bool templates, langExport, debug;
    } cases[] = {
        {"", "", false, false, false},
        {"/m/top.qvx", "/m/top.qvx", false, false, false},
        {"/m/missing.qvx", "", false, false, false},
        {"/TemplatesMode", "", true, false, false},  // a switch, even if a file has that name
        {"/templatesmode", "", false, false, false},
        {"/LangExport", "", false, true, false},
        {"/langexport", "", false, false, false},
        {"/debug", "", false, false, true},
        {"/DEBUG", "", false, false, true},
        {"/Debug", "", false, false, true},
    };
    for (const Case& c : cases) {
        StartupRequest r = ParseFirstArgument(c.arg, exists);
        EXPECT_EQ(r.projectPath, c.project) << c.arg;
        EXPECT_EQ(r.templatesMode, c.templates) << c.arg;
        EXPECT_EQ(r.langExport, c.langExport) << c.arg;
        EXPECT_EQ(r.debug, c.debug) << c.arg;
    }
}

}  // namespace
}  // namespace qv
