#pragma once
// Loading the per-user settings at start-up and saving the preview settings
// after the Options dialog.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/preview_options.h"
#include "core/settings/settings_store.h"

namespace qv {

// Value names in the store.
namespace SettingName {
inline constexpr const char* AutoRefresh = "AutoRefresh";
inline constexpr const char* Design = "Design";
inline constexpr const char* LeftMargin = "LeftMargin";
inline constexpr const char* TopMargin = "TopMargin";
inline constexpr const char* BgColor = "BgColor";
inline constexpr const char* PreviewFile = "PreviewFile";
inline constexpr const char* PosX = "PosX";
inline constexpr const char* PosY = "PosY";
inline constexpr const char* FileList = "FileList";
inline constexpr const char* FilePos = "FilePos";
inline constexpr const char* ShowTemplates = "ShowTemplates";
inline constexpr const char* WindowState = "WindowState";
inline constexpr const char* Browsers = "Browsers";
inline constexpr const char* Language = "Language";
}  // namespace SettingName

// The user's choice of interface language: a language file name, "" for
// English; none when the user never chose (the installation's default holds).
std::optional<std::string> ReadLanguageChoice(const SettingsStore& store);
void WriteLanguageChoice(SettingsStore& store, const std::string& languageFile);

struct AppSettings {
    bool autoRefresh = true;
    bool designMode = false;
    bool showTemplates = true;
    PreviewOptions preview;
    std::vector<std::string> fileList;  // the user's preview pages
    std::vector<std::string> filePos;   // "X,Y" per page, same order
};

// The eleven "name=default" lines read at start-up, in their order.
std::vector<std::string> StartupSettingDefaults();

// "True"/"False" in any letter case, or a number (0 false, others true);
// anything else gives fallback.
bool ParseSettingBool(const std::string& text, bool fallback);
inline std::string SettingBoolText(bool value) { return value ? "True" : "False"; }

// Reads the start-up values, writing the defaults of missing ones. A preview
// page that no longer exists is dropped from memory (the store keeps it);
// pages of FileList that are gone are pruned together with their positions.
AppSettings LoadSettings(SettingsStore& store, const std::function<bool(const std::string&)>& fileExists);

// Writes the preview record and the two page lists (after Options OK).
void SaveSettings(SettingsStore& store, const PreviewOptions& preview, const std::vector<std::string>& fileList,
                  const std::vector<std::string>& filePos);

}  // namespace qv
