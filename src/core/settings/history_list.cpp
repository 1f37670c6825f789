/*
 * Keeps short text lists as one stored setting. HistoryToText ends every entry with the separator,
 * and HistoryFromText undoes that. AddToHistory edits the caller's list in place and stores it on
 * every call.
 */
#include "core/settings/history_list.h"

#include "core/support/text.h"

namespace qv {

std::string HistoryToText(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& entry : list) {
        text += entry;
        text += kHistorySeparator;
    }
    return text;
}

std::vector<std::string> HistoryFromText(const std::string& text) {
    // Separators become CR LF so that the line splitter cuts the text, which means a line break
    // inside an entry would split that entry too.
    return SplitLines(ReplaceAll(text, std::string(1, kHistorySeparator), "\r\n"));
}

std::vector<std::string> LoadHistory(SettingsStore& store, const std::string& name) {
    return HistoryFromText(ReadSetting(store, name, "", true));
}

void AddToHistory(std::vector<std::string>& list, const std::string& text, SettingsStore& store,
                  const std::string& name) {
    bool listed = false;
    for (const std::string& entry : list)
        if (EqualsNoCase(entry, text)) listed = true;
    if (!listed) {
        list.insert(list.begin(), text);
        if (list.size() > kHistoryLimit) list.resize(kHistoryLimit);
    }
    WriteSetting(store, name, HistoryToText(list));
}

}  // namespace qv
