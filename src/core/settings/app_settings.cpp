/*
 * Reads the start-up settings through ReadSettings with the eleven defaults. Each text is parsed
 * into AppSettings, and a malformed value falls back to its default. Preview pages that fail the
 * caller's fileExists test are dropped. SaveSettings writes the preview record and both page lists
 * in one WriteSettings call. The language choice is stored as a file name, and English is stored
 * under its own name so that an empty value can mean "never chosen".
 */
#include "core/settings/app_settings.h"

#include <cstdint>
#include <map>

#include "core/support/text.h"

namespace qv {

// Each default is a "name=value" line; PreviewFile, FileList and FilePos default to empty.
std::vector<std::string> StartupSettingDefaults() {
    return {
        std::string(SettingName::AutoRefresh) + "=True",
        std::string(SettingName::Design) + "=False",
        std::string(SettingName::LeftMargin) + "=5",
        std::string(SettingName::TopMargin) + "=5",
        std::string(SettingName::BgColor) + "=#FFFFFF",
        std::string(SettingName::PreviewFile) + "=",
        std::string(SettingName::PosX) + "=0",
        std::string(SettingName::PosY) + "=0",
        std::string(SettingName::FileList) + "=",
        std::string(SettingName::FilePos) + "=",
        std::string(SettingName::ShowTemplates) + "=True",
    };
}

// The text is tried as a word first and then as an integer: "TRUE" gives true, "0" false, "2"
// true, and "yes" the fallback.
bool ParseSettingBool(const std::string& text, bool fallback) {
    if (EqualsNoCase(text, "true")) return true;
    if (EqualsNoCase(text, "false")) return false;
    long long number = 0;
    if (ParseInt(text, number)) return number != 0;
    return fallback;
}

static std::int32_t ParseInt32(const std::string& text, std::int32_t fallback) {
    long long number = 0;
    // A number outside the 32-bit range falls back instead of being truncated: "5000000000" gives
    // 0 for PosX.
    if (!ParseInt(text, number) || number < INT32_MIN || number > INT32_MAX) return fallback;
    return static_cast<std::int32_t>(number);
}

AppSettings LoadSettings(SettingsStore& store, const std::function<bool(const std::string&)>& fileExists) {
    // A duplicate name keeps its last value. A name that ReadSettings did not return reads later
    // as "", because read[] inserts an empty entry.
    std::map<std::string, std::string> read;
    for (const std::string& line : ReadSettings(store, StartupSettingDefaults(), true)) {
        std::string name, value;
        SplitNameValue(line, name, value);
        read[name] = value;
    }
    AppSettings s;
    // Malformed values fall back to their defaults.
    s.autoRefresh = ParseSettingBool(read[SettingName::AutoRefresh], true);
    s.designMode = ParseSettingBool(read[SettingName::Design], false);
    s.showTemplates = ParseSettingBool(read[SettingName::ShowTemplates], true);
    // Margins and colour are kept as the stored text, without parsing.
    s.preview.leftMargin = read[SettingName::LeftMargin];
    s.preview.topMargin = read[SettingName::TopMargin];
    s.preview.bgColor = read[SettingName::BgColor];
    const std::string& page = read[SettingName::PreviewFile];
    // A page that is set but no longer exists reads as none, and the store is not rewritten.
    s.preview.previewFile = (!page.empty() && fileExists(page)) ? page : std::string();
    s.preview.posX = ParseInt32(read[SettingName::PosX], 0);
    s.preview.posY = ParseInt32(read[SettingName::PosY], 0);
    s.fileList = SplitSettingLines(read[SettingName::FileList]);
    s.filePos = SplitSettingLines(read[SettingName::FilePos]);
    // The two lists are written together; stored data that broke that rule
    // gets a start-of-page position for each page that lacks one.
    if (s.filePos.size() < s.fileList.size()) s.filePos.resize(s.fileList.size(), "0,0");
    // The index advances only when a page exists, so after an erase the page that moved into slot
    // i is checked next. The resize above guarantees that filePos has an entry at every index
    // being erased.
    for (size_t i = 0; i < s.fileList.size();) {
        if (fileExists(s.fileList[i])) {
            ++i;
            continue;
        }
        s.fileList.erase(s.fileList.begin() + static_cast<std::ptrdiff_t>(i));
        s.filePos.erase(s.filePos.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return s;
}

void SaveSettings(SettingsStore& store, const PreviewOptions& preview, const std::vector<std::string>& fileList,
                  const std::vector<std::string>& filePos) {
    // Only these eight values are written; AutoRefresh, Design and ShowTemplates keep whatever the
    // store holds.
    WriteSettings(store, {
                             std::string(SettingName::LeftMargin) + "=" + preview.leftMargin,
                             std::string(SettingName::TopMargin) + "=" + preview.topMargin,
                             std::string(SettingName::BgColor) + "=" + preview.bgColor,
                             std::string(SettingName::PreviewFile) + "=" + preview.previewFile,
                             std::string(SettingName::PosX) + "=" + std::to_string(preview.posX),
                             std::string(SettingName::PosY) + "=" + std::to_string(preview.posY),
                             std::string(SettingName::FileList) + "=" + JoinSettingLines(fileList),
                             std::string(SettingName::FilePos) + "=" + JoinSettingLines(filePos),
                         });
}

// English is stored by name: an empty value reads as "never chosen".
static constexpr const char* kEnglishChoice = "English";

std::optional<std::string> ReadLanguageChoice(const SettingsStore& store) {
    const std::string value = store.value(SettingName::Language);
    if (value.empty()) return std::nullopt;
    // The stored "English" is returned as "", the name callers use for the built-in language.
    if (value == kEnglishChoice) return std::string();
    // Only a file name counts: the choice never reaches outside the language folder.
    return FileNamePart(value);
}

void WriteLanguageChoice(SettingsStore& store, const std::string& languageFile) {
    const std::string name = FileNamePart(languageFile);
    // A path whose file-name part is empty stores "English", so choosing English is still told
    // apart from never choosing.
    store.setValue(SettingName::Language, name.empty() ? kEnglishChoice : name);
}

}  // namespace qv
