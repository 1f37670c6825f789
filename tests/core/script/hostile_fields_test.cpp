// Field texts that no editor control would produce, in every argument of the
// menu data script: whatever a project holds, each argument is one script
// string whose value is the field's text, and nothing in it can end the
// string or the inline script block around it.
#include <gtest/gtest.h>

#include <random>

#include "core/model/records.h"
#include "core/script/call_parser.h"
#include "core/script/example_menu.h"
#include "core/script/field_split.h"
#include "core/script/file_fields.h"
#include "core/script/script_strings.h"
#include "core/script/menu_script_writer.h"
#include "core/support/text.h"

namespace qv {
namespace {

using testing::ParseCall;
using testing::ProjectText;

// Publish mode writes file fields under imagePath with only the file name kept, while preview mode
// writes them as file URLs, as the Icon check below shows.
ScriptWriterSettings Settings(unsigned flags) {
    ScriptWriterSettings s;
    s.flags = flags;
    s.installFolder = "C:\\Prog\\";
    s.imagePath = "images/";
    return s;
}

// The id counter DefaultItemRecord takes is not needed here, because the Id field is overwritten
// with the given id.
std::string DefaultItem(const std::string& id, const std::string& caption, const std::string& type = "0") {
    IdCounter unused = 0;
    return SetField(DefaultItemRecord(type, caption, unused), ItemField::Id, id);
}

// Runs the whole path from project text through the writer to the script, one call per line.
std::vector<std::string> ScriptOf(const std::vector<std::string>& values, unsigned flags = PreviewMode) {
    return MenuScriptWriter::fromText(ProjectText(values), Settings(flags))->buildScript();
}

// The value of a single-quoted script string as a browser reads it (the
// escapes the writer uses, plus the single-character escapes any browser knows).
std::string StringValue(const std::string& literal) {
    // A bare "_" argument is not a string and is returned as is.
    if (literal == "_") return "_";
    std::string out;
    // Reads between the opening and closing quotes, turning each escape into what it stands for.
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') {
            out += literal[i];
            continue;
        }
        const char c = literal[++i];
        switch (c) {
            case 'r': out += '\r'; break;
            case 'n': out += '\n'; break;
            // "\x" takes the next two hex digits as one byte.
            case 'x': out += char(std::stoi(literal.substr(i + 1, 2), nullptr, 16)); i += 2; break;
            case 'u': {
                const int code = std::stoi(literal.substr(i + 1, 4), nullptr, 16);
                out += char(0xE0 | (code >> 12));
                out += char(0x80 | ((code >> 6) & 0x3F));
                out += char(0x80 | (code & 0x3F));
                i += 4;
                break;
            }
            default: out += c;  // \\ \' \/ \! and any other: the character itself
        }
    }
    return out;
}

// ScriptText decodes only the stored comma pair "\s". It passes the stored pairs "\\", "\r" and
// "\n" through, doubles every other backslash and escapes each quote. Traced: stored "x\'y"
// becomes "x", a doubled backslash, an escaped quote, then "y". "\S" is not a stored pair, so its
// backslash is doubled.
TEST(HostileFields, StoredEscapesAreDecodedOnceAndEveryOtherBackslashStays) {
    struct Case {
        std::string field, expected;
    } cases[] = {
        {"a\\sb", "a,b"},
        {"a\\\\sb", "a\\\\sb"},           // an escaped backslash, then "sb"
        {"O'Brien & Co", "O\\'Brien & Co"},
        {"x\\'y", "x\\\\\\'y"},           // a stored "\'" is a backslash and a quote
        {"trailing\\", "trailing\\\\"},   // a lone backslash at the end
        {"\\q", "\\\\q"},
        {"a\\r\\nb", "a\\r\\nb"},
        {"a\\S", "a\\\\S"},
        {"\xE2\x80\xA8|\xE2\x80\xA9", "\\u2028|\\u2029"},
        {"</ScRiPt><!--", "<\\/ScRiPt><\\!--"},
        {"\xE2\x80x", "\xE2\x80x"},  // not a line separator: kept
    };
    // "</script" is guarded in any case and "<!--" has its "!" escaped. Two bytes that only start
    // a line separator are left as they are.
    for (const Case& c : cases) EXPECT_EQ(ScriptText(c.field), c.expected) << c.field;
}

