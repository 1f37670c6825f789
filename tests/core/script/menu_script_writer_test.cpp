#include "core/script/menu_script_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/model/records.h"
#include "core/support/file_io.h"
#include "core/support/text.h"
#include "core/script/call_parser.h"
#include "core/script/example_menu.h"

namespace qv {
namespace {

using testing::ExampleProjectText;
using testing::kExampleMenuValues;
using testing::ParseCall;
using testing::ProjectText;

ScriptWriterSettings Preview(unsigned extraFlags = 0, std::string linkPrefix = "") {
    ScriptWriterSettings s;
    s.flags = PreviewMode | extraFlags;
    s.installFolder = "C:\\Prog\\";
    s.linkPrefix = std::move(linkPrefix);
    return s;
}

// In publish mode, file fields are written as names under imagePath instead of as file addresses,
// so the example's blank picture becomes "images/blank.gif".
ScriptWriterSettings Publish(std::string imagePath) {
    ScriptWriterSettings s;
    s.flags = PublishMode;
    s.installFolder = "C:\\Prog\\";
    s.imagePath = std::move(imagePath);
    return s;
}

std::vector<std::string> ScriptOf(const std::string& projectText, const ScriptWriterSettings& settings) {
    return MenuScriptWriter::fromText(projectText, settings)->buildScript();
}

// The counter that DefaultItemRecord advances is thrown away, so the item's id comes only from the
// argument.
std::string DefaultItem(const std::string& id, const std::string& caption, const std::string& type = "0") {
    IdCounter unused = 0;
    return SetField(DefaultItemRecord(type, caption, unused), ItemField::Id, id);
}

// The argument at record position `field` of the single item of a one-item
// menu; with a site prefix, in the script for the preview's own site.
std::string ItemArgument(const std::string& item, size_t field, const ScriptWriterSettings& settings = Preview(),
                         const std::string* sitePrefix = nullptr) {
    // With only the global record and this item, lines[0] is BuildLayer, lines[1] is the item's
    // call and the last line is HideDiv().
    auto writer = MenuScriptWriter::fromText(ProjectText({DefaultGlobalRecord(), item}), settings);
    std::vector<std::string> lines = writer->buildScript(), siteLines;
    // With a site prefix, the file form from buildScripts must equal buildScript's lines; the site
    // form then replaces them for the lookup.
    if (sitePrefix) {
        std::vector<std::string> fileLines;
        writer->buildScripts(*sitePrefix, fileLines, siteLines);
        EXPECT_EQ(fileLines, lines);
        lines = siteLines;
    }
    // Field positions are 1-based, so ItemField::Content is read from args[Content - 1]. A line
    // that does not parse fails the test and yields an empty string.
    auto call = ParseCall(lines.at(1));
    EXPECT_TRUE(call.has_value()) << lines.at(1);
    return call ? call->args.at(field - 1) : std::string();
}

// The stream gets the lines joined with CRLF, the same text that JoinLinesCrLf(buildScript())
// gives in the file test, so line endings count as well.
TEST(ScriptWriter, ExampleMenuGivesItsSevenLinesByteForByte) {
    auto writer = MenuScriptWriter::fromText(ExampleProjectText(), Preview());
    std::ostringstream out;
    writer->saveToStream(out);
    EXPECT_EQ(out.str(), testing::kExampleScript);
}

TEST(ScriptWriter, PublishModeMapsEveryFileFieldIntoTheImageFolder) {
    auto preview = SplitLines(testing::kExampleScript);
    auto published = ScriptOf(ExampleProjectText(), Publish("images/"));
    ASSERT_EQ(published.size(), 7u);
    EXPECT_EQ(published[1], ReplaceAll(preview[1], "file:///C|/Prog/res/blank.gif", "images/blank.gif"));
    for (size_t i : {0, 2, 3, 4, 5, 6}) EXPECT_EQ(published[i], preview[i]) << i;
}

// Round trip: the project is written to the temp folder, loaded through the path constructor,
// saved with saveToFile and read back unchanged.
TEST(ScriptWriter, ReadsTheProjectFileAndReportsAMissingOne) {
    std::string path = ::testing::TempDir() + "qv_writer_project.qvx";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(path, ExampleProjectText(), error));
    MenuScriptWriter writer(path, Preview());
    EXPECT_TRUE(writer.loadError().empty());
    EXPECT_EQ(JoinLinesCrLf(writer.buildScript()), testing::kExampleScript);

