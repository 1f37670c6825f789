#pragma once
// Reading what the script writer and the publishing commands need straight
// from a project text: the values of its "menu" section and its path settings.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The values of every "[menu]" section (section names ignore letter case), in
// file order: for each entry line, the text after its first "=". Entry names
// are ignored; lines without "=" and blank lines are skipped.
std::vector<std::string> ReadMenuValues(std::string_view projectText);

// The first line anywhere in the text whose name before its first "=" equals
// `key` (ignoring letter case) gives the text after that "="; empty when none.
std::string ReadProjectSetting(std::string_view projectText, std::string_view key);

struct ProjectPathSettings {
    std::string imagePath;   // ImagePath
    std::string scriptPath;  // ScriptPath
    std::string linkPrefix;  // LinkPrefixion
};
ProjectPathSettings ReadProjectPathSettings(std::string_view projectText);

// MenuType of the project's global record (the first kind-0 value); "" when absent.
std::string ReadMenuType(std::string_view projectText);

}  // namespace qv
