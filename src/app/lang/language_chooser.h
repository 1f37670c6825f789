#pragma once
// The Language choice of the Options dialog: the languages the control file
// lists, the current one chosen, and a note that a new choice takes effect
// at the next start (windows and messages are translated as they are made).
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/lang/language_choice.h"

class QComboBox;

namespace qv {

class Translator;

class LanguageChooser : public QWidget {
    Q_OBJECT
public:
    // Stores the user's choice (a language file name, "" for English); false when it could not.
    using SaveChoice = std::function<bool(const std::string& languageFile)>;
    // Without a translator the choice shows English and cannot be changed.
    explicit LanguageChooser(Translator* lang, SaveChoice save = {}, QWidget* parent = nullptr);

    QComboBox* list() const { return cboLanguage_; }
    bool changed() const;
    // Stores a changed choice in the user's settings (the installation's
    // control file is never written); false when it could not be stored
    // (nothing changed is true).
    bool apply();

private:
    Translator* lang_;
    SaveChoice save_;
    QComboBox* cboLanguage_;
    std::vector<LanguageChoice> choices_;
    int initial_ = -1;
};

}  // namespace qv