    std::string scriptPath = ::testing::TempDir() + "qv_writer_script.js";
    ASSERT_TRUE(writer.saveToFile(scriptPath, error)) << error;
    std::string saved;
    ASSERT_TRUE(ReadWholeFile(scriptPath, saved, error));
    EXPECT_EQ(saved, testing::kExampleScript);

    // A missing project still gives a script of just "HideDiv();", and loadError names the file it
    // could not read.
    MenuScriptWriter missing(::testing::TempDir() + "qv_no_such_project.qvx", Preview());
    EXPECT_EQ(missing.buildScript(), std::vector<std::string>{"HideDiv();"});
    EXPECT_NE(missing.loadError().find("qv_no_such_project.qvx"), std::string::npos);
}

// The last 11 characters are ",'#FFFFFF')", the final argument of BuildLayer, whose first argument
// is the layout 'v'.
TEST(ScriptWriter, GlobalRecordAloneGivesTwoLines) {
    auto lines = ScriptOf(ProjectText({DefaultGlobalRecord()}), Preview());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("BuildLayer('v',", 0), 0u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 11), ",'#FFFFFF')");
    EXPECT_EQ(lines[1], "HideDiv();");
}

// In stored text "\s" is an escaped comma, so "a\sb" gives 'a,b'. An escaped backslash before s is
// not a comma and stays a backslash. Type "0" (text) entity-escapes & and < > and turns \r\n into
// <br/>. Type "3" (HTML) keeps & as it is. Both put a backslash before a quote.
TEST(ScriptWriter, FreeTextIsWrittenAsScriptOrHtmlString) {
    struct Case {
        std::string content, type, expected;
    } cases[] = {
        {"a\\sb", "0", "'a,b'"},
        {"a\\\\sb", "0", "'a\\\\sb'"},
        {"O'Brien & Co", "0", "'O\\'Brien &amp; Co'"},
        {"O'Brien & Co", "3", "'O\\'Brien & Co'"},
        {"One\\r\\nTwo", "0", "'One<br/>Two'"},
        {"<b>x</b>", "0", "'&lt;b&gt;x&lt;/b&gt;'"},
        {"0", "0", "'0'"},  // a caption "0" is the user's text, not "not set"
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemArgument(DefaultItem("kxe1", c.content, c.type), ItemField::Content), c.expected)
            << c.content << " type " << c.type;
    // The tip is entity-escaped as well, so double quotes become &quot;.
    std::string tipped = SetField(DefaultItem("kxe1", "x"), ItemField::Tip, "\"go\"");
    EXPECT_EQ(ItemArgument(tipped, ItemField::Tip), "'&quot;go&quot;'");
}

// "../" goes only before relative links. Links starting with "/" or "\\", a scheme such as
// mailto:, blanks and the empty link are written unchanged.
TEST(ScriptWriter, LinkPrefixGoesOnlyBeforeRelativeLinks) {
    struct Case {
        std::string link, expected;
    } cases[] = {
        {"index.htm", "'../index.htm'"}, {"/abs.htm", "'/abs.htm'"}, {"\\\\x", "'\\\\x'"},
        {"mailto:x", "'mailto:x'"},      {"   ", "'   '"},           {"", "''"},
    };
    for (const Case& c : cases) {
        std::string item = SetField(DefaultItem("kxe1", "x"), ItemField::Link, c.link);
        EXPECT_EQ(ItemArgument(item, ItemField::Link, Preview(0, "../")), c.expected) << c.link;
    }
}

