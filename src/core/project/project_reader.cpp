#include "core/project/project_reader.h"

#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/tree_structure.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

// Item records shorter than this lack the item type (field 50).
static constexpr size_t kMinItemFields = ItemField::ItemType + 1;

bool IsProjectText(std::string_view text) {
    bool menu = false, ver = false, global = false;
    for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
        if (line.size() > 8) continue;
        menu = menu || EqualsNoCase(line, "[menu]");
        ver = ver || EqualsNoCase(line, "[ver]");
        global = global || EqualsNoCase(line, "[global]");
    }
    return menu && ver && global;
}

static std::string ReadProjectFile(const std::string& path) {
    std::string text, error;
    if (!ReadWholeFile(path, text, error)) throw FileError(error);
    return text;
}

bool IsProjectFile(const std::string& path) { return IsProjectText(ReadProjectFile(path)); }

static std::string_view EntryValue(std::string_view line) {
    size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

size_t BuildNodes(MenuTree& tree, MenuNode* parent, const std::vector<std::string>& lines, size_t position) {
    // One frame per open sub-menu, kept on the heap: a damaged file may nest
    // deeper than the call stack could follow.
    struct Frame {
        MenuNode* parent;
        MenuNode* current;  // the item a following group record belongs to
    };
    std::vector<Frame> frames{{parent, parent}};
    std::vector<std::string_view> fields;

    auto closeFrame = [&]() {
        frames.pop_back();
        if (frames.empty()) return;
        MenuNode* owner = frames.back().current;
        if (!owner->isTop())
            tree.setImageIndex(owner,
                               ItemIcon(FieldOrEmpty(owner->text(colProperties), ItemField::ItemType), true));
    };

    while (position < lines.size()) {
        std::string_view value = EntryValue(lines[position]);
        ++position;
        SplitRecordViews(value, fields);
        if (fields.empty()) continue;
        Frame& frame = frames.back();
        const std::string_view kind = fields[0];
        if (kind == kItemRecordType) {
            if (fields.size() < kMinItemFields) continue;
            const std::string itemType(fields[ItemField::ItemType]);
            MenuNode* child = tree.appendChild(frame.parent);
            tree.setText(child, colStructure,
                         itemType == kItemTypeSeparator ? std::string(kSeparatorCaption)
                                                        : std::string(fields[ItemField::Content]));
            tree.setText(child, colProperties, std::string(value));
            tree.setImageIndex(child, ItemIcon(itemType, false));
            frame.current = child;
        } else if (kind == kGroupRecordType) {
            // The top node never carries a group record; entries up to the
            // matching "3" still come in, as top-level items.
            MenuNode* owner = frame.current;
            if (!owner->isTop()) tree.setText(owner, colGroupProperties, std::string(value));
            frames.push_back({owner, owner});
        } else if (kind == kGlobalRecordType) {
            if (tree.top()) tree.setText(tree.top(), colProperties, std::string(value));
        } else if (kind == kEndGroupLine) {
            closeFrame();
            if (frames.empty()) return position;
        }
    }
    while (!frames.empty()) closeFrame();
    return position;
}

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
    MenuTree::ResetScope reset(tree);  // one reset for views instead of a notification per node
    ClearTree(tree);
    size_t menuLine = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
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
    idCounter = RecomputeIdCounter(tree);
}

void RestoreTree(const std::string& path, MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter,
                 const LogSink& log) {
    const std::string text = ReadProjectFile(path);
    RestoreTreeFromText(text, tree, paths, idCounter, log);
}

}  // namespace qv
