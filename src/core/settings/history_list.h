#pragma once
// The publish wizard's history lists: at most ten texts, newest first,
// stored as one value whose entries are each followed by the code-1 character.
#include <string>
#include <vector>

#include "core/settings/settings_store.h"

namespace qv {

inline constexpr char kHistorySeparator = '\x01';
inline constexpr size_t kHistoryLimit = 10;

namespace HistoryName {
inline constexpr const char* PageFile = "HPageFileList";
inline constexpr const char* JsFile = "HJSFileList";
inline constexpr const char* ImageFile = "HImageFileList";
inline constexpr const char* ScriptPath = "HScriptPathList";
}  // namespace HistoryName

std::string HistoryToText(const std::vector<std::string>& list);
// A trailing separator gives no empty entry.
std::vector<std::string> HistoryFromText(const std::string& text);

// Reads the named list, storing an empty one on first use.
std::vector<std::string> LoadHistory(SettingsStore& store, const std::string& name);
// Puts text on top unless it is listed already (letter case ignored), keeps
// at most ten entries and stores the list.
void AddToHistory(std::vector<std::string>& list, const std::string& text, SettingsStore& store,
                  const std::string& name);

}  // namespace qv
