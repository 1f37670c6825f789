#pragma once
// Every modal message and dialog of the publish wizard goes through
// PublishPrompts, so tests answer them without a real modal window.
#include <QString>

class QWidget;

namespace qv {

enum class MessageKind { Warning, Confirmation };

class PublishPrompts {
public:
    virtual ~PublishPrompts() = default;
    // A warning or error with an OK button.
    virtual void warn(QWidget* parent, const QString& message) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& question, MessageKind kind) = 0;
    // File dialogs: filters in the "description|patterns|..." form, starting
    // with startName; "" when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& startName, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& startName, const QString& filter) = 0;
    // A folder chooser starting at startFolder; "" when cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& label,
                                 const QString& startFolder) = 0;
    // Opens a published page in the default browser.
    virtual void openPage(QWidget* parent, const QString& pageFile);
};

// Real message boxes and dialogs.
class DialogPublishPrompts : public PublishPrompts {
public:
    void warn(QWidget* parent, const QString& message) override;
    bool askYesNo(QWidget* parent, const QString& question, MessageKind kind) override;
    QString openFileName(QWidget* parent, const QString& startName, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& startName, const QString& filter) override;
    QString chooseFolder(QWidget* parent, const QString& title, const QString& label,
                         const QString& startFolder) override;
};

// "HTML Files (*.htm;*.html)|*.htm;*.html" -> "HTML Files (*.htm *.html)": the
// patterns in the form the Qt dialogs read.
QString DialogFilter(const QString& filter);

}  // namespace qv
