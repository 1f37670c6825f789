/*
 * DialogStartFolder picks the folder of the last chosen file first, then the folder of the open
 * document, then the fallback folder. Each candidate must pass the folder check given as the last
 * argument, and a name without a slash has no folder part and is skipped.
 */
#include "core/settings/dialog_folder.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DialogFolderTest, LastChosenThenDocumentThenFallback) {
    auto all = [](const std::string&) { return true; };
    EXPECT_EQ(DialogStartFolder("/site/pages/a.htm", "/menus/m.qvx", "/home/u/", all), "/site/pages/");
    EXPECT_EQ(DialogStartFolder("", "/menus/m.qvx", "/home/u/", all), "/menus/");
    EXPECT_EQ(DialogStartFolder("", "", "/home/u/", all), "/home/u/");
    EXPECT_EQ(DialogStartFolder("", "untitled", "/home/u/", all), "/home/u/");  // no folder part
    auto onlyMenus = [](const std::string& f) { return f == "/menus/"; };
    // "/gone/" fails the check, so the choice falls through to the document's folder.
    EXPECT_EQ(DialogStartFolder("/gone/a.htm", "/menus/m.qvx", "/home/u/", onlyMenus), "/menus/");
}

}  // namespace
}  // namespace qv
