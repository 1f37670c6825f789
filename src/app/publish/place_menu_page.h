#pragma once
// The wizard page on which the user places the menu into a web page: a
// plain-text editor showing the page, insert (puts the menu at the text
// cursor) and save (adds the run-time tag and writes the page).
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/publish/page_editing_step.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class PublishPrompts;

using ScriptSource = std::function<std::vector<std::string>()>;

class PlaceMenuPage : public QWidget {
    Q_OBJECT
public:
    // menuName names the menu's marked blocks in the page (MenuBlockName).
    PlaceMenuPage(PublishPrompts& prompts, ScriptSource publishScript, std::string scriptPath, std::string menuName,
                  QWidget* parent = nullptr);

    // Loads the page into the editor with the cursor at its start; false and
    // the reason in error when it cannot be read. A page that holds the menu
    // already says so above the editor.
    bool enter(const std::string& pageFile, std::string& error);
    // Puts the menu's block at the text cursor, or replaces the block where
    // the page holds it; asks before adding a menu beside unmarked menu code.
    void insertMenu();
    // Adds the head tag once and writes the page; a failure is reported and
    // Save stays enabled.
    bool save();
    // The checks before leaving the page; false keeps the wizard on it.
    bool leave(bool forward);

    QPlainTextEdit* editor() const { return edtPage_; }
    // Whether the page was written since it was entered.
    bool saved() const { return saved_; }
    // The text cursor's 0-based line and character position in that line.
    long caretLine() const;
    long caretColumn() const;

private:
    void showLines(bool keepCaret);
    void syncLines();
    void onTextChanged();
    void showCaret();

    PublishPrompts& prompts_;
    ScriptSource publishScript_;
    MenuCode code() const;

    std::string scriptPath_;
    std::string menuName_;
    PageEditingStep step_;
    bool saved_ = false;
    bool showing_ = false;  // the text is being set from the step, not typed
    bool edited_ = false;   // typed since the step last saw the text
    QPlainTextEdit* edtPage_ = nullptr;
    QPushButton* btnInsert_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QLabel* lblCaret_ = nullptr;
    QLabel* lblHoldsMenu_ = nullptr;
};

// The editor's text as page lines ("" is a page without lines) and back, in
// the page's own encoding: UTF-8, or Latin-1 byte for byte (PageCounting::Bytes).
PageLines EditorPageLines(const QString& editorText, PageCounting counting = PageCounting::Utf16);
QString EditorTextOfLines(const PageLines& lines, PageCounting counting = PageCounting::Utf16);

}  // namespace qv
