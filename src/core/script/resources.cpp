/*
 * Turns a project's text into the list of files its published menu needs, and copies them.
 * NodeRecordsOfProject keeps the node records. NamedFiles collects the paths their file fields
 * name, and ResourceFiles keeps those that exist and may be published. RefusedResources reports
 * the other existing files, with a filled-in message. ResourceEntries pairs each path with its web
 * name. CopyResources prepares both folders first, then sends each entry through
 * ResourceDestination and an atomic write.
 */
#include "core/script/resources.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "core/lang/messages.h"
#include "core/model/records.h"
#include "core/script/file_fields.h"
#include "core/script/project_text.h"
#include "core/support/file_io.h"
#include "core/support/image_content.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

std::vector<std::string> NodeRecordsOfProject(std::string_view projectText) {
    // A project text lists a group record right after the item that opens
    // it, and reading creates the nodes in this same order.
    std::vector<std::string> records;
    for (std::string& value : ReadMenuValues(projectText)) {
        int kind = RecordKind(value);
        // Only kinds 0 to 2 (global, group, item) are node records; any other kind is dropped. The
        // value is moved out because it is not read again.
        if (kind >= 0 && kind <= 2) records.push_back(std::move(value));
    }
    return records;
}

bool LocalFileExists(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes an unreadable path give false instead of throwing, and a link
    // counts by what it points to.
    return std::filesystem::is_regular_file(path, ec);
}

bool IsPublishablePicture(const std::string& path) {
    std::string head, error;
    // Only the first kPictureSniffBytes bytes are read. A failed read or content of no known
    // picture kind gives false.
    return ReadFileHead(path, kPictureSniffBytes, head, error) && !PictureKindOfContent(head).empty();
}

std::vector<std::string> NamedFiles(const std::vector<std::string>& nodeRecords) {
    std::vector<std::string> files;
    std::set<std::string> seen;
    for (const std::string& record : nodeRecords) {
        const int kind = RecordKind(record);
        const Fields fields = SplitRecord(record);
        for (size_t position : FileFieldsOfKind(kind)) {
            // A record shorter than the kind's file positions simply has no value there.
            if (position >= fields.size()) continue;
            // Unescaping comes before the NamesFile test and the duplicate check, so two escapings
            // of one path count once; letter case still counts here.
            std::string path = UnescapePathText(fields[position]);
            if (NamesFile(kind, position, path) && seen.insert(path).second) files.push_back(std::move(path));
        }
    }
    return files;
}

std::vector<std::string> ResourceFiles(const std::vector<std::string>& nodeRecords,
                                       const std::string& installFolder, const FileExistsFn& exists) {
    std::vector<std::string> files;
    std::set<std::string> seen;  // lower-case paths
    // The set holds lower-case copies, so of "A.gif" and "a.gif" only the first met is kept, with
    // its own spelling.
    for (std::string& path : NamedFiles(nodeRecords))
        if (exists(path) && seen.insert(ToLowerAscii(path)).second) files.push_back(std::move(path));
    (void)installFolder;
    return files;
}

// Names for the known file positions; any other position falls through to its number, so an
// unnamed item position 7 gives "7".
static std::string FieldName(int kind, size_t position) {
    switch (kind) {
        case 0:
            if (position == GlobalField::BgImage) return "BgImage";
            if (position == GlobalField::Cursor) return "Cursor";
            if (position == GlobalField::LinkCursor) return "LinkCursor";
            break;
        case 1:
            if (position == GroupField::BgImage) return "BgImage";
            break;
        case 2:
            switch (position) {
                case ItemField::Icon: return "Icon";
                case ItemField::IconOver: return "IconOver";
                case ItemField::Arrow: return "Arrow";
                case ItemField::ArrowOver: return "ArrowOver";
                case ItemField::BgImage: return "BgImage";
                case ItemField::BgImageOver: return "BgImageOver";
                case ItemField::Image: return "Image";
                case ItemField::ImageOver: return "ImageOver";
                default: break;
            }
            break;
        default:
            break;
    }
    return std::to_string(position);
}

static std::string OwnerName(int kind, const Fields& fields) {
    // The second field is the node's id; a record with one field gives "item " or "sub-menu " with
    // nothing after it.
    const std::string id = fields.size() > 1 ? fields[1] : std::string();
    if (kind == 0) return "global";
    return (kind == 1 ? "sub-menu " : "item ") + id;
}

