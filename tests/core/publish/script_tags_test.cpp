#include "core/publish/script_tags.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const std::string kTagStart = "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"";

TEST(ScriptTags, QuotesAndBracketsInPathsCannotLeaveTheAttribute) {
    EXPECT_EQ(ScriptTag("js\"><img src=x onerror=alert(1)>"),
              kTagStart + "js%22%3E%3Cimg src=x onerror=alert(1)%3E/menu.js\"></script>");
    EXPECT_EQ(IncludeTag("D:\\site\\a\"b.js", true, "<js>"), kTagStart + "%3Cjs%3E/a%22b.js\"></script>");
}

TEST(ScriptTags, HeadAndIncludeTags) {
    EXPECT_EQ(ScriptTag("js"), kTagStart + "js/menu.js\"></script>");
    EXPECT_EQ(ScriptTag(""), kTagStart + "menu.js\"></script>");
    EXPECT_EQ(ScriptTag("js\\lib"), kTagStart + "js/lib/menu.js\"></script>");
    EXPECT_EQ(IncludeTag("D:\\site\\js\\mymenu.js", true, "js"), kTagStart + "js/mymenu.js\"></script>");
    EXPECT_EQ(IncludeTag("D:\\site\\js\\mymenu.js", true, "js\\lib"), kTagStart + "js\\lib/mymenu.js\"></script>");
    EXPECT_EQ(IncludeTag("/srv/site/m.js", false, "js"), kTagStart + "m.js\"></script>");
    EXPECT_EQ(IncludeTag("/srv/site/m.js", true, ""), kTagStart + "m.js\"></script>");
}

TEST(ScriptTags, BodyCopyAndIncludeTexts) {
    std::vector<std::string> script = {"BuildLayer('v')", "HideDiv();"};
    const std::string open = "<script type=\"text/javascript\" language=\"JavaScript1.2\">";
    EXPECT_EQ(BodyCode(script), open + "BuildLayer('v')\r\nHideDiv();\r\n</script>\r\n");
    EXPECT_EQ(CopyCodeBody(script), open + "\r\nBuildLayer('v')\r\nHideDiv();\r\n</script>");
    EXPECT_EQ(IncludeFileText(script), "BuildLayer('v')\r\nHideDiv();\r\n");
    // the menu's markup comes first, so its links stand in the page before the script
    EXPECT_EQ(BodyCode(script, "<nav>x</nav>\r\n"), "<nav>x</nav>\r\n" + open + "BuildLayer('v')\r\nHideDiv();\r\n</script>\r\n");
    EXPECT_EQ(CopyCodeBody(script, "<nav>x</nav>\r\n"), "<nav>x</nav>\r\n" + open + "\r\nBuildLayer('v')\r\nHideDiv();\r\n</script>");
}

}  // namespace
}  // namespace qv
