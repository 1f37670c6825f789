#pragma once
// The recently used projects of File > Open Recent and the template chooser:
// newest first, each path once, at most ten, kept in the per-user settings
// as one multi-line value. The folder of the file chosen last in any file
// dialog is kept beside it, so the next run's dialogs start there.
#include <functional>
#include <string>
#include <vector>

#include "core/settings/settings_store.h"

namespace qv {

inline constexpr size_t kMaxRecentFiles = 10;

namespace SettingName {
inline constexpr const char* RecentFiles = "RecentFiles";
inline constexpr const char* LastFile = "LastFile";
}  // namespace SettingName

// The list after path was opened or saved: path first, an earlier entry of
// the same path dropped, cut to max entries. Empty paths change nothing.
std::vector<std::string> AddRecentFile(std::vector<std::string> list, const std::string& path,
                                       size_t max = kMaxRecentFiles);
// The list without path (a project that could not be opened any more).
std::vector<std::string> RemoveRecentFile(std::vector<std::string> list, const std::string& path);

// The stored list: blank lines and repeated paths dropped, cut to kMaxRecentFiles.
std::vector<std::string> ReadRecentFiles(SettingsStore& store);
void WriteRecentFiles(SettingsStore& store, const std::vector<std::string>& list);

// The entries that still exist, in their order (for the chooser and the menu).
std::vector<std::string> ExistingRecentFiles(const std::vector<std::string>& list,
                                             const std::function<bool(const std::string&)>& fileExists);

// Menu text of entry index (0-based): "&1 top.qvx" ... "1&0 top.qvx"; "&" in
// the name doubled. The full path goes into the tooltip.
std::string RecentFileMenuText(size_t index, const std::string& path);

}  // namespace qv