// Fields that no rule converted were copied as they stood: one quote stopped the menu.
TEST(HostileFields, EveryArgumentIsAScriptStringOfTheFieldText) {
    // Quotes, backslashes before quotes, trailing backslashes and a closing script tag are put
    // into item, group and global fields. Each argument is then read back and compared with the
    // field text.
    std::string item = DefaultItem("kxe1'x", "O'Brien & Co");
    item = SetField(item, ItemField::Target, "Bob's frame");
    item = SetField(item, ItemField::FontColor, "#FF0000');alert(1);('");
    item = SetField(item, ItemField::BorderLeft, "1px Solid '#000000");
    item = SetField(item, ItemField::FontSize, "8pt\\");
    item = SetField(item, ItemField::Height, "12</script><script>alert(2)</script>");
    item = SetField(item, ItemField::FontFace, "Arial\\'");
    std::string group = SetField(testing::kExampleMenuValues[3], GroupField::BgColor, "#FFF'");
    group = SetField(group, GroupField::Effect, "Filter:x\\'");
    std::string global = SetField(DefaultGlobalRecord(), GlobalField::ShowDelay, "250'");
    global = SetField(global, GlobalField::Effect, "e\\");
    const auto lines = ScriptOf({global, item, group, DefaultItem("kxe5", "b"), "3"});
    ASSERT_EQ(lines.size(), 6u);
    // Every call must parse into quoted or "_" arguments, which fails if a quote in a field ended
    // its string early.
    for (const std::string& line : lines) {
        if (line == "InitDiv();" || line == "HideDiv();") continue;
        EXPECT_TRUE(ParseCall(line)) << line;
        EXPECT_EQ(ToLowerAscii(line).find("</script"), std::string::npos) << line;
    }
    auto call = ParseCall(lines[1]);
    ASSERT_TRUE(call);
    // Field 0 is the record kind and is not written, so field p is argument p - 1.
    auto arg = [&](size_t field) { return StringValue(call->args.at(field - 1)); };
    EXPECT_EQ(arg(ItemField::Id), "kxe1'x");
    EXPECT_EQ(arg(ItemField::Target), "Bob's frame");
    EXPECT_EQ(arg(ItemField::FontColor), "#FF0000');alert(1);('");
    EXPECT_EQ(arg(ItemField::BorderLeft), "1px Solid '#000000");
    EXPECT_EQ(arg(ItemField::FontSize), "8pt\\");
    EXPECT_EQ(arg(ItemField::Height), "12</script><script>alert(2)</script>");
    EXPECT_EQ(arg(ItemField::FontFace), "Arial\\'");
    // For an item of type "0" the caption is also escaped for HTML, so "&" reads back as "&amp;".
    EXPECT_EQ(arg(ItemField::Content), "O'Brien &amp; Co");
    auto groupCall = ParseCall(lines[2]);
    ASSERT_TRUE(groupCall);
    EXPECT_EQ(StringValue(groupCall->args.at(GroupField::BgColor - 1)), "#FFF'");
    EXPECT_EQ(StringValue(groupCall->args.at(GroupField::Effect - 1)), "Filter:x\\'");
    auto globalCall = ParseCall(lines[0]);
    ASSERT_TRUE(globalCall);
    EXPECT_EQ(StringValue(globalCall->args.at(GlobalField::ShowDelay - 1)), "250'");
    EXPECT_EQ(StringValue(globalCall->args.at(GlobalField::Effect - 1)), "e\\");
    // The second item names the first as its reference by the same string.
    auto second = ParseCall(lines[3]);
    ASSERT_TRUE(second);
    // Argument 1 of the next item is the previous item's id, and it must read back as exactly the
    // same text.
    EXPECT_EQ(StringValue(second->args.at(1)), "kxe1'x");
}