std::vector<RefusedResource> RefusedResources(const std::vector<std::string>& nodeRecords,
                                              const FileExistsFn& publishable) {
    std::vector<RefusedResource> refused;
    for (const std::string& record : nodeRecords) {
        const int kind = RecordKind(record);
        const Fields fields = SplitRecord(record);
        for (size_t position : FileFieldsOfKind(kind)) {
            if (position >= fields.size()) continue;
            const std::string& path = fields[position];
            std::error_code ec;
            // A field is reported only when it names a file, something is at the path (an error
            // reading its status counts as nothing there), and the predicate refuses it.
            if (!NamesFile(kind, position, path) || !std::filesystem::exists(path, ec) || publishable(path)) continue;
            RefusedResource r{FieldName(kind, position), OwnerName(kind, fields), path, {}};
            // The template's %1, %2 and %3 are replaced in turn with the field name, the owner and
            // the path.
            r.message = ReplaceAll(ReplaceAll(ReplaceAll(MessageText(Msg::NotAPicture), "%1", r.field), "%2", r.owner),
                                   "%3", r.path);
            refused.push_back(std::move(r));
        }
    }
    return refused;
}

std::vector<std::string> RuntimeFiles(const std::string& installFolder, const FileExistsFn& exists) {
    const std::string minified = JoinFolder(installFolder, "res/minified/menu.js");
    // The minified copy wins when it exists; the plain res/menu.js is returned without checking
    // it.
    return {exists(minified) ? minified : JoinFolder(installFolder, "res/menu.js")};
}

std::vector<ResourceEntry> ResourceEntries(const std::vector<std::string>& paths) {
    std::vector<ResourceEntry> entries;
    for (const std::string& p : paths) entries.push_back({FileNamePart(p), p});
    return entries;
}

static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string ResourceDestination(const ResourceEntry& entry, const std::string& imageFolder,
                                const std::string& scriptFolder, const std::string& pageFile,
                                const std::string& samePathText) {
    // Only the name part: an entry can never point outside its folder.
    const std::string name = FileNamePart(entry.fileName);
    // A name that is empty, "." or ".." would point at the folder itself or its parent, so it
    // yields no destination.
    if (name.empty() || name == "." || name == "..") return {};
    const std::string& folder = EndsWith(entry.sourcePath, ".js") ? scriptFolder : imageFolder;
    // The folder text must equal samePathText exactly, before any trimming, to mean the page's own
    // folder.
    if (folder == samePathText) return FolderOfPath(pageFile) + name;
    return JoinFolder(TrimBlanks(folder), name);
}

static bool PrepareFolder(const std::string& folder, const std::string& samePathText) {
    // The page's folder is taken to exist already. A blank text gives false, and any other text is
    // created as needed.
    if (folder == samePathText) return true;
    if (TrimBlanks(folder).empty()) return false;
    return ForceFolders(folder);
}

bool PrepareResourceFolders(const std::string& imageFolder, const std::string& scriptFolder,
                            const std::string& samePathText) {
    // When the image folder fails, the script folder is not touched.
    return PrepareFolder(imageFolder, samePathText) && PrepareFolder(scriptFolder, samePathText);
}

CopyResult CopyResources(const std::vector<ResourceEntry>& entries, const std::string& imageFolder,
                         const std::string& scriptFolder, const std::string& pageFile,
                         const CopyProgress& progress, const std::string& samePathText) {
    CopyResult result;
    if (!PrepareResourceFolders(imageFolder, scriptFolder, samePathText)) {
        result.message = MessageText(Msg::DirCreateFail);
        return result;
    }
    // The maximum is entries minus one: 5 entries give 4, an empty list gives -1.
    if (progress.start) progress.start(int(entries.size()) - 1);
    for (const ResourceEntry& entry : entries) {
        // An empty destination counts as a failed copy, like a failed read or write.
        std::string destination = ResourceDestination(entry, imageFolder, scriptFolder, pageFile, samePathText);
        std::string contents, error;
        // ReadWholeFile fills in the source's mode. Masking kPublishedFileMode with it means a
        // copy never gets a permission bit its source lacks.
        unsigned sourceMode = 0;
        // What goes to the image folder must still be a picture when it is
        // read here: the file may have changed since the list was made.
        const bool forImages = !EndsWith(entry.sourcePath, ".js");
        // Written through a temporary file, so a failed copy keeps the old file.
        if (destination.empty() || !ReadWholeFile(entry.sourcePath, contents, error, &sourceMode) ||
            (forImages && PictureKindOfContent(contents).empty()) ||
            !WriteFileAtomically(destination, contents, error, kPublishedFileMode & sourceMode))
            result.failedCopies.push_back(entry.sourcePath);
        // step runs for every entry, copied or failed, so the count matches start's maximum plus
        // one.
        if (progress.step) progress.step();
    }
    // ok means the folders were ready; copies that failed are listed in failedCopies, not reported
    // through ok.
    result.ok = true;
    return result;
}

}  // namespace qv
