/*
 * Implements the in-memory store and the read and write helpers used on any SettingsStore.
 * ReadSetting treats an empty value as missing, so an empty stored value is replaced by the
 * default when writeDefault is set. ReadSettings and WriteSettings apply this line by line to
 * "name=value" texts.
 */
#include "core/settings/settings_store.h"

#include "core/support/text.h"

namespace qv {

std::string MemorySettingsStore::value(const std::string& name) const {
    auto it = values_.find(name);
    // A missing name reads as "" and is not inserted, unlike the operator[] in setValue.
    return it == values_.end() ? std::string() : it->second;
}

void MemorySettingsStore::setValue(const std::string& name, const std::string& value) { values_[name] = value; }

std::string ReadSetting(SettingsStore& store, const std::string& name, const std::string& defaultValue,
                        bool writeDefault) {
    std::string stored = store.value(name);
    if (!stored.empty()) return stored;
    if (!writeDefault) return std::string();
    WriteSetting(store, name, defaultValue);
    return defaultValue;
}

void WriteSetting(SettingsStore& store, const std::string& name, const std::string& value) {
    store.setValue(name, value);
}

void SplitNameValue(const std::string& line, std::string& name, std::string& value) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) {
        name = line;
        value.clear();
    } else {
        // Only the first "=" splits, so "a=b=c" gives name "a" and value "b=c".
        name = line.substr(0, eq);
        value = line.substr(eq + 1);
    }
}

std::vector<std::string> ReadSettings(SettingsStore& store, const std::vector<std::string>& defaults,
                                      bool writeDefaults) {
    std::vector<std::string> result;
    result.reserve(defaults.size());
    for (const std::string& line : defaults) {
        std::string name, defaultValue;
        SplitNameValue(line, name, defaultValue);
        std::string stored = ReadSetting(store, name, defaultValue, writeDefaults);
        // Suppose defaults is {"Color=red"} and nothing is stored. The result is {"Color=red"}
        // when writeDefaults is set and {} when it is not.
        if (!stored.empty() || writeDefaults) result.push_back(name + "=" + stored);
    }
    return result;
}

void WriteSettings(SettingsStore& store, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::string name, value;
        SplitNameValue(line, name, value);
        WriteSetting(store, name, value);
    }
}

std::string JoinSettingLines(const std::vector<std::string>& lines) { return JoinLinesCrLf(lines); }

std::vector<std::string> SplitSettingLines(const std::string& text) { return SplitLines(text); }

}  // namespace qv
