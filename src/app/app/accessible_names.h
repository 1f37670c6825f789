#pragma once
// Names for screen readers. Every control a user can reach gets an
// accessible name from what a sighted user reads beside it: its label (the
// label's buddy), the row label and column header of a settings card, its
// tooltip or placeholder; a part of a composite field (the arrows of a
// number field, the picker of a colour field) is named after the field and
// its own tooltip. Run after the window's texts are translated, so the names
// are in the interface language.
#include <QStringList>

class QWidget;

namespace qv {

void NameControls(QWidget* window);

// What every window does when it is shown: its texts in the interface
// language (form_texts.h), then its controls' names from them.
void TranslateAndNameWindow(QWidget* window);

// The controls of window that are left without a name: class, object name
// and parent's name of each (for tests).
QStringList UnnamedControls(QWidget* window);

}  // namespace qv
