#include "core/model/template_form.h"

#include "core/model/records.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

bool IsStandardCursorName(std::string_view value) {
    for (const char* name : {"default", "pointer", "crosshair", "help", "text", "move", "wait"})
        if (EqualsNoCase(value, name)) return true;
    return false;
}

// Calls f on every non-empty path field; cursor fields that hold a standard
// cursor name are not paths. Field is std::string or std::string_view.
template <typename Field, typename F>
void ForEachPathField(std::vector<Field>& fields, F&& f) {
    if (fields.empty()) return;
    auto visit = [&](size_t pos, bool cursor) {
        if (pos >= fields.size() || fields[pos].empty()) return;
        if (cursor && IsStandardCursorName(fields[pos])) return;
        f(fields[pos]);
    };
    const std::string_view kind = fields[0];
    if (kind == kGlobalRecordType) {
        visit(GlobalField::BgImage, false);
        visit(GlobalField::Cursor, true);
        visit(GlobalField::LinkCursor, true);
    } else if (kind == kGroupRecordType) {
        for (size_t pos : kGroupPathFields) visit(pos, false);
    } else if (kind == kItemRecordType) {
        for (size_t pos : kItemPathFields) visit(pos, false);
    }
}

std::string RelocateRecord(const std::string& record) {
    // Most records name no file: when nothing would change and joining would
    // give the same text back, skip splitting into strings altogether.
    if (!record.empty() && record.back() == ',' && record.find_first_of("\r\n") == std::string::npos) {
        thread_local std::vector<std::string_view> views;
        SplitRecordViews(record, views);
        bool anyPath = false;
        ForEachPathField(views, [&](std::string_view) { anyPath = true; });
        if (!anyPath) return record;
    }
    Fields fields = SplitRecord(record);
    if (fields.empty()) return record;
    const std::string& kind = fields[0];
    if (kind != kGlobalRecordType && kind != kGroupRecordType && kind != kItemRecordType) return record;
    ForEachPathField(fields, [](std::string& value) {
        value = EscapePathText(kResourceMarker + FileNamePart(UnescapePathText(value)));
    });
    return JoinRecord(fields);
}

std::string MarkInstalledResources(const std::string& record, const std::string& installDir) {
    if (installDir.empty()) return record;
    const std::string resFolder = ResourcePath(installDir, "");
    if (record.find(resFolder) == std::string::npos) return record;  // the common case: nothing to mark
    Fields fields = SplitRecord(record);
    if (fields.empty()) return record;
    const std::string& kind = fields[0];
    if (kind != kGlobalRecordType && kind != kGroupRecordType && kind != kItemRecordType) return record;
    bool changed = false;
    ForEachPathField(fields, [&](std::string& value) {
        if (value.size() <= resFolder.size() || value.compare(0, resFolder.size(), resFolder) != 0) return;
        const std::string name = value.substr(resFolder.size());
        if (name.find_first_of("/\\") != std::string::npos) return;  // below res/: not one of ours
        value = kResourceMarker + name;
        changed = true;
    });
    return changed ? JoinRecord(fields) : record;
}

std::string ResourcePath(const std::string& installDir, std::string_view path) {
    return JoinFolder(installDir, "res/") + FileNamePart(path);
}

static bool IsMarked(std::string_view path) {
    return path.size() > 6 && path.compare(0, 5, "<res>") == 0 && (path[5] == '\\' || path[5] == '/');
}

static bool ResolveCell(MenuTree& tree, MenuNode* node, int column, const std::string& installDir, bool markedOnly) {
    if (!node->hasValue(column)) return false;
    Fields fields = SplitRecord(node->text(column));
    bool changed = false;
    ForEachPathField(fields, [&](std::string& value) {
        const std::string path = UnescapePathText(value);
        if (markedOnly && !IsMarked(path)) return;
        value = EscapePathText(ResourcePath(installDir, path));
        changed = true;
    });
    if (changed) tree.setText(node, column, JoinRecord(fields));
    return changed;
}

static bool ResolveTree(MenuTree& tree, const std::string& installDir, bool markedOnly) {
    bool changed = false;
    for (MenuNode* node : tree.allNodes()) {
        changed |= ResolveCell(tree, node, colProperties, installDir, markedOnly);
        if (!node->isTop() && node->hasChildren())
            changed |= ResolveCell(tree, node, colGroupProperties, installDir, markedOnly);
    }
    return changed;
}

void ResolveResourcePaths(MenuTree& tree, const std::string& installDir) { ResolveTree(tree, installDir, false); }

bool ResolveMarkedResourcePaths(MenuTree& tree, const std::string& installDir) {
    return ResolveTree(tree, installDir, true);
}

}  // namespace qv
