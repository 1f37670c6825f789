/*
 * Keeps a name-to-widget table and turns each widget's state into a string and back, choosing the
 * conversion by widget type. add() wires each widget's change signal to changed(name). value() and
 * setValue() convert one control, and read() and write() move every control at once, including the
 * custom entry of cursor lists. showMixed() and the click handlers set up in add() share the
 * mixed_ set: showMixed() fills it and gives the widgets the mixed look, and a user's click on a
 * mixed check box or toggle removes that name again.
 */
#include "app/panels/control_registry.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QPlainTextEdit>

#include "app/lang/lang_properties.h"
#include "app/panels/spin_edit.h"

namespace qv {

namespace {
// Read by the panel's style sheet.
constexpr const char* kMixedProperty = "mixed";

// Encodes a button's checked state as "1" or "0"; setValue() treats only "1" as checked.
QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

// The branches are tested in order, and the first type that matches wins; QCheckBox is a
// QAbstractButton, so its branch has to come before the general button branch.
void ControlRegistry::add(const QString& name, QWidget* w) {
    w->setObjectName(name);
    controls_.insert(name, w);
    // The name is captured by value. Programmatic changes made by setValue() also emit the
    // widget's signal, so they report changed(name) as well.
    auto notify = [this, name] { emit changed(name); };
    if (auto* spin = qobject_cast<SpinEdit*>(w)) {
        connect(spin, &SpinEdit::textChanged, this, notify);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        connect(edit, &QLineEdit::textChanged, this, notify);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setProperty(kHoldsDataProperty, true);  // a record's text, never translated
        connect(memo, &QPlainTextEdit::textChanged, this, notify);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An editable combo's value is its text and a fixed one's value is its index (see
        // value()), so each one is watched through the matching signal.
        if (combo->isEditable())
            connect(combo, &QComboBox::currentTextChanged, this, notify);
        else
            connect(combo, &QComboBox::currentIndexChanged, this, notify);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        connect(check, &QAbstractButton::toggled, this, notify);
        // A click on a box shown half checked (mixed) decides it for every item.
        connect(check, &QAbstractButton::clicked, this, [this, check, name] {
            // The check box is tristate only while setMixedLook() has it shown mixed. After the
            // user's click has settled the state, the partial state is removed from the cycle, and
            // isMixed() stops reporting the name.
            if (!check->isTristate()) return;
            check->setTristate(false);
            mixed_.remove(name);
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        connect(button, &QAbstractButton::toggled, this, notify);
        // A click on a toggle shown mixed decides it for every item.
        connect(button, &QAbstractButton::clicked, this, [this, button, name] {
            // The look is restored only if the name was actually in mixed_, because remove()
            // returns false otherwise; setMixedLook() with false drops the dashed style and the
            // accessible description.
            if (!mixed_.remove(name)) return;
            setMixedLook(button, false, {});
        });
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        // The last entry of a cursor list shows the custom cursor's file name.
        list->setProperty(kHoldsDataProperty, true);
        // A list's value is its current row number, so a change of row is the change that gets
        // reported.
        connect(list, &QListWidget::currentRowChanged, this, notify);
    }
}

// Example: with mixed_ = {a, b} and names = {b, c}, a gets its usual look back, b and c are shown
// mixed (b is cleared again), and mixed_ becomes {b, c}. An unknown name gives a null control,
// which no qobject_cast matches, so nothing happens for it.
void ControlRegistry::showMixed(const QSet<QString>& names, const QString& placeholder) {
    for (const QString& name : std::as_const(mixed_))
        if (!names.contains(name)) setMixedLook(control(name), false, placeholder);
    for (const QString& name : names) setMixedLook(control(name), true, placeholder);
    mixed_ = names;
}

// The placeholder is shown only in the mixed state; when the mixed look is removed, the
// placeholder text becomes empty.
void ControlRegistry::setMixedLook(QWidget* w, bool mixed, const QString& placeholder) {
    const QString shown = mixed ? placeholder : QString();
    QLineEdit* edit = nullptr;
    // The inner line edit of a SpinEdit or an editable combo is looked up here, so that a single
    // branch handles every text field. A fixed combo falls through to its own branch further down.
    if (auto* spin = qobject_cast<SpinEdit*>(w))
        edit = spin->lineEdit();
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        edit = combo->lineEdit();
    else
        edit = qobject_cast<QLineEdit*>(w);
    if (edit) {
        edit->setPlaceholderText(shown);
        // Clearing the field emits its text signal, so a changed(name) notice also follows when a
        // control is shown mixed.
        if (mixed) edit->clear();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlaceholderText(shown);
        if (mixed) memo->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setPlaceholderText(shown);
        // Index -1 leaves the combo without a selection, so the placeholder is what it displays;
        // value() then returns "-1".
        if (mixed) combo->setCurrentIndex(-1);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (mixed) {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
        } else {
            check->setTristate(false);
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // A toggle has no third state: mixed, it stands up with a dimmed
        // caption and a dashed border (the panel's style sheet draws the
        // "mixed" property), and tells assistive technology so.
        if (mixed) {
            QButtonGroup* group = button->group();
            const bool exclusive = group && group->exclusive();
            if (exclusive) group->setExclusive(false);  // else the checked one cannot be raised
            // setChecked(false) emits toggled, so changed(name) is reported for the raised button.
            button->setChecked(false);
            if (exclusive) group->setExclusive(true);
        }
        // The style sheet reads the "mixed" property, and a style re-reads dynamic properties only
        // when the widget is unpolished and polished again, so this is done only when the value
        // actually changes.
        if (button->property(kMixedProperty).toBool() != mixed) {
            button->setProperty(kMixedProperty, mixed);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
        button->setAccessibleDescription(shown);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        // Row -1 means no row is selected; value() then reports "-1".
        if (mixed) list->setCurrentRow(-1);
    }
}

// For an unknown name, control() returns null and every cast fails, so the result is an empty
// string. Examples: a fixed combo on its third entry gives "2", and a checked toggle gives "1".
QString ControlRegistry::value(const QString& name) const {
    QWidget* w = control(name);
    if (auto* spin = qobject_cast<SpinEdit*>(w)) return spin->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->isEditable() ? combo->currentText() : QString::number(combo->currentIndex());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return Flag(button->isChecked());
    if (auto* list = qobject_cast<QListWidget*>(w)) return QString::number(list->currentRow());
    return QString();
}

void ControlRegistry::setValue(const QString& name, const QString& v) {
    QWidget* w = control(name);
    // Returning early here means an unchanged value emits no change signal, and an unknown name is
    // ignored.
    if (!w || value(name) == v) return;
    if (auto* spin = qobject_cast<SpinEdit*>(w)) {
        spin->setText(v);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(v);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(v);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable())
            combo->setCurrentText(v);
        else
            combo->setCurrentIndex(v.toInt());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        // Any text other than "1" unchecks the button.
        button->setChecked(v == "1");
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->setCurrentRow(v.toInt());
    }
}

// The table is a hash with no fixed order, but every result is stored under its own key, so the
// order of iteration does not matter.
ControlValues ControlRegistry::read() const {
    ControlValues values;
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        std::string name = it.key().toStdString();
        values[name] = value(it.key()).toStdString();
        if (auto* list = qobject_cast<QListWidget*>(it.value())) {
            // The last item is the custom cursor entry. For an empty list, item(-1) returns null
            // and the list gets no extra keys.
            if (QListWidgetItem* custom = list->item(list->count() - 1)) {
                values[CustomCursorCaptionKey(name)] = custom->text().toStdString();
                values[CustomCursorPathKey(name)] = custom->data(kCursorPathRole).toString().toStdString();
            }
        }
    }
    return values;
}

// Keys that are not control names, such as the custom-cursor keys, also reach setValue() in the
// second loop; there control() returns null, so they are ignored. Controls that have no key in
// values keep their state.
void ControlRegistry::write(const ControlValues& values) {
    // Extra state of cursor lists first, so a selection change sees it.
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        auto* list = qobject_cast<QListWidget*>(it.value());
        QListWidgetItem* custom = list ? list->item(list->count() - 1) : nullptr;
        if (!custom) continue;
        std::string name = it.key().toStdString();
        auto caption = values.find(CustomCursorCaptionKey(name));
        if (caption != values.end()) custom->setText(QString::fromStdString(caption->second));
        auto path = values.find(CustomCursorPathKey(name));
        if (path != values.end()) custom->setData(kCursorPathRole, QString::fromStdString(path->second));
    }
    // This runs after the custom entries are filled, so a slot that reacts to the new row already
    // finds the entry's caption and path.
    for (const auto& [name, v] : values) setValue(QString::fromStdString(name), QString::fromStdString(v));
}

}  // namespace qv