// File fields are converted as paths before they are quoted. In both modes the converted path must
// still have "<!--" and "</script" broken.
TEST(HostileFields, FilePathsCannotOpenACommentOrEndTheScriptBlock) {
    for (unsigned flags : {unsigned(PreviewMode), unsigned(PublishMode)}) {
        std::string item = SetField(DefaultItem("kxe1", "a"), ItemField::Icon, "C:\\pics\\<!--<script>.gif");
        item = SetField(item, ItemField::Image, "/srv/x</SCRIPT>.gif");
        std::string global = SetField(DefaultGlobalRecord(), GlobalField::BgImage, "C:\\<!--<script>.png");
        global = SetField(global, GlobalField::Cursor, "C:\\c\\</script>.cur");
        for (const std::string& line : ScriptOf({global, item}, flags)) {
            EXPECT_EQ(line.find("<!--"), std::string::npos) << line;
            EXPECT_EQ(ToLowerAscii(line).find("</script"), std::string::npos) << line;
            EXPECT_TRUE(line == "HideDiv();" || ParseCall(line)) << line;
        }
        auto call = ParseCall(ScriptOf({global, item}, flags).at(1));
        ASSERT_TRUE(call);
        // Reading the string back undoes the guard, so the value keeps "<!--<script>" whole.
        // Publish mode gives the name under imagePath, and preview mode gives a file URL with the
        // drive written "C|".
        EXPECT_EQ(StringValue(call->args.at(ItemField::Icon - 1)),
                  flags == PublishMode ? "images/<!--<script>.gif" : "file:///C|/pics/<!--<script>.gif");
    }
}

TEST(HostileFields, RecordsKeepOnlyTheFieldsTheirKindDefines) {
    // LeadingFields keeps the first n fields with their trailing separators, or all of them when
    // there are fewer. A CRLF ends a field as a comma does and is kept.
    EXPECT_EQ(LeadingFields("a,b,c,", 2), "a,b,");
    EXPECT_EQ(LeadingFields("a,b", 5), "a,b");
    EXPECT_EQ(LeadingFields("a\r\nb,c", 1), "a\r\n");
    EXPECT_EQ(LeadingFields("a,b", 0), "");
    // A record of a million extra commas gives calls of the usual length.
    const std::string item = DefaultItem("kxe1", "a") + std::string(1000000, ',');
    const std::string global = DefaultGlobalRecord() + std::string(1000000, ',');
    // The third item carries extra fields "x" and "y", which are dropped the same way.
    const auto lines = ScriptOf({global, item, DefaultItem("kxe2", "b") + "x,y,"});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(ParseCall(lines[0])->args.size(), kGlobalFieldCount);  // with the closing "#FFFFFF"
    // An item call has one argument per field after the kind.
    EXPECT_EQ(ParseCall(lines[1])->args.size(), kItemFieldCount - 1);
    EXPECT_EQ(ParseCall(lines[2])->args.size(), kItemFieldCount - 1);
    EXPECT_LT(lines[1].size(), 2000u);
}

// The straightforward form of the argument rule: decode the stored pairs
// through a table, then replace character by character.
std::string StraightforwardScriptText(const std::string& field) {
    // First decodes the four stored pairs "\\", "\s", "\r" and "\n" into a backslash, a comma, CR
    // and LF. Any other backslash stays as plain text.
    std::string plain;
    for (size_t i = 0; i < field.size(); ++i) {
        const std::string two = field.substr(i, 2);
        if (two == "\\\\") plain += '\\';
        else if (two == "\\s") plain += ',';
        else if (two == "\\r") plain += '\r';
        else if (two == "\\n") plain += '\n';
        else { plain += field[i]; continue; }
        ++i;
    }
    // Backslashes are escaped first, so the backslashes added for quotes and line ends are not
    // doubled again.
    std::string out = ReplaceAll(plain, "\\", "\\\\");
    out = ReplaceAll(out, "'", "\\'");
    out = ReplaceAll(out, "\r", "\\r");
    out = ReplaceAll(out, "\n", "\\n");
    out = ReplaceAll(out, "\xE2\x80\xA8", "\\u2028");
    out = ReplaceAll(out, "\xE2\x80\xA9", "\\u2029");
    std::string guarded;
    // Last, "</script" in any case and "<!--" get a backslash after their "<". The escaped pair is
    // written and its second character skipped.
    for (size_t i = 0; i < out.size(); ++i) {
        const std::string lower = ToLowerAscii(out.substr(i, 8));
        if (lower == "</script") { guarded += "<\\/"; ++i; }
        else if (out.compare(i, 4, "<!--") == 0) { guarded += "<\\!"; ++i; }
        else guarded += out[i];
    }
    return guarded;
}

