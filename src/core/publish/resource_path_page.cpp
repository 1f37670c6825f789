#include "core/publish/resource_path_page.h"

#include <filesystem>

#include "core/script/resources.h"
#include "core/script/web_paths.h"
#include "core/support/text.h"

namespace qv {

std::string FolderOfPath(const std::string& path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string DefaultPublishFolder(const std::string& pageFile, const std::string& webPath) {
    const std::string web = ReplaceAll(TrimBlanks(webPath), "\\", "/");
    if (web.empty() || web[0] == '/' || web.find(':') != std::string::npos) return kSamePathWithPage;
    std::string folder = (std::filesystem::path(FolderOfPath(pageFile)) / web).lexically_normal().string();
    if (folder.empty() || folder == "." || folder == "./") return kSamePathWithPage;  // the page's own folder
    return folder;
}

// The proposal for one folder field: a single folder name below the root,
// else the root itself (which stands for the page's own folder).
static std::string ProposedFolder(const std::string& root, const std::string& webPath) {
    return webPath.empty() ? root : SuggestFolder(root, webPath);
}

ResourcePathView ResourcePathPage(const ResourcePathRequest& request) {
    ResourcePathView view;
    if (request.insertIntoPage) view.rootPath = FolderOfPath(request.pageFile);
    view.imagePathValue = request.imagePath.empty() ? request.samePathText : request.imagePath;
    view.scriptPathValue = request.scriptPath.empty() ? request.samePathText : request.scriptPath;
    view.imageFolder = ProposedFolder(view.rootPath, request.imagePath);
    view.scriptFolder = ProposedFolder(view.rootPath, request.scriptPath);
    if (request.insertIntoPage) {
        // Without a web path the files belong beside the page: nothing to choose.
        view.imageEnabled = !TrimBlanks(request.imagePath).empty();
        view.scriptEnabled = !TrimBlanks(request.scriptPath).empty();
    }
    return view;
}

}  // namespace qv
