#include "app/app/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"

namespace qv {

namespace {

constexpr const char* kMoreCommandsText = "More Commands";

// "&Templates:" -> "Templates"; rich text's tags and line breaks dropped.
QString Clean(QString text, bool richText = true) {
    if (richText) text.remove(QRegularExpression("<[^>]*>"));
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            out += text[++i];
            continue;
        }
        out += text[i];
    }
    out = out.simplified();
    while (out.endsWith(QLatin1Char(':'))) out.chop(1);
    return out.trimmed();
}

bool IsControl(const QWidget* w) {
    // Scroll bars are read by their role; Qt's own helper parts (a number
    // field's inner edit) are not shown to screen readers apart from their field.
    if (qobject_cast<const QScrollBar*>(w) || w->objectName().startsWith(QLatin1String("qt_spinbox"))) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

// A field's own editor: named after the field itself, not after a part of it.
bool IsMainEditor(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// A label's text as read: a plain-text label shows "<HEAD>" literally.
QString LabelName(const QLabel* label) {
    const Qt::TextFormat format = label->textFormat();
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return Clean(label->text(), rich);
}

QString LabelText(const QVariant& v) {
    auto* label = qobject_cast<QLabel*>(v.value<QObject*>());
    return label ? LabelName(label) : QString();
}

// The name of the field w belongs to (w itself or a holder of it), or "".
QString FieldName(QWidget* w, QWidget* window, const QHash<QWidget*, QString>& buddies, bool& ownField) {
    ownField = true;
    for (QWidget* at = w; at && at != window; at = at->parentWidget()) {
        if (buddies.contains(at)) return buddies.value(at);
        const QVariant label = at->property(kNameLabelProperty);
        if (label.isValid()) {
            QString name = LabelText(label);
            const QString state = LabelText(at->property(kNameStateProperty));
            if (!state.isEmpty() && !name.isEmpty()) name += ", " + state;
            return name;
        }
        if (at != w && !at->accessibleName().isEmpty()) return at->accessibleName();
        // A holder that is a control names its inner parts (a drop-down's edit field).
        if (at != w && IsControl(at) && !at->toolTip().isEmpty()) return Clean(at->toolTip());
        ownField = false;
    }
    return {};
}

// The settings card field a control stands in ("File, Mouse Out"), or "".
QString CardFieldName(QWidget* w, QWidget* window) {
    for (QWidget* at = w->parentWidget(); at && at != window; at = at->parentWidget()) {
        const QVariant label = at->property(kNameLabelProperty);
        if (!label.isValid()) continue;
        QString name = LabelText(label);
        const QString state = LabelText(at->property(kNameStateProperty));
        if (!state.isEmpty() && !name.isEmpty()) name += ", " + state;
        return name;
    }
    return {};
}

QString OwnText(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = Clean(button->text());
        if (!text.isEmpty()) return text;
    }
    if (!w->toolTip().isEmpty()) return Clean(w->toolTip());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return Clean(edit->placeholderText());
    return {};
}

QString NameFor(QWidget* w, QWidget* window, const QHash<QWidget*, QString>& buddies) {
    bool ownField = true;
    const QString field = FieldName(w, window, buddies, ownField);
    const QString own = OwnText(w);
    if (field.isEmpty()) return own;
    // The field's editor carries the field's name; its buttons add their own.
    if (ownField || IsMainEditor(w) || own.isEmpty()) {
        if (qobject_cast<QAbstractButton*>(w) && !own.isEmpty() && !ownField) return field + ": " + own;
        return field;
    }
    return field + ": " + own;
}

// Buttons show their text to screen readers already; the rest needs a name.
bool Unnamed(QWidget* w) {
    if (!w->accessibleName().isEmpty()) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return Clean(button->text()).isEmpty();
    return true;
}

QList<QWidget*> Controls(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (IsControl(w)) out << w;
    return out;
}

}  // namespace

void NameControls(QWidget* window) {
    QHash<QWidget*, QString> buddies;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy()) buddies.insert(label->buddy(), LabelName(label));
    for (QWidget* w : Controls(window)) {
        if (!w->accessibleName().isEmpty()) continue;
        // A button that shows its text is named by it; on a settings card the
        // field it acts on comes first, so the Mouse Out and Mouse Over
        // buttons of one row ("Browse", "Built-in") can be told apart.
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !Clean(button->text()).isEmpty()) {
            const QString field = CardFieldName(w, window);
            if (!field.isEmpty()) w->setAccessibleName(field + ": " + Clean(button->text()));
            continue;
        }
        const QString name = NameFor(w, window, buddies);
        if (!name.isEmpty()) w->setAccessibleName(name);
    }
    // A drop-down's list is named after the drop-down.
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->view()->accessibleName().isEmpty()) continue;
        const QString name = combo->accessibleName().isEmpty() ? combo->currentText() : combo->accessibleName();
        if (!name.isEmpty()) combo->view()->setAccessibleName(name);
    }
    // The overflow arrows of the tool bars and the menu bar.
    for (const char* name : {"qt_toolbar_ext_button", "qt_menubar_ext_button"})
        for (QWidget* w : window->findChildren<QWidget*>(name))
            if (w->accessibleName().isEmpty()) w->setAccessibleName(TranslatedText(kMoreCommandsText));
}

void TranslateAndNameWindow(QWidget* window) {
    TranslateWindow(window);
    NameControls(window);
}

QStringList UnnamedControls(QWidget* window) {
    QStringList out;
    for (QWidget* w : Controls(window))
        if (Unnamed(w))
            out << QString("%1 %2 in %3")
                       .arg(w->metaObject()->className(), w->objectName(),
                            w->parentWidget() ? w->parentWidget()->objectName() : QString());
    return out;
}

}  // namespace qv
