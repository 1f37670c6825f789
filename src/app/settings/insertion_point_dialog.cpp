/*
 * Shows a web page's source read-only in a fixed-width editor so the user can place the caret
 * where the menu goes, and converts between the editor's character offset and a zero-based line
 * and column PagePosition. The page is loaded into lines_ once, in the constructor. If the file is
 * missing or fails to load, the editor stays empty, a warning label names the page, and OK is
 * disabled. PickInsertionPoint runs the dialog modally and writes the caret point back only when
 * OK is pressed.
 */
#include "app/settings/insertion_point_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/app/dialog_kit.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/publish/place_menu_page.h"
#include "app/settings/settings_texts.h"
#include "core/settings/insertion_point.h"

namespace qv {

InsertionPointDialog::InsertionPointDialog(const QString& page, PagePosition pos, QWidget* parent) : QDialog(parent) {
    setObjectName("frmFilePosition");
    setWindowTitle(TxtPickerTitle);
    auto* instruction = new QLabel(TxtPickerInstruction, this);
    auto* example = new QLabel(TxtPickerExample, this);
    example->setTextFormat(Qt::PlainText);
    edtSource_ = new QPlainTextEdit(this);
    edtSource_->setProperty(kHoldsDataProperty, true);  // the user's page
    edtSource_->setObjectName("edtSource");
    instruction->setBuddy(edtSource_);
    edtSource_->setReadOnly(true);
    // Read-only, yet with a visible caret the keyboard and mouse can move.
    edtSource_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edtSource_->setLineWrapMode(QPlainTextEdit::NoWrap);
    edtSource_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtSource_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtSource_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lblCaret_ = new QLabel(this);
    lblCaret_->setProperty(kKeepTextProperty, true);  // the caret position, not a caption
    lblCaret_->setObjectName("lblCaret");
    auto* missing = new QLabel(this);
    missing->setObjectName("lblMissing");
    missing->setProperty(kKeepTextProperty, true);  // names the user's page
    missing->setWordWrap(true);
    missing->setStyleSheet("color: #B00020;");

    std::string error;
    // isFile is checked first so a missing path or a directory never reaches LoadPage. On failure
    // lines_ is emptied so that the blank editor and the offset conversions agree.
    found_ = QFileInfo(page).isFile() && LoadPage(page.toStdString(), lines_, error);
    if (!found_) {
        lines_.clear();
        missing->setText(Message(Msg::PageMissing).arg(page));
    }
    missing->setVisible(!found_);
    // The editor text is built from lines_, the same lines the offset conversions use, so caret
    // offsets and points stay consistent.
    edtSource_->setPlainText(EditorTextOfLines(lines_));

    QDialogButtonBox* box = OkCancelButtons(this, &btnOk_);
    // Without the page there is no point to confirm: the stored one stays.
    btnOk_->setEnabled(found_);
    connect(edtSource_, &QPlainTextEdit::cursorPositionChanged, this, &InsertionPointDialog::showCaret);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCaret_);
    bottom->addStretch();
    bottom->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instruction);
    layout->addWidget(example);
    layout->addWidget(missing);
    layout->addWidget(edtSource_, 1);
    layout->addLayout(bottom);
    resize(720, 520);
    // This runs after the text is set because the offset depends on lines_; it also fills in the
    // caret label.
    setCaretPoint(pos);
    edtSource_->setFocus();
}

PagePosition InsertionPointDialog::caretPoint() const {
    // Maps the caret's character offset back to a line and column; PagePosition is filled column
    // first, then line.
    PagePoint p = PointOfEditorOffset(lines_, size_t(edtSource_->textCursor().position()));
    return {std::int32_t(p.column), std::int32_t(p.line)};
}

void InsertionPointDialog::setCaretPoint(PagePosition pos) {
    QTextCursor cursor = edtSource_->textCursor();
    cursor.setPosition(int(EditorOffsetOfPoint(lines_, pos.line, pos.column)));
    edtSource_->setTextCursor(cursor);
    edtSource_->ensureCursorVisible();
    showCaret();
}

void InsertionPointDialog::showCaret() {
    PagePosition p = caretPoint();
    lblCaret_->setText(Message(Msg::CaretPosition).arg(p.line + 1).arg(p.column + 1));
}

// pos supplies the starting caret and is overwritten only when the dialog is accepted; the return
// value tells which happened.
bool PickInsertionPoint(QWidget* parent, const QString& page, PagePosition& pos) {
    InsertionPointDialog picker(page, pos, parent);
    if (picker.exec() != QDialog::Accepted) return false;
    pos = picker.caretPoint();
    return true;
}

// Translation and naming run after the base show event, each time the dialog is shown.
void InsertionPointDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateAndNameWindow(this);
}

}  // namespace qv
