/*
 * Builds the font stack editor (TfrmFontStack) and the font list window (TfrmFontList) as Qt
 * dialogs over the FontStackEdit and FontListEdit models. Every command syncs the model's
 * selection from the list widget, runs one model operation, beeps on a false result and then
 * redraws from the model through ShowRows, so the widgets only mirror model state. The list window
 * creates the stack editor on first use and runs it modally for Add and Edit; a test runner and a
 * test beep can replace both. Cancel restores each model's starting state before the dialog
 * closes.
 */
#include "app/settings/font_list_windows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/settings/font_list_box.h"
#include "app/settings/settings_texts.h"

namespace qv {

// Turning auto-default off keeps focused command buttons from taking Enter away from the dialog's
// default button.
static QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Creates the OK and Cancel row with fixed object names and wires accepted and rejected to the
// dialog, so Cancel goes through the overridden reject.
static QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(TxtOk, QDialogButtonBox::AcceptRole)->setObjectName("btnOK");
    box->addButton(TxtCancel, QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

// Returns the current row only if its item is also highlighted; a current but unselected item, or
// no current item, gives -1, which the commands treat as nothing selected.
static int SelectedRow(const QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

// Redraws with signals blocked so that clearing and re-selecting rows do not call back into the
// model's select(). A negative selection clears the highlight.
static void ShowRows(QListWidget* list, const std::vector<std::string>& rows, int selected) {
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& r : rows) list->addItem(QString::fromStdString(r));
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
}

// --- Stack editor --------------------------------------------------------

TfrmFontStack::TfrmFontStack(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFontStack");
    setWindowTitle(TxtFontStackTitle);
    lstAvailable_ = new TFontListBox(this);
    // Spare width goes 3 to 2 to the available and chosen lists, while the button columns keep
    // their natural size.
    lstAvailable_->setProperty(kHoldsDataProperty, true);  // font names
    lstAvailable_->setObjectName("lstAvailable");
    // Generic families close a stack; browsers always have them.
    lstAvailable_->setExtraFamilies({"serif", "sans-serif", "monospace", "cursive", "fantasy"});
    lstChosen_ = new QListWidget(this);
    lstChosen_->setProperty(kHoldsDataProperty, true);
    lstChosen_->setObjectName("lstChosen");
    auto* btnCopy = Button(this, "btnCopy", TxtCopyFont);
    btnCopy->setToolTip(TxtCopyFontHint);
    auto* btnRemove = Button(this, "btnRemove", TxtRemoveFont);
    btnRemove->setToolTip(TxtRemoveFontHint);
    auto* btnUp = Button(this, "btnUp", TxtUp);
    auto* btnDown = Button(this, "btnDown", TxtDown);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(TxtAvailableFonts, this), 0, 0);
    grid->addWidget(new QLabel(TxtChosenFonts, this), 0, 2);
    grid->addWidget(lstAvailable_, 1, 0);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnCopy);
    middle->addWidget(btnRemove);
    middle->addStretch();
    grid->addLayout(middle, 1, 1);
    grid->addWidget(lstChosen_, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(btnUp);
    side->addWidget(btnDown);
    side->addStretch();
    grid->addLayout(side, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(OkCancel(this));
    resize(640, 440);

    connect(btnCopy, &QPushButton::clicked, this, &TfrmFontStack::copyFont);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmFontStack::removeFont);
    connect(btnUp, &QPushButton::clicked, this, &TfrmFontStack::moveUp);
    connect(btnDown, &QPushButton::clicked, this, &TfrmFontStack::moveDown);
    connect(lstAvailable_, &QListWidget::itemDoubleClicked, this, &TfrmFontStack::copyFont);
    connect(lstChosen_, &QListWidget::itemDoubleClicked, this, &TfrmFontStack::removeFont);
    // Keeps the model's selection in step with the user's clicks in the chosen list.
    connect(lstChosen_, &QListWidget::currentRowChanged, this, [this](int row) { edit_.select(row); });
}

// Each time the window is shown it is translated after the base show event, and the installed
// fonts load at that point rather than in the constructor.
void TfrmFontStack::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateWindow(this);
    loadFonts();
}

void TfrmFontStack::loadFonts() { lstAvailable_->setActive(true); }

// A hook set through setBeep replaces QApplication::beep.
void TfrmFontStack::beep() {
    if (beep_)
        beep_();
    else
        QApplication::beep();
}

// Passes the stack text to the model and shows the fonts it yields, along with the model's
// selection.
void TfrmFontStack::setStack(const QString& stack) {
    edit_.setStack(stack.toStdString());
    showChosen();
}

QString TfrmFontStack::stack() const { return QString::fromStdString(edit_.stack()); }

void TfrmFontStack::showChosen() { ShowRows(lstChosen_, edit_.chosen(), edit_.selected()); }

// With no highlighted available font, copy receives an empty name, and a false result beeps.
void TfrmFontStack::copyFont() {
    const int row = SelectedRow(lstAvailable_);
    if (!edit_.copy(row < 0 ? std::string() : lstAvailable_->fontName(row).toStdString())) beep();
    showChosen();
}

// The widget's selection is pushed into the model before remove, so the model acts on what the
// user sees highlighted.
void TfrmFontStack::removeFont() {
    edit_.select(SelectedRow(lstChosen_));
    if (!edit_.remove()) beep();
    showChosen();
}

