#include "core/publish/resource_path_page.h"

#include <filesystem>

#include "core/script/resources.h"
#include "core/script/web_paths.h"
#include "core/support/text.h"

namespace qv {

std::string DefaultPublishFolder(const std::string& pageFile, const std::string& webPath) {
    const std::string web = ReplaceAll(TrimBlanks(webPath), "\\", "/");
    if (web.empty() || web[0] == '/' || web.find(':') != std::string::npos) return kSamePathWithPage;
    std::string folder = (std::filesystem::path(FolderOfPath(pageFile)) / web).lexically_normal().string();
    if (folder.empty() || folder == "." || folder == "./") return kSamePathWithPage;  // the page's own folder
    return folder;
}

// The proposal for one folder field. With a page: the folder its references
// point to (the web path below the page's folder), or the page's folder for an
// empty web path or one that is not relative. Without a page: a single folder
// name below the root, else the root.
static std::string ProposedFolder(const ResourcePathRequest& request, const std::string& root,
                                  const std::string& webPath) {
    if (webPath.empty()) return root;
    if (!request.insertIntoPage) return SuggestFolder(root, webPath);
    const std::string folder = DefaultPublishFolder(request.pageFile, webPath);
    return folder == kSamePathWithPage ? root : folder;
}

ResourcePathView ResourcePathPage(const ResourcePathRequest& request) {
    ResourcePathView view;
    if (request.insertIntoPage) view.rootPath = FolderOfPath(request.pageFile);
    view.imagePathValue = request.imagePath.empty() ? request.samePathText : request.imagePath;
    view.scriptPathValue = request.scriptPath.empty() ? request.samePathText : request.scriptPath;
    view.imageFolder = ProposedFolder(request, view.rootPath, request.imagePath);
    view.scriptFolder = ProposedFolder(request, view.rootPath, request.scriptPath);
    if (request.insertIntoPage) {
        // Without a web path the files belong beside the page: nothing to choose.
        view.imageEnabled = !TrimBlanks(request.imagePath).empty();
        view.scriptEnabled = !TrimBlanks(request.scriptPath).empty();
    }
    return view;
}

}  // namespace qv

namespace qv {

static bool IsLocalReference(const std::string& reference) {
    return !reference.empty() && reference[0] != '/' && reference.find(':') == std::string::npos;
}

static std::string Normal(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

std::vector<MissingReference> MissingPageReferences(const ReferenceCheck& check, const FileExistsFn& exists) {
    std::vector<MissingReference> missing;
    const std::string pageFolder = FolderOfPath(check.pageFile);
    for (const ResourceEntry& entry : check.entries) {
        const bool script = entry.sourcePath.size() >= 3 &&
                            entry.sourcePath.compare(entry.sourcePath.size() - 3, 3, ".js") == 0;
        const std::string reference = WebFolder(script ? check.scriptPath : check.imagePath) + entry.fileName;
        // An address or a path from the server's root cannot be checked here.
        if (!IsLocalReference(reference)) continue;
        const std::string expected = Normal(pageFolder + reference);
        if (check.copying) {
            const std::string destination = ResourceDestination(entry, check.imageFolder, check.scriptFolder,
                                                                check.pageFile, check.samePathText);
            if (!destination.empty() && Normal(destination) == expected) continue;
        }
        if (exists(expected)) continue;
        missing.push_back({reference, expected});
    }
    return missing;
}

std::string MissingReferencesMessage(const std::vector<MissingReference>& missing) {
    std::string text = "The page will not find these files:";
    for (const MissingReference& m : missing) text += "\n" + m.reference + " (looked for as " + m.expectedPath + ")";
    return text;
}

}  // namespace qv