TEST(ScriptWriter, FilePathsBecomeFileAddressesOrImageFolderReferences) {
    std::string item = SetField(DefaultItem("kxe1", "x"), ItemField::Icon, "C:\\My Site\\a(1).gif");
    EXPECT_EQ(ItemArgument(item, ItemField::Icon), "'file:///C|/My%20Site/a%281%29.gif'");
    EXPECT_EQ(ItemArgument(item, ItemField::Icon, Publish("images/")), "'images/a%281%29.gif'");
    EXPECT_EQ(ItemArgument(item, ItemField::Icon, Publish("")), "'a%281%29.gif'");

    // The apostrophe becomes %27, so it cannot end the quoted script string.
    std::string quoted = SetField(DefaultItem("kxe1", "x"), ItemField::BgImage, "C:\\pics\\Joe's logo.gif");
    EXPECT_EQ(ItemArgument(quoted, ItemField::BgImage), "'file:///C|/pics/Joe%27s%20logo.gif'");
    EXPECT_EQ(ItemArgument(quoted, ItemField::BgImage, Publish("img/")), "'img/Joe%27s%20logo.gif'");

    std::string posix = SetField(DefaultItem("kxe1", "x"), ItemField::Image, "/srv/a b.gif");
    EXPECT_EQ(ItemArgument(posix, ItemField::Image), "'file:///srv/a%20b.gif'");
    ScriptWriterSettings posixInstall = Preview();
    posixInstall.installFolder = "/opt/qv/";
    EXPECT_EQ(ItemArgument(DefaultItem("kxe1", "x"), ItemField::Arrow, posixInstall),
              "'file:///opt/qv/res/blank.gif'");

    // On the embedded preview's own site a file is addressed by its path,
    // behind the site's prefix.
    const std::string prefix = "/~3", none;
    // In the site form a drive path keeps "C:" with no "|" and sits behind the prefix. An empty
    // prefix leaves only the path.
    EXPECT_EQ(ItemArgument(item, ItemField::Icon, posixInstall, &prefix), "'/~3/C:/My%20Site/a%281%29.gif'");
    EXPECT_EQ(ItemArgument(posix, ItemField::Image, posixInstall, &prefix), "'/~3/srv/a%20b.gif'");
    EXPECT_EQ(ItemArgument(posix, ItemField::Image, posixInstall, &none), "'/srv/a%20b.gif'");
    EXPECT_EQ(ItemArgument(DefaultItem("kxe1", "x"), ItemField::Arrow, posixInstall, &prefix),
              "'/~3/opt/qv/res/blank.gif'");
    // ".." segments are resolved before writing: /srv/pics/../a b.gif is addressed as /srv/a
    // b.gif.
    EXPECT_EQ(ItemArgument(SetField(posix, ItemField::Image, "/srv/pics/../a b.gif"), ItemField::Image, posixInstall,
                           &prefix),
              "'/~3/srv/a%20b.gif'");
    // Publishing has no site form.
    EXPECT_EQ(ItemArgument(item, ItemField::Icon, Publish("images/"), &prefix), "'images/a%281%29.gif'");
}

