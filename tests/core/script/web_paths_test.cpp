#include "core/script/web_paths.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(WebPaths, WebFolder) {
    EXPECT_EQ(WebFolder(""), "");
    EXPECT_EQ(WebFolder("img"), "img/");
    EXPECT_EQ(WebFolder("a\\b\\"), "a/b/");
    EXPECT_EQ(WebFolder("img\\icons"), "img/icons/");
    EXPECT_EQ(WebFolder("images/"), "images/");
}

TEST(WebPaths, FileUrl) {
    EXPECT_EQ(FileUrl("C:\\Prog\\res\\", true), "file:///C|/Prog/res/");
    EXPECT_EQ(FileUrl("C:\\Prog\\res\\", false), "file:///C:/Prog/res/");
    EXPECT_EQ(FileUrl("D:\\a:b\\c.htm", true), "file:///D|/a:b/c.htm");
    EXPECT_EQ(FileUrl("/opt/qv/res/", true), "file:///opt/qv/res/");
}

TEST(WebPaths, SuggestFolder) {
    struct Case {
        std::string root, web, expected;
    } cases[] = {
        {"/site/", "images", "/site/images"},
        {"/site/", "..", "/"},
        {"/site/", "images/", "/site/"},
        {"/site/", "img\\", "/site/"},
        {"/site/", "http://example.com/img", "/site/"},
        {"/site/", "   ", "/site/"},
        {"/site/", " images ", "/site/images"},
        {"D:\\site\\", "images", "D:/site/images"},
        {"", "images", ""},
        {"/site/", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SuggestFolder(c.root, c.web), c.expected) << c.root << " + " << c.web;
}

}  // namespace
}  // namespace qv
