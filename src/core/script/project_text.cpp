/*
 * Reads a project text line by line: the entry values of its menu sections, single settings found
 * anywhere in it, the three path settings, and the menu type taken from the first menu value
 * starting with "0".
 */
#include "core/script/project_text.h"

#include "core/model/records.h"
#include "core/support/text.h"

namespace qv {

static bool IsSectionLine(const std::string& line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

std::vector<std::string> ReadMenuValues(std::string_view projectText) {
    std::vector<std::string> values;
    bool inMenu = false;
    for (const std::string& raw : SplitLines(projectText)) {
        std::string line = TrimBlanks(raw);
        if (line.empty()) continue;
        if (IsSectionLine(line)) {
            // Any other section name turns reading off, so several [menu] sections add their
            // values in file order.
            inMenu = EqualsNoCase(line, "[menu]");
            continue;
        }
        if (!inMenu) continue;
        size_t eq = line.find('=');
        if (eq != std::string::npos) values.push_back(line.substr(eq + 1));
    }
    return values;
}

std::string ReadProjectSetting(std::string_view projectText, std::string_view key) {
    for (const std::string& line : SplitLines(projectText)) {
        // Lines are not trimmed here, so a blank before the name or before "=" keeps it from
        // matching.
        size_t eq = line.find('=');
        if (eq != std::string::npos && EqualsNoCase(std::string_view(line).substr(0, eq), key))
            return line.substr(eq + 1);
    }
    return {};
}

ProjectPathSettings ReadProjectPathSettings(std::string_view projectText) {
    return {ReadProjectSetting(projectText, "ImagePath"), ReadProjectSetting(projectText, "ScriptPath"),
            ReadProjectSetting(projectText, "LinkPrefixion")};
}

std::string ReadMenuType(std::string_view projectText) {
    for (const std::string& value : ReadMenuValues(projectText)) {
        // Only the first value starting with "0" is split; if it has too few fields the result is
        // empty.
        if (value.empty() || value[0] != '0') continue;
        Fields f = SplitRecord(value);
        return f.size() > GlobalField::MenuType ? f[GlobalField::MenuType] : std::string();
    }
    return {};
}

}  // namespace qv
