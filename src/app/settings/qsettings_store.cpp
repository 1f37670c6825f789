/*
 * Reads and writes per-user string values in an INI file through QSettings, under one fixed group.
 */
#include "app/settings/qsettings_store.h"

namespace qv {

static const char* const kGroup = "Settings";

QSettingsStore::QSettingsStore() : settings_(QSettings::IniFormat, QSettings::UserScope, "Halvik", "Quorvane") {}

// Each access opens and closes the group, so the group never carries over. A name that is not
// stored reads as an empty string.
std::string QSettingsStore::value(const std::string& name) const {
    settings_.beginGroup(kGroup);
    std::string text = settings_.value(QString::fromStdString(name)).toString().toStdString();
    settings_.endGroup();
    return text;
}

void QSettingsStore::setValue(const std::string& name, const std::string& value) {
    settings_.beginGroup(kGroup);
    settings_.setValue(QString::fromStdString(name), QString::fromStdString(value));
    settings_.endGroup();
}

}  // namespace qv
