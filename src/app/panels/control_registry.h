#pragma once
// Named settings controls and their values: moves values between the widgets
// and the core's ControlValues and reports every change by control name.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include "core/panels/control_values.h"

class QWidget;

namespace qv {

class ControlRegistry : public QObject {
    Q_OBJECT
public:
    explicit ControlRegistry(QObject* parent = nullptr) : QObject(parent) {}

    // Registers a control under its name (also set as its object name).
    // Supported: QLineEdit, SpinEdit, QPlainTextEdit, QComboBox (an editable
    // one holds its text, a fixed one its index), checkable buttons, and
    // QListWidget cursor lists (row, plus the custom entry's caption and path).
    void add(const QString& name, QWidget* control);
    QWidget* control(const QString& name) const { return controls_.value(name); }
    template <typename T>
    T* get(const QString& name) const { return qobject_cast<T*>(control(name)); }
    QStringList names() const { return controls_.keys(); }

    ControlValues read() const;
    // Sets every control named in values; controls whose value is unchanged are not touched.
    void write(const ControlValues& values);

    // Shows the named controls as holding no single value (several selected
    // items differ): empty with the placeholder text, a check box half
    // checked, a fixed list without selection. Controls shown mixed before
    // and not named now get their usual look back.
    void showMixed(const QSet<QString>& names, const QString& placeholder);
    bool isMixed(const QString& name) const { return mixed_.contains(name); }

    QString value(const QString& name) const;
    void setValue(const QString& name, const QString& value);

signals:
    void changed(const QString& name);

private:
    void setMixedLook(QWidget* control, bool mixed, const QString& placeholder);

    QHash<QString, QWidget*> controls_;
    QSet<QString> mixed_;
};

// The custom entry of a cursor list keeps its file path in this item data role.
inline constexpr int kCursorPathRole = 0x0100 + 1;

}  // namespace qv
