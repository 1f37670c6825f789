#pragma once
// The Language choice of the Options dialog: the languages the control file
// lists, the current one chosen, and a note that a new choice takes effect
// at the next start (windows and messages are translated as they are made).
#include <QWidget>
#include <vector>

#include "core/lang/language_choice.h"

class QComboBox;

namespace qv {

class Translator;

class LanguageChooser : public QWidget {
    Q_OBJECT
public:
    // Without a translator the choice shows English and cannot be changed.
    explicit LanguageChooser(Translator* lang, QWidget* parent = nullptr);

    QComboBox* list() const { return cboLanguage_; }
    bool changed() const;
    // Stores a changed choice as the control file's "Current"; false when the
    // control file could not be written (nothing changed is true).
    bool apply();

private:
    Translator* lang_;
    QComboBox* cboLanguage_;
    std::vector<LanguageChoice> choices_;
    int initial_ = -1;
};

}  // namespace qv
