#pragma once
// The translator's walk over a Qt window: every translatable text of the
// window and its parts, in the order the parts were created (the window
// caption first). Actions and menus give their text and a tooltip of their
// own; labels, group boxes, tab pages, buttons, check and radio boxes their
// caption; tool buttons their tooltip, then their caption; plain-text boxes
// their whole text; fixed drop-down lists all items, each followed by "|";
// list boxes all items, each followed by CR LF; tree and table widgets their
// column headers; navigation lists the caption of every entry; every widget
// its tooltip; line edits their placeholder. Drop-down lists that take typed
// values keep their items.
#include <QPointer>
#include <QWidget>

#include "core/lang/lang_form.h"

namespace qv {

class QtLangForm : public LangForm {
public:
    explicit QtLangForm(QWidget* window) : window_(window) {}
    void walk(const TextChange& change) override;

private:
    QPointer<QWidget> window_;
};

// What every window does when it is shown: export its texts in export mode,
// then translate them, both through the run's translator (none: nothing).
// A window is translated once, however often it is shown.
void TranslateWindow(QWidget* window);
// Export only (the main window's export run).
void ExportWindow(QWidget* window);

// The run's translation of one text set by code (a message, a dynamic caption).
QString TranslatedText(const QString& english);

}  // namespace qv
