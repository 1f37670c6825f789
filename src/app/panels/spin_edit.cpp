/*
 * A number field that keeps any typed text, with two step buttons and the Up/Down keys that add or
 * subtract one from the number it holds, kept within a step range. The inner line edit's
 * textChanged and editingFinished are passed on as the widget's own signals, and focus goes to the
 * line edit through the focus proxy. The step buttons are enabled and disabled along with the
 * widget in changeEvent.
 */
#include "app/panels/spin_edit.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace qv {

namespace {
// The buttons take no focus, so a click leaves the keyboard focus in the text field; auto-repeat
// keeps stepping while a button is held down.
QToolButton* StepButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setFixedSize(16, 11);
    b->setFocusPolicy(Qt::NoFocus);
    b->setObjectName("spinStep");
    return b;
}

// Arrow keys step the number like the buttons.
class StepKeys : public QObject {
public:
    explicit StepKeys(SpinEdit* spin) : QObject(spin), spin_(spin) {}
    // Up and Down presses are consumed here so the line edit never acts on them; every other event
    // goes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                spin_->stepBy(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SpinEdit* spin_;
};
}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)) {
    up_ = StepButton(Qt::UpArrow, this);
    down_ = StepButton(Qt::DownArrow, this);
    up_->setToolTip("Increase");
    down_->setToolTip("Decrease");
    auto* steps = new QVBoxLayout;
    steps->setContentsMargins(0, 0, 0, 0);
    steps->setSpacing(0);
    steps->addWidget(up_);
    steps->addWidget(down_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit_, 1);
    row->addLayout(steps);
    edit_->setMinimumWidth(56);
    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusProxy(edit_);
    edit_->installEventFilter(new StepKeys(this));
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::textChanged);
    connect(edit_, &QLineEdit::editingFinished, this, &SpinEdit::editingFinished);
}

// When the text already matches, the line edit is left untouched.
void SpinEdit::setText(const QString& text) {
    if (edit_->text() != text) edit_->setText(text);
}

void SpinEdit::setStepRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

// Each call appends one more label to the row, after the step buttons.
void SpinEdit::setSuffix(const QString& suffix) {
    auto* label = new QLabel(suffix, this);
    label->setObjectName("spinSuffix");
    static_cast<QHBoxLayout*>(layout())->addWidget(label);
}

// The sum is computed in long long so that a step past the int limits is clamped instead of
// overflowing. For example, "abc" gives 0+1 = 1; "99" with range 0..10 and delta 1 clamps to 10;
// "2147483647" plus 1 clamps to maximum_.
void SpinEdit::stepBy(int delta) {
    bool ok = false;
    long long number = edit_->text().toLongLong(&ok);
    if (!ok) number = 0;
    number = std::clamp<long long>(number + delta, minimum_, maximum_);
    edit_->setText(QString::number(number));
}

void SpinEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        up_->setEnabled(isEnabled());
        down_->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

}  // namespace qv
