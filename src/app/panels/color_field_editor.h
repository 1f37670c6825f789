#pragma once
// Colour fields: pairs of a text field holding the colour as "#RRGGBB" (or a
// typed decimal colour value) and a swatch button that shows the colour and
// opens the colour picker. One editor manages any number of pairs.
#include <QColor>
#include <QObject>
#include <QVector>
#include <functional>
#include <optional>

#include "core/model/records.h"
#include "core/support/log.h"

class QLineEdit;
class QToolButton;

namespace qv {

class ColorFieldEditor : public QObject {
    Q_OBJECT
public:
    // The log receives the editor's diagnostic lines (creation, binding, frames).
    explicit ColorFieldEditor(QObject* parent = nullptr, LogSink log = {});

    // Binds a text field to its swatch button; the button opens the picker.
    void bind(QLineEdit* edit, QToolButton* button, const QString& hint = QString());

    // Repaints the partner swatch from the field's text.
    void editChanged(QLineEdit* edit);
    // The colour the button's swatch shows (the colour last painted into it).
    Rgb colorOf(QToolButton* button) const;
    // Writes the colour's text into the field and paints the swatch.
    void setColor(Rgb color, QLineEdit* edit);
    // Shows the no-colour pattern in the swatch.
    void clearSwatch(QToolButton* button);
    void setButtonEnabled(QToolButton* button, bool enabled);
    void setEditEnabled(QLineEdit* edit, bool enabled);
    // Opens the picker for the button's field (also run by a click).
    void buttonClick(QToolButton* button);

    // The picker; returns an invalid colour when cancelled. Tests replace it.
    using Chooser = std::function<QColor(const QColor& initial, QWidget* parent)>;
    void setChooser(Chooser chooser) { chooser_ = std::move(chooser); }
    Chooser chooser() const { return chooser_; }

    QToolButton* buttonOf(QLineEdit* edit) const;
    QLineEdit* editOf(QToolButton* button) const;

private:
    void paint(QToolButton* button, const std::optional<Rgb>& color);

    QVector<QLineEdit*> edits_;
    QVector<QToolButton*> buttons_;
    QVector<Rgb> colors_;
    Chooser chooser_;
    LogSink log_;
};

}  // namespace qv
