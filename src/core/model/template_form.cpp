#include "core/model/template_form.h"

#include <filesystem>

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

// Gives each path field of a record, unescaped, to rewrite(path); a field is
// written back when it returns true. The record as it was when none is.
template <typename Rewrite>
static std::string RewriteRecordPaths(const std::string& record, Rewrite&& rewrite) {
    Fields fields = SplitRecord(record);
    bool changed = false;
    ForEachPathField(fields, [&](std::string& value) {
        std::string path = UnescapePathText(value);
        if (!rewrite(path)) return;
        value = EscapePathText(path);
        changed = true;
    });
    return changed ? JoinRecord(fields) : record;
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

static bool IsMarked(std::string_view path) {
    return path.size() > 6 && path.compare(0, 5, "<res>") == 0 && (path[5] == '\\' || path[5] == '/');
}

// A ".." step anywhere: such a path may leave the folder it is relative to.
static bool HasParentStep(std::string_view path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::string MarkProjectRelative(const std::string& record, const std::string& projectFolder) {
    if (projectFolder.empty() || IsRelativeFilePath(projectFolder)) return record;
    if (record.find(projectFolder) == std::string::npos) return record;  // the common case: nothing to write
    return RewriteRecordPaths(record, [&](std::string& path) {
        if (path.size() <= projectFolder.size() || path.compare(0, projectFolder.size(), projectFolder) != 0)
            return false;
        std::string rest = path.substr(projectFolder.size());
        // Written relative, the path must read back as relative and as the same file.
        if (!IsRelativeFilePath(rest) || HasParentStep(rest)) return false;
        path = std::move(rest);
        return true;
    });
}

bool IsRelativeFilePath(std::string_view path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || IsMarked(path)) return false;
    return path.find(':') == std::string_view::npos;
}

std::string ResourcePath(const std::string& installDir, std::string_view path) {
    return JoinFolder(installDir, "res/") + FileNamePart(path);
}

// Gives every non-empty path field of every record (global, item and group)
// to resolve(path); a field is rewritten when it returns true with a new path.
template <typename Resolve>
static bool ResolvePathFields(MenuTree& tree, Resolve&& resolve) {
    bool changed = false;
    auto cell = [&](MenuNode* node, int column) {
        if (!node->hasValue(column)) return;
        std::string record = RewriteRecordPaths(node->text(column), resolve);
        if (record == node->text(column)) return;
        tree.setText(node, column, record);
        changed = true;
    };
    for (MenuNode* node : tree.allNodes()) {
        cell(node, colProperties);
        if (!node->isTop() && node->hasChildren()) cell(node, colGroupProperties);
    }
    return changed;
}

void ResolveResourcePaths(MenuTree& tree, const std::string& installDir) {
    ResolvePathFields(tree, [&](std::string& path) {
        path = ResourcePath(installDir, path);
        return true;
    });
}

bool ResolveMarkedResourcePaths(MenuTree& tree, const std::string& installDir) {
    return ResolvePathFields(tree, [&](std::string& path) {
        if (!IsMarked(path)) return false;
        path = ResourcePath(installDir, path);
        return true;
    });
}

// A relative path into projectFolder (when given), a "<res>\" reference into
// installDir's res folder. Returns whether the path changed.
static bool ResolvePortablePath(std::string& path, const std::string& installDir, const std::string& projectFolder) {
    if (!projectFolder.empty() && IsRelativeFilePath(path))
        path = JoinFolder(projectFolder, path);
    else if (IsMarked(path))
        path = ResourcePath(installDir, path);
    else
        return false;
    return true;
}

std::string ResolvePortableRecord(const std::string& record, const std::string& installDir,
                                  const std::string& projectFolder) {
    return RewriteRecordPaths(record, [&](std::string& path) { return ResolvePortablePath(path, installDir, projectFolder); });
}

std::string AbsoluteFilePath(const std::string& projectFile) {
    if (projectFile.empty()) return projectFile;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(projectFile, error);
    return error ? projectFile : full.string();
}

bool ResolvePortablePaths(MenuTree& tree, const std::string& installDir, const std::string& projectFile) {
    // One pass, each path resolved once: a marker resolved against an empty
    // installation folder reads "res/x.png", which must not be taken for a
    // path relative to the project.
    const std::string folder = FolderOfPath(AbsoluteFilePath(projectFile));
    return ResolvePathFields(tree, [&](std::string& path) { return ResolvePortablePath(path, installDir, folder); });
}

}  // namespace qv
