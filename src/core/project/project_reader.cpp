/*
 * Reads project text back in four ways: it recognises the text by its section header lines, checks
 * the field counts of its menu records, rewrites the path fields of its "mi" records, and rebuilds
 * the menu tree with its path settings and identifier counter. ReadProjectFile turns a failed read
 * into a FileError, which IsProjectFile and RestoreTree pass on. RestoreTreeFromText finds the
 * "[menu]" line and builds nodes from the lines after it, while the path settings are looked up
 * across the whole text.
 */
#include "core/project/project_reader.h"

#include "core/model/menu_text_reader.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/template_form.h"
#include "core/model/tree_structure_commands.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

bool IsProjectText(std::string_view text) {
    bool menu = false, ver = false, global = false;
    for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
        // "[global]" is the longest of the three headers at 8 characters, so a longer line cannot
        // match and is skipped before comparing.
        if (line.size() > 8) continue;
        menu = menu || EqualsNoCase(line, "[menu]");
        ver = ver || EqualsNoCase(line, "[ver]");
        global = global || EqualsNoCase(line, "[global]");
    }
    return menu && ver && global;
}

std::string ReadProjectFile(const std::string& path) {
    std::string text, error;
    if (!ReadWholeFile(path, text, error)) throw FileError(error);
    return text;
}

bool IsProjectFile(const std::string& path) { return IsProjectText(ReadProjectFile(path)); }

std::string ResolvePortableProjectText(const std::string& text, const std::string& installDir,
                                       const std::string& projectFile) {
    const std::string folder = FolderOfPath(AbsoluteFilePath(projectFile));
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // end includes the line's '\n', so each line, and a last line without one, is copied with
        // its own ending.
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string_view line(text.data() + start, end - start);
        const size_t equals = line.find('=');
        // A record line starts with "mi" in any letter case and holds '='; since it starts with
        // "mi", equals is at least 2.
        const bool record = line.size() > 2 && (line[0] == 'm' || line[0] == 'M') && (line[1] == 'i' || line[1] == 'I') &&
                            equals != std::string_view::npos;
        if (!record) {
            out.append(line);
        } else {
            size_t valueEnd = line.size();
            while (valueEnd > equals + 1 && (line[valueEnd - 1] == '\n' || line[valueEnd - 1] == '\r')) --valueEnd;
            const std::string value(line.substr(equals + 1, valueEnd - equals - 1));
            out.append(line.substr(0, equals + 1));
            out += ResolvePortableRecord(value, installDir, folder);
            out.append(line.substr(valueEnd));
        }
        start = end;
    }
    return out;
}

std::string DamagedRecordMessage(std::string_view text) {
    const std::vector<std::string> lines = SplitLines(WithoutByteOrderMark(text));
    bool inMenu = false;
    std::vector<std::string_view> fields;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A bracketed line opens a section: only records under "[menu]" are checked, and any later
        // header ends that section.
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            inMenu = EqualsNoCase(line, "[menu]");
            continue;
        }
        if (!inMenu) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        SplitRecordViews(std::string_view(line).substr(eq + 1), fields);
        if (fields.empty()) continue;
        size_t most = 0, least = 0;
        const char* kind = "";
        // The first field names the record's layout; records of any other type are not checked.
        if (fields[0] == kGlobalRecordType) {
            most = kGlobalFieldCount, kind = "menu";
        } else if (fields[0] == kGroupRecordType) {
            most = kGroupFieldCount, kind = "sub-menu";
        } else if (fields[0] == kItemRecordType) {
            // Global and group records have only an upper bound; an item also needs enough fields
            // to reach its ItemType field, so least is that field's index plus one.
            most = kItemFieldCount, least = ItemField::ItemType + 1, kind = "item";
        } else {
            continue;
        }
        // Line numbers count from 1 over the text after its byte order mark is removed, in the
        // order SplitLines gives them.
        const std::string where = "Line " + std::to_string(i + 1) + " holds a damaged " + kind + " record: it has " +
                                  std::to_string(fields.size()) + " fields";
        if (fields.size() > most)
            return where + " where " + std::to_string(most) + " belong (a field holds a comma that is not escaped).";
        if (fields.size() < least) return where + ", too few to name the item type.";
    }
    return {};
}

void CheckProjectRecords(std::string_view text) {
    std::string message = DamagedRecordMessage(text);
    if (!message.empty()) throw FileError(message);
}

// Returns the value after "name=" on the first matching line anywhere in the text, not only in one
// section. The name matches in any letter case, so "imagepath=pics/" gives "pics/" for
// "ImagePath". Returns "" when no line has the name.
static std::string SettingValue(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        if (line.size() <= name.size() || line[name.size()] != '=') continue;
        if (EqualsNoCase(std::string_view(line).substr(0, name.size()), name))
            return line.substr(name.size() + 1);
    }
    return {};
}

void RestoreTreeFromText(std::string_view text, MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter,
                         const LogSink& log) {
    auto say = [&log](const char* message) {
        if (log) log(message);
    };
    const std::vector<std::string> lines = SplitLines(WithoutByteOrderMark(text));
    // Created before ClearTree, so that both the clear and the rebuild fall within the one reset.
    MenuTree::ResetScope reset(tree);  // one reset for views instead of a notification per node
    ClearTree(tree);
    // lines.size() stands for "no [menu] line"; in that case no nodes are built.
    size_t menuLine = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        // Only an exact six-character line matches, so blanks around "[menu]" leave it unfound.
        if (lines[i].size() == 6 && EqualsNoCase(lines[i], "[menu]")) {
            menuLine = i;
            break;
        }
    }
    say("begin restore tree...");
    if (menuLine < lines.size()) BuildNodes(tree, tree.top(), lines, menuLine + 1);
    tree.setExpanded(tree.top(), true, true);
    say("tree restored");
    paths.scriptPath = SettingValue(lines, "ScriptPath");
    paths.imagePath = SettingValue(lines, "ImagePath");
    paths.linkPrefix = SettingValue(lines, "LinkPrefixion");
    say("generate max id");
    // Recomputed only after the nodes are built, since it is derived from the restored tree.
    idCounter = RecomputeIdCounter(tree);
}

void RestoreTree(const std::string& path, MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter,
                 const LogSink& log) {
    // The file is read before anything is touched, so a FileError thrown here leaves the tree,
    // paths and counter as they were.
    const std::string text = ReadProjectFile(path);
    RestoreTreeFromText(text, tree, paths, idCounter, log);
}

}  // namespace qv