void TfrmFontStack::moveUp() {
    edit_.select(SelectedRow(lstChosen_));
    // The selection is captured before up() so that, if the move fails while a font is selected,
    // row 0 can be reselected after the beep.
    const bool selected = edit_.selected() >= 0;
    if (!edit_.up()) {
        beep();
        if (selected) edit_.select(0);  // at the top: the first font stays selected
    }
    showChosen();
}

void TfrmFontStack::moveDown() {
    edit_.select(SelectedRow(lstChosen_));
    if (!edit_.down()) beep();
    showChosen();
}

// cancel restores the starting stack before the base reject, so stack() afterwards reports it.
void TfrmFontStack::reject() {
    edit_.cancel();
    showChosen();
    QDialog::reject();
}

// --- Font list window ----------------------------------------------------

TfrmFontList::TfrmFontList(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFontList");
    setWindowTitle(TxtFontListTitle);
    lstFonts_ = new QListWidget(this);
    lstFonts_->setProperty(kHoldsDataProperty, true);  // the user's font stacks
    lstFonts_->setObjectName("lstFonts");
    auto* buttons = new QVBoxLayout;
    // Each entry pairs a button's object name and caption with the member function its clicked
    // signal runs.
    const struct {
        const char* name;
        const char* text;
        void (TfrmFontList::*run)();
    } commands[] = {{"btnUp", TxtUp, &TfrmFontList::moveUp},
                    {"btnDown", TxtDown, &TfrmFontList::moveDown},
                    {"btnAdd", TxtAdd, &TfrmFontList::addStack},
                    {"btnEdit", TxtEdit, &TfrmFontList::editStack},
                    {"btnDelete", TxtDelete, &TfrmFontList::deleteStack}};
    for (const auto& c : commands) {
        auto* b = Button(this, c.name, c.text);
        connect(b, &QPushButton::clicked, this, c.run);
        buttons->addWidget(b);
        // Adds a 12-pixel gap after Down so the two ordering buttons stand apart from Add, Edit
        // and Delete.
        if (c.run == &TfrmFontList::moveDown) buttons->addSpacing(12);
    }
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(lstFonts_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(OkCancel(this));
    resize(520, 360);
    connect(lstFonts_, &QListWidget::currentRowChanged, this, [this](int r) { edit_.select(r); });
    // Double-clicking a stack edits it, just as the Edit button does.
    connect(lstFonts_, &QListWidget::itemDoubleClicked, this, &TfrmFontList::editStack);
}

void TfrmFontList::beep() {
    if (beep_)
        beep_();
    else
        QApplication::beep();
}

// Converts to std::string for the model, then redraws the list.
void TfrmFontList::setList(const QStringList& stacks) {
    std::vector<std::string> list;
    for (const QString& s : stacks) list.push_back(s.toStdString());
    edit_.setList(std::move(list));
    showList();
}

QStringList TfrmFontList::list() const {
    QStringList out;
    for (const std::string& s : edit_.list()) out << QString::fromStdString(s);
    return out;
}

void TfrmFontList::showList() { ShowRows(lstFonts_, edit_.list(), edit_.selected()); }

// Parented to the list window and kept, so Add and Edit reuse one editor, and Qt deletes it with
// this window.
TfrmFontStack* TfrmFontList::stackEditor() {
    if (!editor_) editor_ = new TfrmFontStack(this);
    return editor_;
}

// A runner set with setStackEditorRunner is used instead of the modal editor and supplies the
// result on its own.
QString TfrmFontList::runEditor(const QString& stack) {
    if (runEditor_) return runEditor_(stack);
    TfrmFontStack* editor = stackEditor();
    editor->setStack(stack);
    editor->exec();
    return editor->stack();  // Cancel has put the starting stack back
}

void TfrmFontList::moveUp() {
    edit_.select(SelectedRow(lstFonts_));
    if (!edit_.up()) beep();
    showList();
}

void TfrmFontList::moveDown() {
    edit_.select(SelectedRow(lstFonts_));
    if (!edit_.down()) beep();
    showList();
}

// The list is redrawn between beginAdd and finishAdd so it reflects the model while the modal
// editor is open; the editor starts empty, and its result goes to finishAdd.
void TfrmFontList::addStack() {
    edit_.beginAdd();
    showList();
    edit_.finishAdd(runEditor(QString()).toStdString());
    showList();
}

// When beginEdit returns false, only a beep follows and no editor opens; otherwise the stack it
// filled in starts the editor.
void TfrmFontList::editStack() {
    edit_.select(SelectedRow(lstFonts_));
    std::string stack;
    if (!edit_.beginEdit(stack)) {
        beep();
        return;
    }
    edit_.finishEdit(runEditor(QString::fromStdString(stack)).toStdString());
    showList();
}

void TfrmFontList::deleteStack() {
    edit_.select(SelectedRow(lstFonts_));
    if (!edit_.remove()) beep();
    showList();
}

// Restores the model and redraws before closing, so list() afterwards returns the list passed to
// setList.
void TfrmFontList::reject() {
    edit_.cancel();
    showList();
    QDialog::reject();
}

// Showing the list window only translates it; no font loading takes place here.
void TfrmFontList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateWindow(this);
}

}  // namespace qv
