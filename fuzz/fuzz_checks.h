#pragma once
// What every fuzz input must satisfy, shared by the libFuzzer targets and the
// randomized test that stands in for them when no libFuzzer is available.
// A violated property aborts, so both harnesses report it as a crash.
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <vector>

#include "core/import/menu_import.h"
#include "core/lang/item_texts.h"
#include "core/lang/lang_escape.h"
#include "core/lang/lang_ini.h"
#include "core/model/menu_tree.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/model/template_form.h"
#include "core/publish/page_lines.h"
#include "core/publish/script_tags.h"
#include "core/script/menu_script_writer.h"
#include "core/support/image_size.h"

namespace qv::fuzz {

inline void Require(bool ok) {
    if (!ok) std::abort();
}

// Any text loads into a tree with its top node; writing that tree back and
// reading it again gives the same text (a saved project is a fixed point).
inline void CheckProjectReader(std::string_view text) {
    IsProjectText(text);
    MenuTree tree;
    ProjectPaths paths;
    IdCounter counter = -1;
    RestoreTreeFromText(text, tree, paths, counter);
    Require(tree.top() != nullptr && tree.allNodes().front() == tree.top() && counter >= 0);
    const std::string saved = BuildProjectText(tree, paths, false);
    BuildProjectText(tree, paths, true);

    MenuTree again;
    ProjectPaths paths2;
    IdCounter counter2 = -1;
    RestoreTreeFromText(saved, again, paths2, counter2);
    // The counter may drop: a group record of an item without sub-items
    // counts when read but is not written.
    Require(again.count() == tree.count() && paths2 == paths && counter2 <= counter);
    Require(BuildProjectText(again, paths2, false) == saved);
    ResolveResourcePaths(again, "/opt/quorvane/");
}

// Any bytes import without a crash; every menu found becomes a project whose
// items carry exactly the captions, links, targets and tips found, in the
// same order and nesting (the record escapes round-trip).
inline void CheckMenuImport(std::string_view data) {
    const ImportResult r = ImportMenus(data, data.size() % 2 == 1);
    Require(r.ok() == !r.menus.empty());
    size_t checked = 0;
    for (const ImportedMenu& menu : r.menus) {
        if (++checked > 3) break;
        Require(r.kind == ImportKind::Sitemap || CountLinks(menu.items) >= 2);
        MenuTree tree;
        ProjectPaths paths;
        IdCounter ids = 0;
        RestoreTreeFromText(ImportedProjectText(menu, DefaultImportLook(), "/opt/quorvane/"), tree, paths, ids);
        Require(tree.count() == CountItems(menu.items) + 1 && paths.linkPrefix.empty());
        std::vector<const ImportedItem*> flat;
        std::vector<const ImportedItem*> pending;
        for (auto it = menu.items.rbegin(); it != menu.items.rend(); ++it) pending.push_back(&*it);
        while (!pending.empty()) {
            const ImportedItem* i = pending.back();
            pending.pop_back();
            flat.push_back(i);
            for (auto it = i->children.rbegin(); it != i->children.rend(); ++it) pending.push_back(&*it);
        }
        size_t at = 0;
        ForEachInDisplayOrder(tree.top(), [&](MenuNode* n) {
            if (n->isTop()) return;
            const ImportedItem& i = *flat[at++];
            Require(n->childCount() == i.children.size());
            const Fields f = SplitRecord(n->text(colProperties));
            Require(f.size() == kItemFieldCount);
            Require((f[ItemField::ItemType] == kItemTypeSeparator) == i.separator);
            if (i.separator) return;
            Require(UnescapeFieldText(f[ItemField::Content]) == i.caption);
            Require(UnescapeFieldText(f[ItemField::Link]) == i.link);
            Require(UnescapeFieldText(f[ItemField::Tip]) == i.tip);
            Require(UnescapeFieldText(f[ItemField::Target]) == (i.target.empty() ? "_self" : i.target));
        });
        Require(at == flat.size());
    }
}

// The first byte chooses the reader, the rest is the file. Sizes are only
// reported together with found.
inline void CheckImageSizeReader(std::string_view data) {
    if (data.empty()) return;
    const ImageKind kinds[] = {ImageKind::Gif, ImageKind::Png, ImageKind::Jpeg, ImageKind::Other};
    std::istringstream in(std::string(data.substr(1)));
    ImageSize s = ReadImageSizeFrom(in, kinds[static_cast<unsigned char>(data[0]) % 4]);
    Require(s.found || (s.width == 0 && s.height == 0));
}

// Whether `line` is NAME(ARG,...) where every argument is the bare marker "_"
// or a single-quoted string that a script parser reads as one string and an
// HTML parser leaves inside the script block: no raw line ends, U+2028 or
// U+2029, no "</script" or "<!--", and only the escapes the writer uses.
inline bool IsSoundCall(std::string_view line, size_t& argCount) {
    argCount = 0;
    const size_t open = line.find('(');
    if (open == std::string_view::npos || line.empty() || line.back() != ')') return false;
    size_t i = open + 1;
    const size_t end = line.size() - 1;
    if (i == end) return true;
    while (true) {
        if (i >= end) return false;
        if (line[i] == '_') {
            ++i;
        } else if (line[i] == '\'') {
            for (++i; i < end && line[i] != '\''; ++i) {
                const char c = line[i];
                if (c == '\r' || c == '\n') return false;
                if (c == '\xE2' && line.substr(i + 1, 1) == "\x80" &&
                    (line.substr(i + 2, 1) == "\xA8" || line.substr(i + 2, 1) == "\xA9"))
                    return false;
                if (c == '<') {
                    std::string next(line.substr(i, 8));
                    for (char& ch : next) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                    if (next == "</script" || next.rfind("<!--", 0) == 0) return false;
                }
                if (c != '\\') continue;
                const std::string_view esc = line.substr(i + 1, 1);
                if (esc == "u" && (line.substr(i + 2, 4) == "2028" || line.substr(i + 2, 4) == "2029")) {
                    i += 5;
                } else if (esc == "x" && line.substr(i + 2, 2) == "5f") {
                    i += 3;
                } else if (esc == "\\" || esc == "'" || esc == "r" || esc == "n" || esc == "/" || esc == "!") {
                    ++i;
                } else {
                    return false;
                }
            }
            if (i >= end) return false;
            ++i;
        } else {
            return false;
        }
        ++argCount;
        if (i == end) return true;
        if (line[i] != ',') return false;
        ++i;
    }
}

// Any project text, in preview, publish or design mode: the script ends with
// "HideDiv();", opens and closes sub-menus in pairs, and every call is sound
// with the argument count of its function. `modeChoice` picks the mode (0, 1,
// 2) or, with any other value, runs all three.
inline void CheckScriptWriter(std::string_view text, unsigned modeChoice = 3) {
    const unsigned modes[] = {PreviewMode, PublishMode, PreviewMode | DesignMode};
    for (unsigned m = 0; m < 3; ++m) {
        if (modeChoice < 3 && m != modeChoice) continue;
        const unsigned flags = modes[m];
        ScriptWriterSettings settings;
        settings.flags = flags;
        settings.installFolder = flags & DesignMode ? "C:\\Prog\\" : "/opt/quorvane/";
        settings.imagePath = flags & PublishMode ? "images/" : "";
        settings.linkPrefix = flags & PublishMode ? "../" : "";
        const std::vector<std::string> lines = MenuScriptWriter::fromText(text, settings)->buildScript();
        Require(!lines.empty() && lines.back() == "HideDiv();");
        long open = 0;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line == "InitDiv();") {
                Require(--open >= 0);
                continue;
            }
            size_t args = 0;
            Require(IsSoundCall(line, args));
            if (line.rfind("BuildLayer(", 0) == 0) {
                Require(args == kGlobalFieldCount);
            } else if (line.rfind("FreeLayer(", 0) == 0) {
                Require(args == kGroupFieldCount - 1);
                ++open;
            } else {
                Require(line.rfind("SwapDiv(", 0) == 0 && args == kItemFieldCount - 1);
            }
        }
    }
}