// The designer's preview asks one writer for both forms: the site script
// differs only in the addresses, with the same references and "_".
TEST(ScriptWriter, OneWriterGivesTheSiteScriptToo) {
    // The global record gets two file fields, its background and its link cursor, holding
    // characters that need encoding.
    std::string global = SetField(DefaultGlobalRecord(), GlobalField::BgImage, "/srv/bg #1.gif");
    global = SetField(global, GlobalField::LinkCursor, "/srv/hand.cur");
    std::vector<std::string> values = {global};
    const char* pictures[] = {"/srv/a#b.gif", "/srv/c d%e?.gif", "/srv/x.gif", "/srv/a#b.gif"};
    // Stored paths go through EscapePathText. Odd items also get a background from the reversed
    // list (i=1 takes pictures[2], i=3 takes pictures[0]), so items 1 and 4 share a picture.
    for (int i = 0; i < 4; ++i) {
        std::string item = SetField(DefaultItem("kxe" + std::to_string(i + 1), "Item"), ItemField::Icon,
                                    EscapePathText(pictures[i]));
        if (i % 2) item = SetField(item, ItemField::BgImage, EscapePathText(pictures[3 - i]));
        values.push_back(item);
    }
    // A sub-menu group with its own background, one item in it, and "3" to close it.
    values.push_back(SetField(kExampleMenuValues[3], GroupField::BgImage, "/srv/menu bg.gif"));
    values.push_back(DefaultItem("kxe9", "Sub"));
    values.push_back("3");
    const std::string text = ProjectText(values);
    ScriptWriterSettings settings = Preview();
    settings.installFolder = "/opt/qv/";
    const auto writer = MenuScriptWriter::fromText(text, settings);
    std::vector<std::string> fileScript, siteScript;
    writer->buildScripts("/~7", fileScript, siteScript);
    EXPECT_EQ(fileScript, writer->buildScript());
    ASSERT_EQ(siteScript.size(), fileScript.size());
    size_t addresses = 0;
    for (size_t i = 0; i < fileScript.size(); ++i) {
        EXPECT_EQ(siteScript[i], ReplaceAll(fileScript[i], "'file://", "'/~7")) << fileScript[i];
        // Searching again from at + 1 moves past each match, so every address on a line is counted
        // once.
        for (size_t at = fileScript[i].find("'file://"); at != std::string::npos;
             at = fileScript[i].find("'file://", at + 1))
            ++addresses;
    }
    // Every file field written out: the global's two, the blank pictures and
    // those named, the sub-menu's background; the rest are "_".
    EXPECT_GE(addresses, 8u);
    // Publishing has no site form.
    const auto published = MenuScriptWriter::fromText(text, Publish("images/"));
    // The same output vectors are reused, and buildScripts refills them with the published lines.
    published->buildScripts("/~7", fileScript, siteScript);
    EXPECT_EQ(fileScript, published->buildScript());
    EXPECT_EQ(siteScript, fileScript);
}

// "#", "?", "%" and non-ASCII letters in a picture's name are encoded in
// both forms, so the browser asks for the file that is there.
TEST(ScriptWriter, SpecialCharactersInFileNamesAreEncoded) {
    // Each case gives the preview address, the site address with an empty prefix, and the
    // published name under "img dir/", whose own space is encoded too. UTF-8 bytes are encoded one
    // by one, so \xC3\xBC becomes %C3%BC.
    struct Case {
        std::string path, preview, site, published;
    } cases[] = {
        {"/pics/a#b.gif", "'file:///pics/a%23b.gif'", "'/pics/a%23b.gif'", "'img%20dir/a%23b.gif'"},
        {"/pics/c d%e?.gif", "'file:///pics/c%20d%25e%3F.gif'", "'/pics/c%20d%25e%3F.gif'",
         "'img%20dir/c%20d%25e%3F.gif'"},
        {"/b\xC3\xBCro/\xC3\xBC.png", "'file:///b%C3%BCro/%C3%BC.png'", "'/b%C3%BCro/%C3%BC.png'",
         "'img%20dir/%C3%BC.png'"},
    };
    const std::string none;
    for (const Case& c : cases) {
        std::string item = SetField(DefaultItem("kxe1", "x"), ItemField::Image, c.path);
        EXPECT_EQ(ItemArgument(item, ItemField::Image), c.preview) << c.path;
        EXPECT_EQ(ItemArgument(item, ItemField::Image, Preview(), &none), c.site) << c.path;
        EXPECT_EQ(ItemArgument(item, ItemField::Image, Publish("img dir/")), c.published) << c.path;
    }
    // An image folder typed with escapes is not encoded twice.
    std::string item = SetField(DefaultItem("kxe1", "x"), ItemField::Image, "/pics/a#b.gif");
    // The %20 already in the image folder is kept as it is and not turned into %2520.
    EXPECT_EQ(ItemArgument(item, ItemField::Image, Publish("my%20pics/")), "'my%20pics/a%23b.gif'");
}

