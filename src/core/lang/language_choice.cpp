/*
 * Builds the language choices from "name=file" lines and finds the entry in use, comparing file
 * names trimmed and without ASCII case.
 */
#include "core/lang/language_choice.h"

#include "core/support/text.h"

namespace qv {

int CurrentLanguageIndex(const std::vector<LanguageChoice>& choices, const std::string& current) {
    const std::string file = TrimBlanks(current);
    for (size_t i = 0; i < choices.size(); ++i)
        if (EqualsNoCase(choices[i].file, file)) return int(i);
    return -1;
}

std::vector<LanguageChoice> LanguageChoices(const std::vector<std::string>& listLines, const std::string& current) {
    std::vector<LanguageChoice> choices;
    for (const std::string& line : listLines) {
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // Only the first "=" splits the line, so a file part may hold "=" but a name cannot.
        LanguageChoice c{TrimBlanks(std::string_view(line).substr(0, equals)),
                         TrimBlanks(std::string_view(line).substr(equals + 1))};
        if (!c.name.empty()) choices.push_back(std::move(c));
    }
    const std::string file = TrimBlanks(current);
    // With current "fr.ini" unlisted, the entry "fr.ini"/"fr.ini" is added last; an empty current
    // that no entry matches adds "English" with an empty file.
    if (CurrentLanguageIndex(choices, file) < 0) choices.push_back({file.empty() ? "English" : file, file});
    return choices;
}

}  // namespace qv
