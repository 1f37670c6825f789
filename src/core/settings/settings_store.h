#pragma once
// The per-user store of named text values, and the four operations every
// caller goes through. A missing value and an empty value read alike: "".
#include <map>
#include <string>
#include <vector>

namespace qv {

// The application binds this to QSettings; tests use MemorySettingsStore.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // "" when the value is missing.
    virtual std::string value(const std::string& name) const = 0;
    virtual void setValue(const std::string& name, const std::string& value) = 0;
};

class MemorySettingsStore : public SettingsStore {
public:
    std::string value(const std::string& name) const override;
    void setValue(const std::string& name, const std::string& value) override;
    bool contains(const std::string& name) const { return values_.count(name) != 0; }
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

// The stored text when it is not empty; otherwise the default (written back)
// when writeDefault is set, else "".
std::string ReadSetting(SettingsStore& store, const std::string& name, const std::string& defaultValue,
                        bool writeDefault);
void WriteSetting(SettingsStore& store, const std::string& name, const std::string& value);

// defaults: lines "name=default". Gives "name=stored" for every stored value;
// a missing one gives "name=default" (written back) when writeDefaults is set,
// and no line otherwise.
std::vector<std::string> ReadSettings(SettingsStore& store, const std::vector<std::string>& defaults,
                                      bool writeDefaults);
// Writes every "name=value" line (the name ends at the first "=").
void WriteSettings(SettingsStore& store, const std::vector<std::string>& lines);

// Multi-line values: every line followed by CR LF; reading splits at CR LF, CR or LF.
std::string JoinSettingLines(const std::vector<std::string>& lines);
std::vector<std::string> SplitSettingLines(const std::string& text);

// Splits "name=value" at the first "="; a line without "=" is all name.
void SplitNameValue(const std::string& line, std::string& name, std::string& value);

}  // namespace qv
