#pragma once
// Every modal question, message and file dialog of the main window goes
// through UserPrompts, so tests answer them without a real modal box.
#include <QString>

class QWidget;

namespace qv {

enum class Answer { Yes, No, Cancel };

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& question) = 0;
    virtual void showError(QWidget* parent, const QString& message) = 0;
    // Filters in the "description|patterns|..." form; "" when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    // Asks before overwriting the name as typed.
    virtual QString saveFileName(QWidget* parent, const QString& filter) = 0;

    // The folder the next file dialog opens in ("" for the dialog's own choice).
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    QString startFolder() const { return startFolder_; }

private:
    QString startFolder_;
};

// Real message boxes and file dialogs.
class DialogPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget* parent, const QString& question) override;
    void showError(QWidget* parent, const QString& message) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;
};

// "Project Files (*.qvx)|*.qvx|All Files (*.*)|*.*" -> "Project Files (*.qvx);;All Files (*.*)".
QString QtFileFilter(const QString& filter);

}  // namespace qv
