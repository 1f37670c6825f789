#pragma once
// Building blocks of the settings pages: cards with aligned, labelled rows,
// and controls that register themselves under their names.
#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class QWidget;

namespace qv {

class ColorFieldEditor;
class ControlRegistry;
class SpinEdit;

// A titled card whose rows are a label column and one or two value columns.
struct Card {
    QFrame* frame;
    QGridLayout* grid;
    int nextRow = 0;
    QLabel* headers[2] = {nullptr, nullptr};  // "Mouse Out" and "Mouse Over", once shown
    // A label and a control (or a row of controls) in the value column(s).
    void row(const QString& label, QWidget* out, QWidget* over = nullptr);
    // Column headers "Mouse Out" and "Mouse Over".
    void stateHeaders();
    // A control spanning all columns.
    void wide(QWidget* widget);
};

class PageKit {
public:
    PageKit(ControlRegistry& registry, ColorFieldEditor& colors) : registry_(registry), colors_(colors) {}

    // A page: a scrollable area whose content lines cards up in columns.
    QWidget* page(QHBoxLayout*& columns);
    // A column of cards inside a page.
    QVBoxLayout* column(QHBoxLayout* columns, int stretch = 1);
    Card card(QVBoxLayout* column, const QString& title);

    QLineEdit* edit(const QString& name);
    SpinEdit* spin(const QString& name, int stepMin, int stepMax, const QString& suffix = QString());
    QComboBox* fixedList(const QString& name, const QStringList& items);
    QComboBox* editableList(const QString& name, const QStringList& items);
    QCheckBox* check(const QString& name, const QString& caption);
    QRadioButton* radio(const QString& name, const QString& caption, QButtonGroup* group);
    QToolButton* toggle(const QString& name, const QString& text, const QString& tip, QButtonGroup* group = nullptr);
    // A plain command button (not a bound control); found by its object name.
    QPushButton* button(const QString& name, const QString& caption);
    // A colour edit with its swatch button, bound to the colour editor.
    QWidget* colorField(const QString& editName, const QString& buttonName);
    // A path edit with a "Browse" button.
    // An image path with Browse; with builtIn also a "Built-in" button whose
    // menu (filled by the panel area) offers the run-time's own images. Its
    // name is the edit's with "btn" for "edt" and "BuiltIn" added.
    QWidget* pathField(const QString& editName, const QString& browseName, bool builtIn = false);
    // Controls side by side.
    QWidget* inRow(std::initializer_list<QWidget*> widgets, bool stretchEnd = true);
    QLabel* note(const QString& text);

    ControlRegistry& registry() { return registry_; }

private:
    ControlRegistry& registry_;
    ColorFieldEditor& colors_;
};

// The name of a path field's "Built-in" button.
QString BuiltInButtonName(const QString& editName);

}  // namespace qv
