#pragma once
// A number edit with step buttons that keeps whatever text is typed: the
// settings pages correct the text themselves before writing it, so the edit
// must not refuse or reformat input the way QSpinBox does.
#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace qv {

class SpinEdit : public QWidget {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    QString text() const { return edit_->text(); }
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return edit_; }
    // Range of the step buttons; typing is not limited by it.
    void setStepRange(int minimum, int maximum);
    void setSuffix(const QString& suffix);
    // The number plus delta, from 0 when the edit holds no number, kept in the step range.
    void stepBy(int delta);

signals:
    void textChanged(const QString& text);
    void editingFinished();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0;
    int maximum_ = 2147483647;
};

}  // namespace qv
