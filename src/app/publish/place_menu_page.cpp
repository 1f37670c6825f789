/*
 * Shows a web page's text in a plain-text editor so the user can place the menu, while a
 * PageEditingStep does the reading, inserting, scanning and writing. The page lives in two forms:
 * typing only marks the text as edited, and syncLines copies the editor text into the step before
 * every insert, save or leave. After the step changes its lines, showLines writes them back into
 * the editor. The showing_ flag keeps those writes from counting as typing, and every question or
 * warning goes through PublishPrompts.
 */
#include "app/publish/place_menu_page.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/lang/lang_properties.h"
#include "app/publish/publish_messages.h"
#include "app/publish/publish_prompts.h"

namespace qv {

static const char* kInstruction =
    "Move the text cursor (|) to where you want to place your menu and click the Insert button. Make sure "
    "the "
    "menu is placed within the range of <BODY>...</BODY> of the HTML file.";

// Splits on '\n', so "a\n" gives the two lines "a" and "", while an empty text gives no lines at
// all. With Bytes counting, "é€" becomes the byte 0xE9 followed by "&#8364;".
PageLines EditorPageLines(const QString& editorText, PageCounting counting) {
    PageLines lines;
    if (editorText.isEmpty()) return lines;
    for (const QString& line : editorText.split('\n')) {
        if (counting == PageCounting::Utf16) {
            // toStdString yields UTF-8, so each line holds the page's UTF-8 bytes.
            lines.push_back(line.toStdString());
        } else {
            // Characters beyond Latin-1 (typed or pasted) have no byte of
            // their own in the page's encoding: written as HTML references.
            std::string bytes;
            // toUcs4 joins surrogate pairs, so a character outside the basic plane becomes one
            // reference rather than two.
            for (char32_t code : line.toUcs4()) {
                if (code < 0x100)
                    bytes += char(code);
                else
                    bytes += "&#" + std::to_string(uint32_t(code)) + ";";
            }
            lines.push_back(std::move(bytes));
        }
    }
    return lines;
}

// The reverse of EditorPageLines: lines are joined with '\n', and Bytes lines are read as Latin-1,
// one character per byte. References written on the way in stay literal text, so "&#8364;" does
// not turn back into "€".
QString EditorTextOfLines(const PageLines& lines, PageCounting counting) {
    QStringList text;
    for (const std::string& line : lines)
        text << (counting == PageCounting::Utf16 ? QString::fromStdString(line)
                                                 : QString::fromLatin1(line.data(), qsizetype(line.size())));
    return text.join('\n');
}

// The document's own text: unlike toPlainText it keeps non-breaking spaces,
// which a web page may hold on purpose.
static QString RawEditorText(const QPlainTextEdit* editor) {
    // toRawText separates blocks with U+2029 and may hold U+2028; both become '\n' so the lines
    // match what the user sees.
    QString text = editor->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace(QChar::LineSeparator, '\n');
    return text;
}

PlaceMenuPage::PlaceMenuPage(PublishPrompts& prompts, ScriptSource publishScript, std::string scriptPath,
                             std::string menuName, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      publishScript_(std::move(publishScript)),
      scriptPath_(std::move(scriptPath)),
      menuName_(std::move(menuName)) {
    auto* instruction = new QLabel(kInstruction, this);
    instruction->setWordWrap(true);
    instruction->setTextFormat(Qt::PlainText);

    lblHoldsMenu_ = new QLabel(this);
    lblHoldsMenu_->setObjectName("lblHoldsMenu");
    lblHoldsMenu_->setProperty(kKeepTextProperty, true);  // set from the message table
    lblHoldsMenu_->setWordWrap(true);
    lblHoldsMenu_->setTextFormat(Qt::PlainText);
    lblHoldsMenu_->hide();

    edtPage_ = new QPlainTextEdit(this);
    edtPage_->setObjectName("edtPage");
    instruction->setBuddy(edtPage_);
    edtPage_->setProperty(kHoldsDataProperty, true);  // the user's page, never translated
    edtPage_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtPage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtPage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The inserted block stays marked while the user looks at the buttons.
    QPalette palette = edtPage_->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    edtPage_->setPalette(palette);
    edtPage_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    btnInsert_ = new QPushButton("&Insert", this);
    btnInsert_->setObjectName("btnInsert");
    btnSave_ = new QPushButton("&Save", this);
    btnSave_->setObjectName("btnSave");
    btnSave_->setEnabled(false);
    lblCaret_ = new QLabel(this);
    lblCaret_->setObjectName("lblCaret");
    lblCaret_->setProperty(kKeepTextProperty, true);  // the caret position, not a caption

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblCaret_);
    buttons->addStretch();
    buttons->addWidget(btnInsert_);
    buttons->addWidget(btnSave_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(instruction);
    layout->addWidget(lblHoldsMenu_);
    layout->addWidget(edtPage_, 1);
    layout->addLayout(buttons);

    // Typing enables Save through onTextChanged, and every caret move refreshes the position
    // label.
    connect(edtPage_, &QPlainTextEdit::textChanged, this, &PlaceMenuPage::onTextChanged);
    connect(edtPage_, &QPlainTextEdit::cursorPositionChanged, this, &PlaceMenuPage::showCaret);
    connect(btnInsert_, &QPushButton::clicked, this, &PlaceMenuPage::insertMenu);
    connect(btnSave_, &QPushButton::clicked, this, [this] { save(); });
    // Fills the caret label before any page is loaded.
    showCaret();
}

// When the step cannot read the file, the editor and flags keep the previous page.
bool PlaceMenuPage::enter(const std::string& pageFile, std::string& error) {
    if (!step_.enter(pageFile, error)) return false;
    showing_ = true;
    // showing_ makes onTextChanged ignore the load; edited_ and saved_ are then reset because a
    // new page starts clean.
    edtPage_->setPlainText(EditorTextOfLines(step_.lines(), step_.counting()));
    showing_ = false;
    edited_ = false;
    saved_ = false;
    edtPage_->moveCursor(QTextCursor::Start);
    btnSave_->setEnabled(false);
    // The note above the editor appears only when the step finds the menu's body block in the
    // page.
    const bool holds = step_.scan(menuName_).body.found();
    lblHoldsMenu_->setText(holds ? Message(Msg::PageHoldsMenu).arg(QString::fromStdString(menuName_)) : QString());
    lblHoldsMenu_->setVisible(holds);
    showCaret();
    return true;
}

// Any typing marks the text edited and enables Save, even when it restores the original content.
void PlaceMenuPage::onTextChanged() {
    if (showing_) return;
    edited_ = true;
    btnSave_->setEnabled(true);
}

// Copies the whole editor text only after typing, so otherwise the step keeps its lines as it set
// them; clearing edited_ makes repeat calls do nothing until the next keystroke.
void PlaceMenuPage::syncLines() {
    if (!edited_) return;
    step_.setLines(EditorPageLines(RawEditorText(edtPage_), step_.counting()));
    edited_ = false;
}

// characterCount includes the final block separator, so the last valid caret position is count -
// 1. A caret at 120 in new text of 100 characters (count 101) lands at 100.
void PlaceMenuPage::showLines(bool keepCaret) {
    int caret = edtPage_->textCursor().position();
    QTextCursor all(edtPage_->document());
    all.select(QTextCursor::Document);
    showing_ = true;
    all.insertText(EditorTextOfLines(step_.lines(), step_.counting()));  // one undo step
    showing_ = false;
    if (keepCaret) {
        QTextCursor c = edtPage_->textCursor();
        c.setPosition(std::min(caret, edtPage_->document()->characterCount() - 1));
        edtPage_->setTextCursor(c);
    }
    // Save follows the step's own state rather than edited_.
    btnSave_->setEnabled(step_.saveEnabled());
}

// With wrapping off, each block is one '\n' line, so blockNumber is the 0-based line that the
// step's lines use.
long PlaceMenuPage::caretLine() const { return edtPage_->textCursor().blockNumber(); }
long PlaceMenuPage::caretColumn() const { return edtPage_->textCursor().positionInBlock(); }

void PlaceMenuPage::showCaret() {
    lblCaret_->setText(Message(Msg::CaretPosition).arg(caretLine() + 1).arg(caretColumn() + 1));
}

MenuCode PlaceMenuPage::code() const {
    // The script lines are produced afresh by publishScript_ on each call; the markup is empty
    // when no publishMarkup_ is set.
    return MenuCode{menuName_, scriptPath_, publishScript_(), publishMarkup_ ? publishMarkup_() : std::string()};
}

void PlaceMenuPage::insertMenu() {
    // Sync first so the insertion works on the typed text; clearing the selection makes the caret,
    // not a selected range, the insertion point.
    syncLines();
    QTextCursor cursor = edtPage_->textCursor();
    cursor.clearSelection();
    edtPage_->setTextCursor(cursor);
    const long line = caretLine();
    const long column = caretColumn();
    const MenuCode menu = code();
    PageEditingStep::Insertion inserted = step_.insert(menu, line, column);
    // The lines of unmarked code are listed for the user, for example "12, 40".
    if (inserted.result == PagePublishResult::UnmarkedFound) {
        QStringList lines;
        for (size_t l : inserted.unmarkedLines) lines << QString::number(l);
        if (!prompts_.askYesNo(this, Message(Msg::UnmarkedCode).arg(lines.join(", ")), MessageKind::Confirmation))
            return;
        // The extra true lets the insertion go ahead beside the unmarked code the user accepted.
        inserted = step_.insert(menu, line, column, true);
    }
    // A broken page is reported with the scan's problem and the editor is left unchanged.
    if (inserted.result == PagePublishResult::Broken) {
        prompts_.warn(this, QString::fromStdString(step_.scan(menuName_).problem));
        return;
    }
    showLines(false);
    QTextCursor selection = edtPage_->textCursor();
    // The returned range is in editor positions; the new block ends up selected and, through the
    // palette set above, stays visible.
    selection.setPosition(int(inserted.range.start));
    selection.setPosition(int(inserted.range.start + inserted.range.length), QTextCursor::KeepAnchor);
    edtPage_->setTextCursor(selection);
    edtPage_->setFocus();
}

bool PlaceMenuPage::save() {
    syncLines();
    std::string error;
    // The menu code is rebuilt at each save, so it takes the current script.
    bool saved = step_.save(code(), error);
    showLines(true);  // the head tag is in the text even when writing failed
    if (!saved) prompts_.warn(this, QString::fromStdString(error));
    // saved_ stays true once any save since enter has succeeded.
    saved_ = saved_ || saved;
    return saved;
}

bool PlaceMenuPage::leave(bool forward) {
    // Sync first so checkLeave judges the text as typed.
    syncLines();
    switch (step_.checkLeave(forward)) {
        case PageEditingStep::LeaveQuestion::SaveChanges:
            // A page that could not be written is not left behind unsaved.
            if (prompts_.askYesNo(this, Message(Msg::ContentChanged), MessageKind::Confirmation)) return save();
            // Answering No leaves without writing.
            return true;
        case PageEditingStep::LeaveQuestion::ProceedWithoutMenu:
            // Answering No keeps the wizard on this page so the menu can still be inserted.
            return prompts_.askYesNo(this, Message(Msg::NeedInsert), MessageKind::Confirmation);
        case PageEditingStep::LeaveQuestion::None:
            break;
    }
    return true;
}

}  // namespace qv
