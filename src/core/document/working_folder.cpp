/*
 * Finds the temporary folder, and creates and deletes the per-run working folder under it.
 */
#include "core/document/working_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

std::string SystemTempFolder() {
    const char* env = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return (env && *env) ? std::string(env) : std::string("/tmp");
}

std::string CreateWorkingFolder(const std::string& tempFolder, std::string& error) {
    std::string base = TrimTrailing(tempFolder, '/');
    if (!ForceFolders(base.empty() ? "/" : base)) {
        error = "Cannot create folder \"" + tempFolder + "\". " + std::strerror(errno);
        return std::string();
    }
    std::string pattern = base + "/qvxXXXXXX";
    // mkdtemp rewrites the six X's in place, so it needs a writable, NUL-terminated copy of the
    // pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        error = "Cannot create a working folder in \"" + tempFolder + "\". " + std::strerror(errno);
        return std::string();
    }
    return std::string(buffer.data()) + "/";
}

bool RemoveWorkingFolder(const std::string& folder) {
    std::string path = TrimTrailing(folder, '/');
    // A folder made only of slashes trims to "" and is refused, so the root is never deleted.
    if (path.empty()) return false;
    return DeleteFolderTree(path);
}

}  // namespace qv