// The joined bytes of a page's lines, without their breaks.
inline std::string JoinedBytes(const PageLines& page) {
    std::string all;
    for (const std::string& l : page) all += l;
    return all;
}

// Two bytes of line, two of column, then the page and, after a byte 0x01,
// script lines. Inserting the body code and the head tag loses and changes
// no byte of the page: taking the inserted text out gives the page back.
inline void CheckPageInsertion(std::string_view data) {
    if (data.size() < 4) return;
    const long line = long(static_cast<unsigned char>(data[0]) | (static_cast<unsigned char>(data[1]) << 8)) - 8;
    const long column = long(static_cast<unsigned char>(data[2]) | (static_cast<unsigned char>(data[3]) << 8)) - 8;
    data.remove_prefix(4);
    const size_t split = data.find('\x01');
    const PageLines original = PageLinesOfText(data.substr(0, split));
    const PageLines script = split == std::string_view::npos ? PageLines{} : PageLinesOfText(data.substr(split + 1));

    PageLines page = original;
    const TextRange range = InsertBodyCode(page, script, line, column);
    const std::string code = JoinedBytes(PageLinesOfText(BodyCode(script)));
    const std::string before = JoinedBytes(original), after = JoinedBytes(page);
    Require(after.size() == before.size() + code.size());
    bool found = false;  // the code stands whole somewhere, and the page around it is intact
    for (size_t at = after.find(code); at != std::string::npos && !found; at = after.find(code, at + 1))
        found = after.compare(0, at, before, 0, at) == 0 && after.compare(at + code.size(), std::string::npos, before, at) == 0;
    Require(found);
    const bool appended = (line < 0 ? 0 : size_t(line)) >= original.size();
    // The line that receives the code becomes as many lines as the code with
    // text on either side (the page's lines hold no breaks).
    const size_t pieces = PageLinesOfText("a" + BodyCode(script) + "b\r\n").size();
    Require(page.size() == original.size() + (appended ? 1 : 0) - 1 + pieces);
    Require(range.length >= EditorLength(kOpeningScriptTag));
    std::string text = PageText(page);
    Require(EditorLength(text) >= range.start + range.length);

    for (const std::string& tag : {ScriptTag("js/"), std::string("<x>")}) {
        PageLines headed = original;
        const bool had = InsertHeadTag(headed, tag);
        const std::string joined = JoinedBytes(headed);
        if (had) {
            Require(headed == original);
            continue;
        }
        Require(headed.size() == original.size() + 1 || headed.size() == original.size() + 2);
        Require(joined.size() == before.size() + tag.size());
        bool intact = false;
        for (size_t at = joined.find(tag); at != std::string::npos && !intact; at = joined.find(tag, at + 1))
            intact = joined.compare(0, at, before, 0, at) == 0 && joined.compare(at + tag.size(), std::string::npos, before, at) == 0;
        Require(intact);
    }
}

// Any bytes read as a language file: writing what was read and reading it
// again gives the same file, every line read back finds its value, and the
// escaping of every key and value reverses exactly.
inline void CheckLangFile(std::string_view text) {
    LangIniFile ini;
    ini.parse(text);
    const std::string written = ini.text();
    LangIniFile again;
    again.parse(written);
    Require(again.text() == written);
    for (const auto& [key, value] : again.section("Language")) {
        Require(again.read("Language", key, "\x01") == value);
        Require(UnescapeLangText(EscapeLangText(key)) == key);
        Require(UnescapeLangText(EscapeLangText(value)) == value);
        UnescapeLangText(value);
        std::vector<std::string> items = SplitDropDownItems(value);
        Require(SplitDropDownItems(JoinDropDownItems(items)) == items || value.empty());
    }
    ini.write("Language", text.substr(0, 64), text.substr(0, 64));
}

}  // namespace qv::fuzz
