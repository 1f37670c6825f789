/*
 * Pairs each colour text box with a swatch button, kept in three parallel lists with matching
 * indexes: the edit, the button and the last colour painted. bind() adds a pair. Typing reaches
 * editChanged, which repaints the swatch from the text. A click opens the chooser, whose result
 * writes the text and repaints. paint() is the only place colors_ changes, and only for a real
 * colour.
 */
#include "app/panels/color_field_editor.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "core/panels/color_text.h"

namespace qv {

namespace {
// Rgb packs 0xRRGGBB, so 0x3366CC gives red 0x33, green 0x66 and blue 0xCC; FromQColor packs it
// back the same way.
QColor ToQColor(Rgb rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
Rgb FromQColor(const QColor& c) { return (Rgb(c.red()) << 16) | (Rgb(c.green()) << 8) | Rgb(c.blue()); }
constexpr QSize kSwatchSize(26, 18);
}  // namespace

ColorFieldEditor::ColorFieldEditor(QObject* parent, LogSink log) : QObject(parent), log_(std::move(log)) {
    // A missing log sink becomes a no-op, so later log_ calls need no check.
    if (!log_) log_ = [](const std::string&) {};
    log_("begin create editor");
    // Cancelling the dialog returns an invalid colour, which buttonClick tells apart from a
    // choice.
    chooser_ = [](const QColor& initial, QWidget* parent) { return QColorDialog::getColor(initial, parent); };
    log_("ColorDialog Created");
    log_("bmp assgined");
}

void ColorFieldEditor::bind(QLineEdit* edit, QToolButton* button, const QString& hint) {
    edits_.push_back(edit);
    buttons_.push_back(button);
    // Each new pair starts at colour 0 and is painted with it, so every bound button has a swatch.
    colors_.push_back(0);
    button->setAutoRaise(true);
    button->setIconSize(kSwatchSize);
    if (!hint.isEmpty()) button->setToolTip(hint);
    log_("ChangeEvent assgined");
    log_("Begin Draw border assgined");
    paint(button, Rgb(0));
    log_("Border assgined");
    connect(button, &QToolButton::clicked, this, [this, button] { buttonClick(button); });
}

QToolButton* ColorFieldEditor::buttonOf(QLineEdit* edit) const {
    int i = edits_.indexOf(edit);
    // An unknown edit gives nullptr, so editChanged and setColor skip the repaint.
    return i < 0 ? nullptr : buttons_[i];
}
QLineEdit* ColorFieldEditor::editOf(QToolButton* button) const {
    int i = buttons_.indexOf(button);
    return i < 0 ? nullptr : edits_[i];
}

void ColorFieldEditor::editChanged(QLineEdit* edit) {
    if (QToolButton* button = buttonOf(edit)) paint(button, ColorFieldTextColor(edit->text().toStdString()));
}

Rgb ColorFieldEditor::colorOf(QToolButton* button) const {
    int i = buttons_.indexOf(button);
    // An unknown button reads as colour 0.
    return i < 0 ? 0 : colors_[i];
}

void ColorFieldEditor::setColor(Rgb color, QLineEdit* edit) {
    edit->setText(QString::fromStdString(ColorToText(color)));
    if (QToolButton* button = buttonOf(edit)) paint(button, color);
}

void ColorFieldEditor::clearSwatch(QToolButton* button) { paint(button, std::nullopt); }

void ColorFieldEditor::setButtonEnabled(QToolButton* button, bool enabled) { button->setEnabled(enabled); }
void ColorFieldEditor::setEditEnabled(QLineEdit* edit, bool enabled) { edit->setEnabled(enabled); }

void ColorFieldEditor::buttonClick(QToolButton* button) {
    QLineEdit* edit = editOf(button);
    if (!edit) return;
    // A cancelled dialog writes back the text as it was before the click.
    const QString before = edit->text();
    QColor chosen = chooser_(ToQColor(colorOf(button)), button->window());
    if (chosen.isValid())
        setColor(FromQColor(chosen), edit);
    else
        edit->setText(before);
    // Focus goes back to the text box after either outcome.
    edit->setFocus();
}

void ColorFieldEditor::paint(QToolButton* button, const std::optional<Rgb>& color) {
    int i = buttons_.indexOf(button);
    if (i < 0) return;
    // A hatched swatch keeps the previous colour in colors_, so the next click offers it as the
    // chooser's start.
    if (color) colors_[i] = *color;
    QPixmap picture(kSwatchSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // With the 26 by 18 swatch, the fill covers 22 by 14 from (2,2), and the outline at (1,1)
    // frames it.
    QRect inside(2, 2, kSwatchSize.width() - 4, kSwatchSize.height() - 4);
    if (color) {
        p.fillRect(inside, ToQColor(*color));
    } else {
        // No colour: a hatch pattern, so it never looks like a colour.
        p.fillRect(inside, Qt::white);
        p.fillRect(inside, QBrush(QColor(160, 160, 160), Qt::BDiagPattern));
    }
    log_("begin Assign bmp");
    log_("FillRect");
    // An outline that shows on light and dark backgrounds alike.
    QColor outline = QGuiApplication::palette().color(QPalette::Text);
    outline.setAlpha(160);
    p.setPen(outline);
    p.drawRect(QRect(1, 1, kSwatchSize.width() - 3, kSwatchSize.height() - 3));
    // The painter must end before the pixmap becomes the icon.
    p.end();
    button->setIcon(QIcon(picture));
}

}  // namespace qv
