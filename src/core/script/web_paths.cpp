#include "core/script/web_paths.h"

#include <filesystem>

#include "core/support/text.h"

namespace qv {

std::string WebFolder(std::string_view text) {
    if (text.empty()) return {};
    std::string folder = ReplaceAll(text, "\\", "/");
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string FileUrl(std::string_view path, bool barForColon) {
    std::string url = ReplaceAll(path, "\\", "/");
    if (barForColon) {
        size_t colon = url.find(':');
        if (colon != std::string::npos) url[colon] = '|';
    }
    if (!url.empty() && url[0] == '/') url.erase(0, 1);
    return "file:///" + url;
}

std::string SuggestFolder(std::string_view rootFolder, std::string_view webPath) {
    std::string root = ReplaceAll(rootFolder, "\\", "/");
    std::string web = ReplaceAll(webPath, "\\", "/");
    if (root.empty() || web.empty()) return {};
    std::string name = TrimBlanks(web);
    if (name.empty() || name.find_first_of("\\/:*?\"<>|") != std::string::npos) return root;
    std::filesystem::path joined = std::filesystem::path(root) / name;
    std::string normal = joined.lexically_normal().string();
    return normal.empty() ? root : normal;
}

}  // namespace qv
