/*
 * Checks ProjectSaveName on chosen paths: ".qvx" is appended unless the file name already ends in
 * exactly lowercase ".qvx", trailing dots are dropped first, and dots in folder names are ignored.
 */
#include "core/project/project_name.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ProjectNameTest, SaveNames) {
    struct Case {
        const char* chosen;
        const char* expected;
    } cases[] = {
        {"/m/top", "/m/top.qvx"},
        {"/m/top.", "/m/top.qvx"},
        {"/m/top..", "/m/top.qvx"},
        {"/m/top.qvx", "/m/top.qvx"},
        {"/m/top.QVX", "/m/top.QVX.qvx"},
        {"/m/top.txt", "/m/top.txt.qvx"},
        {"/m/a.b/top", "/m/a.b/top.qvx"},
        {"/m/a.qvx/top", "/m/a.qvx/top.qvx"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProjectSaveName(c.chosen), c.expected) << c.chosen;
}

}  // namespace
}  // namespace qv