// What the writer wrote before every argument went through the rule, for the
// fields that had a conversion: pairs copied, "\s" decoded, quotes escaped.
std::string PreviousScriptText(const std::string& field) {
    // Copies every backslash pair as it stands except "\s", which becomes a comma. A trailing
    // backslash is copied alone.
    std::string decoded;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            decoded += field[i + 1] == 's' ? std::string(",") : field.substr(i, 2);
            ++i;
        } else {
            decoded += field[i];
        }
    }
    // Only quotes are escaped, then the same two script guards are applied.
    decoded = ReplaceAll(decoded, "'", "\\'");
    std::string guarded;
    for (size_t i = 0; i < decoded.size(); ++i) {
        if (ToLowerAscii(decoded.substr(i, 8)) == "</script") { guarded += "<\\/"; ++i; }
        else if (decoded.compare(i, 4, "<!--") == 0) { guarded += "<\\!"; ++i; }
        else guarded += decoded[i];
    }
    return guarded;
}

TEST(HostileFields, RandomMenusFollowTheStraightforwardRule) {
    // The fixed seed makes the 200 menus the same on every run.
    std::mt19937 rng(20261213);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // The pieces mix stored pairs, lone backslashes, quotes, comment and script openers, line
    // separators, and the first two bytes of a line separator alone.
    static const char* const pieces[] = {"a", "'", "\\", "\\s", "\\\\", "\\r", "\\n", "\\'", "\\q", "<!--", "</sCript",
                                         "<", "_", "\xE2\x80\xA8", "\xE2\x80\xA9", "&", "\"", " ", "0", "\xE2\x80"};
    auto hostile = [&]() {
        std::string t;
        for (int n = pick(5); n > 0; --n) t += pieces[pick(20)];
        return t;
    };
    for (int menu = 0; menu < 200; ++menu) {
        std::vector<std::string> values = {DefaultGlobalRecord()};
        for (int n = 1 + pick(6); n > 0; --n) {
            // Items are of type "0" or "3". The type field is never overwritten, so each record's
            // kind stays known when its arguments are checked.
            Fields f = SplitRecord(DefaultItem("kxe" + std::to_string(n), "c", pick(2) ? "0" : "3"));
            for (int k = pick(8); k > 0; --k) {
                const size_t p = 1 + size_t(pick(int(kItemFieldCount) - 1));
                if (p != ItemField::ItemType) f[p] = hostile();
            }
            values.push_back(JoinRecord(f));
        }
        const auto writer = MenuScriptWriter::fromText(ProjectText(values), Settings(PreviewMode));
        const auto lines = writer->buildScript();
        for (size_t l = 1; l + 1 < lines.size(); ++l) {
            auto call = ParseCall(lines[l]);
            ASSERT_TRUE(call) << lines[l];
            const Fields record = SplitRecord(writer->items().at(l - 1));
            const bool html = record[ItemField::ItemType] == "3";
            for (size_t p = 1; p < record.size(); ++p) {
                const std::string& written = call->args.at(p - 1);
                // Bare "_" arguments and these fields are not compared with the rule. Non-HTML
                // Content is among them because it is also escaped for HTML, as the "&amp;" check
                // above shows.
                if (written == "_" || p == ItemField::Reserved2 || IsFileField(2, p) || p == ItemField::Tip ||
                    p == ItemField::Status || (p == ItemField::Content && !html))
                    continue;
                const std::string expected = StraightforwardScriptText(record[p]);
                // A field whose text is exactly "_" is written as "\x5f", so it is not read as the
                // bare "_" argument.
                EXPECT_EQ(written, expected == "_" ? "'\\x5f'" : "'" + expected + "'") << "field " << p;
            }
        }
    }
    // Text typed in the designer is stored escaped; for it the rule writes what
    // the writer wrote before (U+2028 and U+2029 aside, which older browsers
    // took for line ends).
    static const char* const typed[] = {"a", "'", "\\", ",", "\r\n", "\n", "<!--", "</SCRIPT", "&", "\"", "q", "s"};
    // Each plain text is stored through EscapeFieldText. ScriptText of the stored text must then
    // equal both the earlier writer's output and the straightforward rule.
    for (int n = 0; n < 2000; ++n) {
        std::string plain;
        for (int k = pick(6); k > 0; --k) plain += typed[pick(12)];
        const std::string stored = EscapeFieldText(plain);
        EXPECT_EQ(ScriptText(stored), PreviousScriptText(stored)) << stored;
        EXPECT_EQ(ScriptText(stored), StraightforwardScriptText(stored)) << stored;
    }
}

}  // namespace
}  // namespace qv