// A cursor keyword such as WAIT stays as written, while a cursor path is mapped like any file
// field.
TEST(ScriptWriter, CursorKeywordsStayAndCursorFilesAreMapped) {
    std::string global = SetField(DefaultGlobalRecord(), GlobalField::Cursor, "WAIT");
    global = SetField(global, GlobalField::LinkCursor, "C:\\c\\hand.cur");
    auto call = ParseCall(ScriptOf(ProjectText({global}), Preview())[0]);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args[GlobalField::Cursor - 1], "'WAIT'");
    EXPECT_EQ(call->args[GlobalField::LinkCursor - 1], "'file:///C|/c/hand.cur'");
    // The global BuildLayer call has 31 arguments, and the last is the '#FFFFFF' seen in the
    // bare-global test.
    EXPECT_EQ(call->args.size(), 31u);
    EXPECT_EQ(call->args.back(), "'#FFFFFF'");
}

// lines[0] comes from the global record, lines[1] from the example item and lines[2] from the
// group, so both background fields are checked under "img/".
TEST(ScriptWriter, GroupAndGlobalBackgroundImagesAreMapped) {
    std::string global = SetField(kExampleMenuValues[0], GlobalField::BgImage, "C:\\a b.gif");
    std::string group = SetField(kExampleMenuValues[3], GroupField::BgImage, "C:\\a b.gif");
    auto lines = ScriptOf(ProjectText({global, kExampleMenuValues[2], group, kExampleMenuValues[4], "3"}),
                          Publish("img/"));
    auto build = ParseCall(lines[0]);
    auto free = ParseCall(lines[2]);
    ASSERT_TRUE(build && free);
    EXPECT_EQ(build->args[GlobalField::BgImage - 1], "'img/a%20b.gif'");
    EXPECT_EQ(free->args[GroupField::BgImage - 1], "'img/a%20b.gif'");
}

// items() holds only the three item records. The third (Tools) refers back to the second
// (Products), while the first item, the group and the global record have no reference.
TEST(ScriptWriter, FindReferenceOfTheExample) {
    auto writer = MenuScriptWriter::fromText(ExampleProjectText(), Preview());
    ASSERT_EQ(writer->items().size(), 3u);
    EXPECT_EQ(writer->findReference(writer->items()[2]), writer->items()[1]);  // Tools -> Products
    EXPECT_EQ(writer->findReference(writer->items()[0]), "");
    EXPECT_EQ(writer->findReference(writer->groups()[0]), "");
    EXPECT_EQ(writer->findReference(kExampleMenuValues[0]), "");
}

// For a separator (type "2"), -1 in positions 6 and 7 is written as '0'. A normal item keeps '-1'.
TEST(ScriptWriter, SeparatorImageSizeMinusOneBecomesZero) {
    std::string separator = SetField(SetField(DefaultItem("kxe1", "", "2"), 6, "-1"), 7, "-1");
    EXPECT_EQ(ItemArgument(separator, 6), "'0'");
    EXPECT_EQ(ItemArgument(separator, 7), "'0'");
    std::string item = SetField(DefaultItem("kxe1", "x"), 6, "-1");
    EXPECT_EQ(ItemArgument(item, 6), "'-1'");
}

