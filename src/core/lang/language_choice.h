#pragma once
// The languages a user can choose from: the control file's "list" section
// (display name=language file; an empty file name is English), with the
// current language marked.
#include <string>
#include <vector>

namespace qv {

struct LanguageChoice {
    std::string name;  // "Deutsch"
    std::string file;  // "de.ini"; empty for English
};

// The entries of the list lines in order; lines without "=" or a name are left out. A
// current file the list does not name is added under its file name, so the
// choice always shows what is in use.
std::vector<LanguageChoice> LanguageChoices(const std::vector<std::string>& listLines, const std::string& current);
// The entry of the current file (file names without regard to ASCII letter case); -1 when none.
int CurrentLanguageIndex(const std::vector<LanguageChoice>& choices, const std::string& current);

}  // namespace qv
