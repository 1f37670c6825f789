/*
 * Finds the running program's folder and builds paths below it with the separator style that
 * folder already uses.
 */
#include "core/support/install_dir.h"

#include <filesystem>
#include <system_error>

namespace qv {

std::string ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current folder is used.
    if (ec) return "./";
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string JoinFolder(const std::string& folder, const std::string& part) {
    if (folder.empty()) return part;
    // Backslash style applies only when the folder has a backslash and no slash; every separator
    // in part is converted, so "C:\Prog" and "help/index.html" give "C:\Prog\help\index.html".
    const bool windowsStyle = folder.find('\\') != std::string::npos && folder.find('/') == std::string::npos;
    const char sep = windowsStyle ? '\\' : '/';
    std::string joined = folder;
    if (joined.back() != '/' && joined.back() != '\\') joined += sep;
    for (char c : part) joined += (c == '/' || c == '\\') ? sep : c;
    return joined;
}

std::string UserGuidePath(const std::string& installFolder) { return JoinFolder(installFolder, "help/index.html"); }

}  // namespace qv