// Each case lists which of positions 3, 7, 8, 9 and 28 are blanked ('') for a menu type. With
// DesignMode, type "2" blanks all five like type "0" and writes align 'left' instead of 'center'.
// The type argument itself is always written.
TEST(ScriptWriter, MenuTypeBlanksTheFieldsItDoesNotUse) {
    struct Case {
        std::string type;
        unsigned flags;
        std::vector<size_t> blank;
        std::string align;
    } cases[] = {
        {"0", 0, {3, 7, 8, 9, 28}, "'center'"},
        {"1", 0, {9, 28}, "'center'"},
        {"2", 0, {3, 28}, "'center'"},
        {"3", 0, {3, 7, 8, 9}, "'center'"},
        {"2", DesignMode, {3, 7, 8, 9, 28}, "'left'"},
        {"3", DesignMode, {3, 7, 8, 9}, "'center'"},
    };
    for (const Case& c : cases) {
        std::string global = SetField(DefaultGlobalRecord(), GlobalField::MenuType, c.type);
        global = SetField(global, GlobalField::MenuAlign, "center");
        auto call = ParseCall(ScriptOf(ProjectText({global}), Preview(c.flags))[0]);
        ASSERT_TRUE(call);
        for (size_t p : {3, 7, 8, 9, 28}) {
            bool blanked = std::find(c.blank.begin(), c.blank.end(), p) != c.blank.end();
            EXPECT_EQ(call->args[p - 1] == "''", blanked) << "type " << c.type << " field " << p;
        }
        EXPECT_EQ(call->args[GlobalField::MenuAlign - 1], c.align) << c.type;
        EXPECT_EQ(call->args[GlobalField::MenuType - 1], "'" + c.type + "'");
    }
}

// An unquoted _ means "same as the reference". kxe2 refers to kxe1, so its equal font face is _
// while its differing caption x'_ is quoted. The caption "_" of kxe3 is written as a hex escape,
// not as a plain _.
TEST(ScriptWriter, ReferenceMarkerOnlyStandsForFieldsEqualToTheReference) {
    // A caption ending in '_ and a caption "_" itself must reach the page as typed.
    auto lines = ScriptOf(ProjectText({DefaultGlobalRecord(), DefaultItem("kxe1", "Home"),
                                       DefaultItem("kxe2", "x'_"), DefaultItem("kxe3", "_"),
                                       DefaultItem("kxe4", "_")}),
                          Preview());
    ASSERT_EQ(lines.size(), 6u);
    auto second = ParseCall(lines[2]);
    auto third = ParseCall(lines[3]);
    auto fourth = ParseCall(lines[4]);
    ASSERT_TRUE(second && third && fourth) << lines[2] << "\n" << lines[3];
    EXPECT_EQ(second->args[ItemField::Content - 1], "'x\\'_'");
    EXPECT_EQ(second->args[ItemField::Reserved2 - 1], "'kxe1'");
    EXPECT_EQ(second->args[ItemField::FontFace - 1], "_");
    EXPECT_EQ(third->args[ItemField::Content - 1], "'\\x5f'");
    // kxe4 equals kxe3 in its caption: that one is the marker.
    EXPECT_EQ(fourth->args[ItemField::Reserved2 - 1], "'kxe3'");
    EXPECT_EQ(fourth->args[ItemField::Content - 1], "_");
}

// Both item types store the same caption, but the HTML item's argument is unescaped. It differs
// from the text item's, so it is written out even though it refers to kxe1. The second HTML item
// equals its reference kxe2, so it gets _.
TEST(ScriptWriter, CaptionOfAnHtmlItemIsNeverTakenFromATextItem) {
    // Equal stored captions give different arguments for the two sorts of item.
    auto lines = ScriptOf(ProjectText({DefaultGlobalRecord(), DefaultItem("kxe1", "<b>A</b>"),
                                       DefaultItem("kxe2", "<b>A</b>", "3"), DefaultItem("kxe3", "<b>A</b>", "3")}),
                          Preview());
    auto text = ParseCall(lines[1]);
    auto html = ParseCall(lines[2]);
    auto html2 = ParseCall(lines[3]);
    ASSERT_TRUE(text && html && html2);
    EXPECT_EQ(text->args[ItemField::Content - 1], "'&lt;b&gt;A&lt;/b&gt;'");
    EXPECT_EQ(html->args[ItemField::Reserved2 - 1], "'kxe1'");
    EXPECT_EQ(html->args[ItemField::Content - 1], "'<b>A</b>'");
    EXPECT_EQ(html2->args[ItemField::Reserved2 - 1], "'kxe2'");
    EXPECT_EQ(html2->args[ItemField::Content - 1], "_");
}

