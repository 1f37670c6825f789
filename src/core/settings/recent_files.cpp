/*
 * Maintains the recent-project list as plain vectors. AddRecentFile and RemoveRecentFile return
 * edited copies, and ReadRecentFiles and WriteRecentFiles move the list to and from one multi-line
 * setting. The last two functions filter by existence and build menu labels.
 */
#include "core/settings/recent_files.h"

#include <algorithm>

#include "core/support/text.h"

namespace qv {

std::vector<std::string> AddRecentFile(std::vector<std::string> list, const std::string& path, size_t max) {
    if (path.empty()) return list;
    // Removing first, with an exact case-sensitive comparison, keeps each path once before it is
    // put on top.
    list = RemoveRecentFile(std::move(list), path);
    list.insert(list.begin(), path);
    if (list.size() > max) list.resize(max);
    return list;
}

std::vector<std::string> RemoveRecentFile(std::vector<std::string> list, const std::string& path) {
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    return list;
}

std::vector<std::string> ReadRecentFiles(SettingsStore& store) {
    std::vector<std::string> list;
    for (const std::string& line : SplitSettingLines(store.value(SettingName::RecentFiles))) {
        if (line.empty() || std::find(list.begin(), list.end(), line) != list.end()) continue;
        list.push_back(line);
        if (list.size() == kMaxRecentFiles) break;
    }
    return list;
}

void WriteRecentFiles(SettingsStore& store, const std::vector<std::string>& list) {
    store.setValue(SettingName::RecentFiles, JoinSettingLines(list));
}

std::vector<std::string> ExistingRecentFiles(const std::vector<std::string>& list,
                                             const std::function<bool(const std::string&)>& fileExists) {
    std::vector<std::string> out;
    for (const std::string& path : list)
        if (fileExists(path)) out.push_back(path);
    return out;
}

std::string RecentFileMenuText(size_t index, const std::string& path) {
    std::string name = FileNamePart(path);
    std::string escaped;
    for (char c : name) {
        escaped += c;
        // Doubling "&" keeps a name like "a&b" from making b an accelerator, so the name shows as
        // "a&&b".
        if (c == '&') escaped += '&';
    }
    // Adding one numbers the entries from 1. For index 12 the number is "13" and the label starts
    // "1&3".
    const std::string number = std::to_string(index + 1);
    // The last digit is the accelerator: &1 .. &9, then 1&0.
    std::string shown = number.substr(0, number.size() - 1) + "&" + number.back();
    return shown + " " + escaped;
}

}  // namespace qv
