/*
 * Builds the settings pages from Qt widgets. page makes a frameless scroll area whose content
 * holds a row of columns, column adds a vertical layout to that row, and card appends a titled
 * frame with a grid to a column. A Card then fills its grid through row, stateHeaders and wide,
 * which share nextRow as the cursor for the next grid row. row also links each value control to
 * its caption and column header, so screen readers can name it. The control factories create
 * edits, spin boxes, lists, check boxes, radio buttons and toggles and register each under its
 * name; button, inRow and note register nothing.
 */
#include "app/panels/page_kit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/lang/lang_properties.h"
#include "app/panels/color_field_editor.h"
#include "app/panels/control_registry.h"
#include "app/panels/spin_edit.h"
#include "core/lang/lang_startup.h"

namespace qv {

// The caption goes in column 0. Without over, out spans both value columns; for example,
// row("Width", w) at nextRow 3 puts w at (3,1) spanning two columns.
void Card::row(const QString& label, QWidget* out, QWidget* over) {
    auto* caption = new QLabel(label, frame);
    caption->setObjectName("rowLabel");
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(caption, nextRow, 0);
    grid->addWidget(out, nextRow, 1, 1, over ? 1 : 2);
    if (over) grid->addWidget(over, nextRow, 2);
    // Screen readers name the value controls after the row and, with two
    // states, after the column.
    out->setProperty(kNameLabelProperty, QVariant::fromValue<QObject*>(caption));
    if (over) {
        over->setProperty(kNameLabelProperty, QVariant::fromValue<QObject*>(caption));
        // headers are set only by stateHeaders, so rows added before it name their controls after
        // the row caption alone.
        if (headers[0]) out->setProperty(kNameStateProperty, QVariant::fromValue<QObject*>(headers[0]));
        if (headers[1]) over->setProperty(kNameStateProperty, QVariant::fromValue<QObject*>(headers[1]));
    }
    ++nextRow;
}

// Both headers go on the current grid row. Equal stretch on columns 1 and 2 gives the Mouse Out
// and Mouse Over controls the same width.
void Card::stateHeaders() {
    for (int c = 1; c <= 2; ++c) {
        auto* header = new QLabel(c == 1 ? "Mouse Out" : "Mouse Over", frame);
        header->setObjectName("stateHeader");
        headers[c - 1] = header;
        grid->addWidget(header, nextRow, c);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    ++nextRow;
}

// Fills columns 0 to 2 of the current row and advances the cursor in the same call.
void Card::wide(QWidget* widget) { grid->addWidget(widget, nextRow++, 0, 1, 3); }

// columns is an out parameter that the caller fills with column(). Because the area is
// widget-resizable, the content follows the viewport's width.
QWidget* PageKit::page(QHBoxLayout*& columns) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own: an empty stop a screen reader cannot name.
    // The page still scrolls to the field that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName("pageContent");
    columns = new QHBoxLayout(content);
    columns->setContentsMargins(10, 8, 10, 8);
    columns->setSpacing(12);
    scroll->setWidget(content);
    return scroll;
}

QVBoxLayout* PageKit::column(QHBoxLayout* columns, int stretch) {
    auto* col = new QVBoxLayout;
    col->setSpacing(8);
    columns->addLayout(col, stretch);
    return col;
}

Card PageKit::card(QVBoxLayout* column, const QString& title) {
    auto* frame = new QFrame;
    frame->setObjectName("card");
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(12, 6, 12, 8);
    outer->setSpacing(4);
    auto* heading = new QLabel(title, frame);
    heading->setObjectName("cardTitle");
    outer->addWidget(heading);
    // A control of the card without a row label of its own is named after the card.
    frame->setProperty(kNameLabelProperty, QVariant::fromValue<QObject*>(heading));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    // Cards keep their natural height; the column's last stretch takes the rest.
    if (column->count() > 0 && column->itemAt(column->count() - 1)->spacerItem())
        column->insertWidget(column->count() - 1, frame);
    else {
        // The first card of a column is added and followed by a stretch. Later cards are inserted
        // before that stretch: with card A and the stretch, count is 2, so the next card goes in
        // at index 1.
        column->addWidget(frame);
        column->addStretch(1);
    }
    // The Card holds only the frame and grid pointers, with nextRow 0. Rows must be added through
    // one Card value, since each copy keeps its own row cursor.
    return Card{frame, grid};
}

QLineEdit* PageKit::edit(const QString& name) {
    auto* e = new QLineEdit;
    // The control is registered under the name its binding table uses, and is looked up again by
    // that name elsewhere.
    registry_.add(name, e);
    return e;
}

SpinEdit* PageKit::spin(const QString& name, int stepMin, int stepMax, const QString& suffix) {
    auto* s = new SpinEdit;
    s->setStepRange(stepMin, stepMax);
    if (!suffix.isEmpty()) s->setSuffix(suffix);
    // The width cap is 110 without a suffix and 130 with one, which leaves room for the suffix
    // text.
    s->setMaximumWidth(suffix.isEmpty() ? 110 : 130);
    registry_.add(name, s);
    return s;
}

namespace {
// Long entries (font stacks, effect names) must not widen the page beyond the window.
QComboBox* NarrowCombo() {
    auto* c = new QComboBox;
    // The size hint comes from a minimum contents length of 4 characters rather than from the
    // longest item.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(4);
    return c;
}
}  // namespace

QComboBox* PageKit::fixedList(const QString& name, const QStringList& items) {
    auto* c = NarrowCombo();
    c->addItems(items);
    registry_.add(name, c);
    return c;
}

QComboBox* PageKit::editableList(const QString& name, const QStringList& items) {
    auto* c = NarrowCombo();
    c->setEditable(true);
    // Typed text stays in the edit and is never added to the item list.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    registry_.add(name, c);
    return c;
}

QCheckBox* PageKit::check(const QString& name, const QString& caption) {
    auto* c = new QCheckBox(caption);
    registry_.add(name, c);
    return c;
}

QRadioButton* PageKit::radio(const QString& name, const QString& caption, QButtonGroup* group) {
    auto* r = new QRadioButton(caption);
    group->addButton(r);
    registry_.add(name, r);
    return r;
}

QToolButton* PageKit::toggle(const QString& name, const QString& text, const QString& tip, QButtonGroup* group) {
    auto* t = new QToolButton;
    t->setText(text);
    t->setToolTip(tip);
    t->setCheckable(true);
    // Wide enough for the caption the window will show once translated.
    const QString shown = QString::fromStdString(TranslateText(text.toStdString()));
    const QFontMetrics metrics = t->fontMetrics();
    const int width = qMax(metrics.horizontalAdvance(text), metrics.horizontalAdvance(shown));
    t->setMinimumSize(qMax(30, width + 20), 26);
    if (group) group->addButton(t);
    registry_.add(name, t);
    return t;
}

QPushButton* PageKit::button(const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption);
    // Not registered; connectActions finds the button by this object name.
    b->setObjectName(name);
    // Keeps Enter in a dialog from triggering this button.
    b->setAutoDefault(false);
    return b;
}

