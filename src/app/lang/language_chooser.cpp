/*
 * Builds the Language row: a caption, a drop-down of the language choices and a wrapped note. The
 * list is filled from the translator's language list, and the current language is selected.
 * apply() hands a changed choice to the save callback. initial_ holds the index shown when the row
 * was built and moves on each successful save, so changed() always compares against the last
 * stored choice.
 */
#include "app/lang/language_chooser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "app/lang/lang_properties.h"
#include "core/lang/translator.h"

namespace qv {

LanguageChooser::LanguageChooser(Translator* lang, SaveChoice save, QWidget* parent)
    : QWidget(parent), lang_(lang), save_(std::move(save)) {
    setObjectName("pnlLanguage");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel("Language", this);
    caption->setObjectName("lblLanguage");
    cboLanguage_ = new QComboBox(this);
    cboLanguage_->setObjectName("cboLanguage");
    // Each language is named in its own words: the names are not translated.
    cboLanguage_->setProperty(kHoldsDataProperty, true);
    caption->setBuddy(cboLanguage_);
    auto* note = new QLabel("The new language is used the next time Quorvane starts.", this);
    note->setObjectName("lblLanguageNote");
    note->setWordWrap(true);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(cboLanguage_, 0, 1);
    grid->addWidget(note, 1, 1);
    grid->setColumnStretch(1, 1);

    // Without a translator, both the current language and the language list start empty before
    // LanguageChoices builds the entries.
    const std::string current = lang_ ? lang_->currentLanguage() : std::string();
    choices_ = LanguageChoices(lang_ ? lang_->languageList() : std::vector<std::string>{}, current);
    for (const LanguageChoice& c : choices_) cboLanguage_->addItem(QString::fromStdString(c.name));
    initial_ = CurrentLanguageIndex(choices_, current);
    cboLanguage_->setCurrentIndex(initial_);
    // The user can pick a language only when both a translator and a save callback exist;
    // otherwise the list just shows the selected entry.
    cboLanguage_->setEnabled(lang_ != nullptr && save_ != nullptr);
}

bool LanguageChooser::changed() const { return cboLanguage_->currentIndex() != initial_; }

bool LanguageChooser::apply() {
    const int chosen = cboLanguage_->currentIndex();
    // Nothing to store counts as success: no translator, no change, or an index outside the
    // choices, such as -1 for an empty list.
    if (!lang_ || !changed() || chosen < 0 || chosen >= int(choices_.size())) return true;
    // A missing callback or a failed save returns false and leaves initial_ alone, so changed()
    // stays true and a later apply() tries again.
    if (!save_ || !save_(choices_[size_t(chosen)].file)) return false;
    // The stored choice becomes the new baseline, so a second apply() with the same index returns
    // true without saving again.
    initial_ = chosen;
    return true;
}

}  // namespace qv
