#pragma once
// The per-user settings in QSettings: organisation "Halvik", application
// "Quorvane", group "Settings"; every value is a string.
#include <QSettings>

#include "core/settings/settings_store.h"

namespace qv {

class QSettingsStore : public SettingsStore {
public:
    QSettingsStore();
    std::string value(const std::string& name) const override;
    void setValue(const std::string& name, const std::string& value) override;

private:
    mutable QSettings settings_;
};

}  // namespace qv
