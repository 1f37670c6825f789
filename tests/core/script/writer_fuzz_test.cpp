// The script writer over random project texts, for a bounded time: it never
// crashes, always ends with "HideDiv();", and for well-formed records every
// line is a sound call whose "_" arguments, resolved through the calls they
// name, give exactly the call written without a reference.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>

#include "core/model/records.h"
#include "core/script/call_parser.h"
#include "core/script/menu_script_writer.h"
#include "core/support/text.h"
#include "core/script/example_menu.h"

namespace qv {
namespace {

using testing::ParseCall;

class ProjectGenerator {
public:
    explicit ProjectGenerator(unsigned seed) : rng_(seed) {}

    // Records as the editor writes them, with tricky free text.
    std::string WellFormedProject() {
        std::vector<std::string> values = {Global()};
        int depth = 0;
        for (int n = Pick(1, 30); n > 0; --n) {
            values.push_back(Item());
            if (depth < 3 && Pick(0, 4) == 0) {
                values.push_back(Group());
                ++depth;
            } else if (depth > 0 && Pick(0, 3) == 0) {
                values.push_back("3");
                --depth;
            }
        }
        while (depth-- > 0) values.push_back("3");
        return Project(values);
    }

    // Anything: cut and unknown records, stray end lines, stray sections.
    std::string GarbageProject() {
        std::string text = Pick(0, 1) ? "[ver]\r\nver=1.1\r\n[menu]\r\n" : "[MENU]\n";
        for (int n = Pick(0, 25); n > 0; --n) {
            std::string v;
            switch (Pick(0, 7)) {
                case 0: v = Global(); break;
                case 1: v = Group(); break;
                case 2: v = Item(); break;
                case 3: v = "3"; break;
                case 4: v = RandomText(Pick(0, 40), "0123,\\'_=x\r\n"); break;
                case 5: v = Item().substr(0, size_t(Pick(0, 200))); break;
                case 6: v = Group().substr(0, size_t(Pick(0, 60))); break;
                default: v = Item() + RandomText(Pick(0, 10), "a,\\'"); break;
            }
            text += (Pick(0, 9) ? "mi" + std::to_string(n) + "=" : std::string(Pick(0, 1) ? "[x]" : "")) + v +
                    (Pick(0, 5) ? "\r\n" : "\n");
        }
        return text;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string RandomText(int length, const std::string& alphabet) {
        std::string t;
        for (int i = 0; i < length; ++i) t += alphabet[size_t(Pick(0, int(alphabet.size()) - 1))];
        return t;
    }
    // Free text a user might type, escaped as stored.
    std::string FreeText() {
        static const char* const pieces[] = {"_", "'", "x'_", "</script>", "</SCRIPT", "<!--", "\\", ",", "\r\n",
                                             "&", "\"", "a", "0", " ", "<b>", "\\s"};
        if (Pick(0, 3) == 0) return "";
        std::string plain;
        for (int n = Pick(1, 4); n > 0; --n) plain += pieces[Pick(0, 15)];
        return EscapeFieldText(plain);
    }
    std::string Choice(std::initializer_list<const char*> options) {
        return *(options.begin() + Pick(0, int(options.size()) - 1));
    }
    std::string Path() { return Choice({"", "", "C:\\pics\\a.gif", "/srv/b (1).gif", "blank.gif", "_", "Joe's.gif"}); }

    std::string Global() {
        std::string g = DefaultGlobalRecord();
        g = SetField(g, GlobalField::MenuType, Choice({"0", "1", "2", "3", "x"}));
        g = SetField(g, GlobalField::Effect, FreeText());
        g = SetField(g, GlobalField::Cursor, Choice({"Pointer", "wait", "C:\\c\\h.cur", ""}));
        return SetField(g, GlobalField::BgImage, Path());
    }
    std::string Group() {
        Fields f = SplitRecord(testing::kExampleMenuValues[3]);
        f[GroupField::Id] = "kxe" + std::to_string(nextId_++);
        f[GroupField::Effect] = FreeText();
        f[GroupField::BgImage] = Path();
        f[GroupField::Layout] = Choice({"v", "h", ""});
        return JoinRecord(f);
    }
    std::string Item() {
        IdCounter unused = 0;
        Fields f = SplitRecord(DefaultItemRecord(Choice({"0", "1", "2", "3"}), FreeText(), unused));
        f[ItemField::Id] = "kxe" + std::to_string(nextId_++);
        for (size_t p : {ItemField::Link, ItemField::Tip, ItemField::Status, ItemField::FontFace}) {
            if (Pick(0, 2) == 0) f[p] = FreeText();
        }
        for (size_t p : {ItemField::Icon, ItemField::Image, ItemField::BgImage}) f[p] = Path();
        for (size_t p : {ItemField::Height, ItemField::IconHeight, ItemField::FontColor})
            f[p] = Choice({"", "0", "-1", "12", "#FF0000"});
        return JoinRecord(f);
    }
    std::string Project(const std::vector<std::string>& values) {
        std::string text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n";
        for (size_t i = 0; i < values.size(); ++i) text += "mi" + std::to_string(i) + "=" + values[i] + "\r\n";
        return text;
    }

    std::mt19937 rng_;
    long nextId_ = 1;
};

ScriptWriterSettings RandomSettings(std::mt19937& rng) {
    ScriptWriterSettings s;
    s.installFolder = rng() % 2 ? "C:\\Prog\\" : "/opt/qv/";
    s.flags = (rng() % 2 ? PublishMode : PreviewMode) | (rng() % 2 ? DesignMode : 0u);
    s.imagePath = rng() % 2 ? "images/" : "";
    s.linkPrefix = rng() % 2 ? "../" : "";
    return s;
}

// Checks the lines of one well-formed project.
void CheckWellFormed(const MenuScriptWriter& writer, const std::vector<std::string>& lines) {
    const std::map<std::string, size_t> argCounts = {{"BuildLayer", 31}, {"SwapDiv", 57}, {"FreeLayer", 22}};
    std::map<std::string, std::map<std::string, std::vector<std::string>>> resolved;  // function -> id -> args
    size_t item = 0, group = 0, open = 0;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(ToLowerAscii(line).find("</script"), std::string::npos) << line;
        EXPECT_EQ(line.find("<!--"), std::string::npos) << line;
        if (line == "InitDiv();") {
            ASSERT_GT(open, 0u);
            --open;
            continue;
        }
        auto call = ParseCall(line);
        ASSERT_TRUE(call) << line;
        ASSERT_EQ(argCounts.count(call->function), 1u) << line;
        ASSERT_EQ(call->args.size(), argCounts.at(call->function)) << line;
        if (call->function == "BuildLayer") continue;
        if (call->function == "FreeLayer") ++open;
        // Resolve "_" through the named earlier call of the same function.
        std::vector<std::string> args = call->args;
        const std::string ref = args[1];
        if (ref != "''") {
            auto& known = resolved[call->function];
            const std::string refId = "'" + ref.substr(1, ref.size() - 2) + "'";
            ASSERT_EQ(known.count(refId), 1u) << "reference " << ref << " in " << line;
            for (size_t a = 0; a < args.size(); ++a)
                if (args[a] == "_") args[a] = known[refId][a];
        } else {
            for (const std::string& a : args) ASSERT_NE(a, "_") << line;
        }
        resolved[call->function][args[0]] = args;
        // The same record written without a reference.
        const std::string& record = call->function == "SwapDiv" ? writer.items().at(item++) : writer.groups().at(group++);
        auto plain = ParseCall(writer.formatCall(record));
        ASSERT_TRUE(plain);
        args[1] = plain->args[1];
        EXPECT_EQ(args, plain->args) << line;
    }
    EXPECT_EQ(item, writer.items().size());
    EXPECT_EQ(group, writer.groups().size());
}

TEST(ScriptWriterFuzz, RandomProjectsForABoundedTime) {
    const char* env = std::getenv("QV_FUZZ_SECONDS");
    const double seconds = env ? std::atof(env) : 2.0;
    const unsigned seed = unsigned(std::chrono::system_clock::now().time_since_epoch().count());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int runs = 0;
    while (std::chrono::steady_clock::now() < end || runs < 50) {
        ProjectGenerator gen{unsigned(rng())};
        const bool wellFormed = runs % 2 == 0;
        const std::string text = wellFormed ? gen.WellFormedProject() : gen.GarbageProject();
        auto writer = MenuScriptWriter::fromText(text, RandomSettings(rng));
        std::vector<std::string> lines;
        ASSERT_NO_THROW(lines = writer->buildScript()) << text;
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines.back(), "HideDiv();") << text;
        for (const std::string& line : lines)
            ASSERT_TRUE(line == "InitDiv();" || line == "HideDiv();" || line.rfind("BuildLayer(", 0) == 0 ||
                        line.rfind("SwapDiv(", 0) == 0 || line.rfind("FreeLayer(", 0) == 0)
                << line;
        if (wellFormed) {
            CheckWellFormed(*writer, lines);
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "project text:\n" << text;
                return;
            }
        }
        ++runs;
    }
    RecordProperty("runs", runs);
}

}  // namespace
}  // namespace qv
