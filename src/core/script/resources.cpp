#include "core/script/resources.h"

#include <filesystem>
#include <set>
#include <system_error>

#include "core/lang/messages.h"
#include "core/model/records.h"
#include "core/script/file_fields.h"
#include "core/script/project_text.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

std::vector<std::string> NodeRecordsOfProject(std::string_view projectText) {
    // A project text lists a group record right after the item that opens
    // it, and reading creates the nodes in this same order.
    std::vector<std::string> records;
    for (std::string& value : ReadMenuValues(projectText)) {
        int kind = RecordKind(value);
        if (kind >= 0 && kind <= 2) records.push_back(std::move(value));
    }
    return records;
}

bool LocalFileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<std::string> ResourceFiles(const std::vector<std::string>& nodeRecords,
                                       const std::string& installFolder, const FileExistsFn& exists) {
    std::vector<std::string> files;
    std::set<std::string> seen;  // lower-case paths
    for (const std::string& record : nodeRecords) {
        const int kind = RecordKind(record);
        const Fields fields = SplitRecord(record);
        for (size_t position : FileFieldsOfKind(kind)) {
            if (position >= fields.size()) continue;
            const std::string path = UnescapePathText(fields[position]);
            if (!NamesFile(kind, position, path) || !exists(path)) continue;
            if (seen.insert(ToLowerAscii(path)).second) files.push_back(path);
        }
    }
    files.push_back(JoinFolder(installFolder, "res/blank.gif"));
    return files;
}

std::vector<std::string> RuntimeFiles(const std::string& installFolder, const FileExistsFn& exists) {
    const std::string minified = JoinFolder(installFolder, "res/minified/menu.js");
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

static std::string FolderOfFile(const std::string& path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string ResourceDestination(const ResourceEntry& entry, const std::string& imageFolder,
                                const std::string& scriptFolder, const std::string& pageFile,
                                const std::string& samePathText) {
    // Only the name part: an entry can never point outside its folder.
    const std::string name = FileNamePart(entry.fileName);
    if (name.empty() || name == "." || name == "..") return {};
    const std::string& folder = EndsWith(entry.sourcePath, ".js") ? scriptFolder : imageFolder;
    if (folder == samePathText) return FolderOfFile(pageFile) + name;
    return JoinFolder(TrimBlanks(folder), name);
}

static bool PrepareFolder(const std::string& folder, const std::string& samePathText) {
    if (folder == samePathText) return true;
    if (TrimBlanks(folder).empty()) return false;
    return ForceFolders(folder);
}

bool PrepareResourceFolders(const std::string& imageFolder, const std::string& scriptFolder,
                            const std::string& samePathText) {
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
    if (progress.start) progress.start(int(entries.size()) - 1);
    for (const ResourceEntry& entry : entries) {
        std::string destination = ResourceDestination(entry, imageFolder, scriptFolder, pageFile, samePathText);
        std::string contents, error;
        // Written through a temporary file, so a failed copy keeps the old file.
        if (destination.empty() || !ReadWholeFile(entry.sourcePath, contents, error) ||
            !WriteFileAtomically(destination, contents, error))
            result.failedCopies.push_back(entry.sourcePath);
        if (progress.step) progress.step();
    }
    result.ok = true;
    return result;
}

}  // namespace qv
