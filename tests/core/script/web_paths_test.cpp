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

// Names that hold what an address gives a meaning to, or what it may not
// carry: every such byte is encoded, the rest stays as it was.
TEST(WebPaths, EncodeUrlPathEncodesWhatWouldBreakAnAddress) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"images/home.gif", "images/home.gif"},
        {"a#b.gif", "a%23b.gif"},
        {"c d%e?.gif", "c%20d%25e%3F.gif"},
        {"Joe's (1).gif", "Joe%27s%20%281%29.gif"},
        {"caf\xC3\xA9.png", "caf%C3%A9.png"},
        {"tab\there", "tab%09here"},
        {"a%20b.gif", "a%2520b.gif"},
        {"C:/x+y~z=1&2;@!$,*.gif", "C:/x+y~z=1&2;@!$,*.gif"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeUrlPath(c.text), c.expected) << c.text;
    // A web folder typed already encoded keeps its escapes; a lone "%" does not.
    EXPECT_EQ(EncodeUrlPath("my%20pics/", true), "my%20pics/");
    EXPECT_EQ(EncodeUrlPath("100%/a%2/", true), "100%25/a%252/");
    EXPECT_EQ(FileUrl("/home/u/pics/c d%e?.gif", true), "file:///home/u/pics/c%20d%25e%3F.gif");
    EXPECT_EQ(FileUrl("C:\\a#b\\", true), "file:///C|/a%23b/");
}

// The preview's own site addresses a local file by its path: the path as a
// file address would read it, with its "." and ".." steps resolved.
TEST(WebPaths, SitePathsAndAddresses) {
    struct Case {
        std::string path, sitePath, address;
    } cases[] = {
        {"/srv/pics/a#b.gif", "/srv/pics/a#b.gif", "/srv/pics/a%23b.gif"},
        {"/srv/pics/c d%e?.gif", "/srv/pics/c d%e?.gif", "/srv/pics/c%20d%25e%3F.gif"},
        {"/srv/pics/../a.gif", "/srv/a.gif", "/srv/a.gif"},
        {"/srv/./pics//a.gif", "/srv/pics/a.gif", "/srv/pics/a.gif"},
        {"/../../etc/x.png", "/etc/x.png", "/etc/x.png"},
        {"/opt/q/res/", "/opt/q/res/", "/opt/q/res/"},
        {"C:\\Prog\\res\\", "/C:/Prog/res/", "/C:/Prog/res/"},
        {"pics/a.gif", "/pics/a.gif", "/pics/a.gif"},
        {"/b\xC3\xBCro/\xC3\xBC.png", "/b\xC3\xBCro/\xC3\xBC.png", "/b%C3%BCro/%C3%BC.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SitePath(c.path), c.sitePath) << c.path;
        EXPECT_EQ(SiteAddress(c.path), c.address) << c.path;
    }
}

TEST(WebPaths, DecodeUrlPathUndoesTheEncoding) {
    for (const char* name : {"a#b.gif", "c d%e?.gif", "Joe's (1).gif", "caf\xC3\xA9.png", "100%/a%2/"}) {
        std::string decoded;
        ASSERT_TRUE(DecodeUrlPath(EncodeUrlPath(name), decoded)) << name;
        EXPECT_EQ(decoded, name);
    }
    std::string decoded = "kept";
    EXPECT_TRUE(DecodeUrlPath("%2e%2E/%2Fx", decoded));
    EXPECT_EQ(decoded, "..//x");
    // Malformed escapes and NUL decode to nothing, and leave the output alone.
    for (const std::string& bad : std::vector<std::string>{"a%", "a%4", "a%zz.gif", "a%00.gif", std::string("a\0b", 3)}) {
        decoded = "kept";
        EXPECT_FALSE(DecodeUrlPath(bad, decoded)) << bad;
        EXPECT_EQ(decoded, "kept");
    }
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