// In HTML captions and links, "</" becomes "<\/" whatever the letter case, and "<!" becomes "<\!".
// Text items are already entity-escaped, so "</script>" cannot appear there.
TEST(ScriptWriter, ScriptStringsCannotEndTheInlineScriptBlock) {
    struct Case {
        std::string content, type, expected;
    } cases[] = {
        {"</script><b>", "3", "'<\\/script><b>'"},
        {"</SCRIPT >", "3", "'<\\/SCRIPT >'"},
        {"<!-- x", "3", "'<\\!-- x'"},
        {"</script>", "0", "'&lt;/script&gt;'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemArgument(DefaultItem("kxe1", c.content, c.type), ItemField::Content), c.expected)
            << c.content;
    std::string item = SetField(DefaultItem("kxe1", "x"), ItemField::Link, "a</Script>b");
    EXPECT_EQ(ItemArgument(item, ItemField::Link), "'a<\\/Script>b'");
}

// The short group and item, "x,y,z,", the empty record and "9,1,2," give no lines, and neither "3"
// gives one either. Only A, B and C are written between BuildLayer and HideDiv.
TEST(ScriptWriter, MalformedRecordsAreSkippedWithTheirSubMenuEnd) {
    std::string shortGroup = "1,kxe9,,5,v,";
    std::string shortItem = "2,kxe8,,Short,";
    auto lines = ScriptOf(ProjectText({DefaultGlobalRecord(), DefaultItem("kxe1", "A"), shortGroup,
                                       DefaultItem("kxe2", "B"), "3", shortItem, "x,y,z,", "", "9,1,2,", "3",
                                       DefaultItem("kxe3", "C")}),
                          Preview());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].rfind("BuildLayer(", 0), 0u);
    EXPECT_EQ(lines[1].rfind("SwapDiv('kxe1'", 0), 0u);
    EXPECT_EQ(lines[2].rfind("SwapDiv('kxe2'", 0), 0u);
    EXPECT_EQ(lines[3].rfind("SwapDiv('kxe3'", 0), 0u);
    EXPECT_EQ(lines[4], "HideDiv();");
}

// diffRecord(b, a) writes "_" for each field of b equal to a's and sets sameAsReference for it.
// Position 2 holds a's id, which becomes b's reference. The type at 50 is written out even when
// equal, as "0" here.
TEST(ScriptWriter, DiffRecordMarksEqualFieldsButAlwaysWritesTheItemType) {
    std::string a = DefaultItem("kxe1", "A");
    std::string b = DefaultItem("kxe2", "B");
    CallRecord diff = MenuScriptWriter::diffRecord(b, a);
    ASSERT_EQ(diff.fields.size(), kItemFieldCount);
    EXPECT_EQ(diff.fields[1], "kxe2");
    EXPECT_EQ(diff.fields[2], "kxe1");
    EXPECT_EQ(diff.fields[3], "B");
    EXPECT_EQ(diff.fields[50], "0");
    EXPECT_FALSE(diff.sameAsReference[50]);
    EXPECT_TRUE(diff.sameAsReference[14]);
    EXPECT_EQ(diff.fields[14], "_");
    // Fields beyond the shorter record are dropped.
    EXPECT_EQ(MenuScriptWriter::diffRecord("2,a,,x,y,", "2,b,,x,").fields.size(), 4u);
}

}  // namespace
}  // namespace qv
