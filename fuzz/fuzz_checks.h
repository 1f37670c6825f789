#pragma once
// What every fuzz input must satisfy, shared by the libFuzzer targets and the
// randomized test that stands in for them when no libFuzzer is available.
// A violated property aborts, so both harnesses report it as a crash.
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "core/lang/item_texts.h"
#include "core/lang/lang_escape.h"
#include "core/lang/lang_ini.h"
#include "core/model/menu_tree.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/project/template_form.h"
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

// The first byte chooses the reader, the rest is the file. Sizes are only
// reported together with found.
inline void CheckImageSizeReader(std::string_view data) {
    if (data.empty()) return;
    const ImageKind kinds[] = {ImageKind::Gif, ImageKind::Png, ImageKind::Jpeg, ImageKind::Other};
    std::istringstream in(std::string(data.substr(1)));
    ImageSize s = ReadImageSizeFrom(in, kinds[static_cast<unsigned char>(data[0]) % 4]);
    Require(s.found || (s.width == 0 && s.height == 0));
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