QWidget* PageKit::colorField(const QString& editName, const QString& buttonName) {
    QLineEdit* e = edit(editName);
    e->setMaximumWidth(90);
    auto* b = new QToolButton;
    b->setObjectName(buttonName);
    // Binds the edit and the swatch button as one colour field, with the given tooltip text.
    colors_.bind(e, b, "Choose a colour");
    return inRow({e, b});
}

QWidget* PageKit::pathField(const QString& editName, const QString& browseName, bool builtIn) {
    QLineEdit* e = edit(editName);
    e->setMinimumWidth(80);
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    h->addWidget(e, 1);
    h->addWidget(button(browseName, "Browse"));
    if (builtIn) {
        auto* images = new QToolButton;
        // setBuiltInImageFolder finds the button by this derived name and fills its menu.
        images->setObjectName(BuiltInButtonName(editName));
        images->setText("Built-in");
        images->setToolTip("The menu's own images");
        // A click opens the menu at once instead of firing a click.
        images->setPopupMode(QToolButton::InstantPopup);
        h->addWidget(images);
    }
    return row;
}

// Drops the first three characters of the edit's name, so "edtIcon" gives "btnIconBuiltIn".
QString BuiltInButtonName(const QString& editName) { return "btn" + editName.mid(3) + "BuiltIn"; }

// stretchEnd adds a trailing stretch, which keeps the controls packed to the left.
QWidget* PageKit::inRow(std::initializer_list<QWidget*> widgets, bool stretchEnd) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    for (QWidget* w : widgets) h->addWidget(w);
    if (stretchEnd) h->addStretch(1);
    return row;
}

QLabel* PageKit::note(const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName("note");
    // Notes wrap instead of widening the card.
    l->setWordWrap(true);
    return l;
}

}  // namespace qv
