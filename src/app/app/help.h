#pragma once
// Help > Help Contents (F1): the user guide shipped in the installation,
// opened in the default browser.
#include <string>

class QWidget;

namespace qv {

class UserPrompts;

// Opens help/index.html of the installation folder; says so when it is missing.
void OpenUserGuide(QWidget* parent, const std::string& installFolder, UserPrompts& prompts);

}  // namespace qv
