/*
 * Tests the functions that write the script tags and code blocks of a published page. ScriptTag
 * and DeferredScriptTag load menu.js from a folder, and IncludeTag loads an include file under a
 * folder. HeadCode puts the inline run-time hook before the deferred tag. BodyCode, CopyCodeBody
 * and IncludeFileText wrap the menu's script lines for a page body, for copied code and for an
 * include file. LoadsRunTime is checked to tell whether a page's head already loads the run-time
 * from a given folder.
 */
#include "core/publish/script_tags.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The opening shared by every tag. Expected strings are built from it, so each case spells out
// only the src value and what follows it.
const std::string kTagStart = "<script type=\"text/javascript\" language=\"JavaScript1.2\" src=\"";
// The deferred tag's ending. Its onerror handler removes the "qvjs" class from the root element
// when the run-time script fails to load.
const std::string kDeferred = "\" defer onerror=\"document.documentElement.classList.remove('qvjs')\"></script>";

TEST(ScriptTags, QuotesAndBracketsInPathsCannotLeaveTheAttribute) {
    // A quote, ">" and "<" in the folder are percent-encoded as %22, %3E and %3C, so the src value
    // stays within its quotes. Spaces and "=" are left as they are.
    EXPECT_EQ(ScriptTag("js\"><img src=x onerror=alert(1)>"),
              kTagStart + "js%22%3E%3Cimg src=x onerror=alert(1)%3E/menu.js\"></script>");
    EXPECT_EQ(DeferredScriptTag("js\"><img src=x onerror=alert(1)>"),
              kTagStart + "js%22%3E%3Cimg src=x onerror=alert(1)%3E/menu.js" + kDeferred);
    // IncludeTag keeps only the file name after the last backslash and puts it under the given
    // folder. The folder and the name are encoded alike.
    EXPECT_EQ(IncludeTag("D:\\site\\a\"b.js", true, "<js>"), kTagStart + "%3Cjs%3E/a%22b.js\" defer></script>");
}

TEST(ScriptTags, HeadAndIncludeTags) {
    EXPECT_EQ(ScriptTag("js"), kTagStart + "js/menu.js\"></script>");
    // An empty folder gives a bare "menu.js" with no leading slash.
    EXPECT_EQ(ScriptTag(""), kTagStart + "menu.js\"></script>");
    // ScriptTag turns backslashes in the folder into slashes. IncludeTag, checked further down,
    // keeps them as written.
    EXPECT_EQ(ScriptTag("js\\lib"), kTagStart + "js/lib/menu.js\"></script>");
    EXPECT_EQ(DeferredScriptTag("js\\lib"), kTagStart + "js/lib/menu.js" + kDeferred);
    // include files load with defer too: their calls wait for the run-time as the inline script's do
    EXPECT_EQ(IncludeTag("D:\\site\\js\\mymenu.js", true, "js"), kTagStart + "js/mymenu.js\" defer></script>");
    EXPECT_EQ(IncludeTag("D:\\site\\js\\mymenu.js", true, "js\\lib"), kTagStart + "js\\lib/mymenu.js\" defer></script>");
    // With the flag false the folder is left out even though one is given. The result is the same
    // as an empty folder with the flag true.
    EXPECT_EQ(IncludeTag("/srv/site/m.js", false, "js"), kTagStart + "m.js\" defer></script>");
    EXPECT_EQ(IncludeTag("/srv/site/m.js", true, ""), kTagStart + "m.js\" defer></script>");
}

TEST(ScriptTags, PublishedPagesLoadTheRunTimeWithDeferAfterTheHook) {
    // HeadCode joins the hook and the deferred tag with the line break it is given, so pages keep
    // their own line endings.
    EXPECT_EQ(HeadCode("js", "\n"), std::string(kRunTimeHook) + "\n" + DeferredScriptTag("js"));
    // The hook is one inline script that queues every call of a data script.
    const std::string hook = kRunTimeHook;
    EXPECT_EQ(hook.rfind("<script>", 0), 0u);
    // find returns the first "</script>". Matching the last 9 characters shows that the hook ends
    // with it and holds no earlier closing tag.
    EXPECT_EQ(hook.find("</script>"), hook.size() - 9);
    for (const char* call : {"\"BuildLayer\"", "\"SwapDiv\"", "\"FreeLayer\"", "\"InitDiv\"", "\"HideDiv\""})
        EXPECT_NE(hook.find(call), std::string::npos) << call;
    // Either tag of the same folder counts as loading the run-time; another folder's does not.
    const struct {
        std::string page;
        bool loads;
    } cases[] = {
        {"<head>" + ScriptTag("js") + "</head>", true},
        {"<head>" + HeadCode("js", "\r\n") + "</head>", true},
        {"<head>" + DeferredScriptTag("js") + "</head>", true},
        {"<head>" + HeadCode("lib", "\r\n") + "</head>", false},
        {"<head><script src=\"js/menu.js\"></script></head>", false},
    };
    // The five cases cover both tags of "js", which count, and the HeadCode of "lib", which does
    // not. A hand-written tag with the same src does not count either, so detection matches the
    // exact tag text these functions write.
    for (const auto& c : cases) EXPECT_EQ(LoadsRunTime(c.page, "js"), c.loads) << c.page;
}

// BodyCode ends every line and the closing tag with CRLF. CopyCodeBody puts a CRLF after the
// opening tag and none after the closing one. IncludeFileText gives the lines alone, and markup
// passed as the second argument goes before the opening tag.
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
