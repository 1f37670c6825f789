/*
 * Implements two Qt dialogs over core editing models. FontStackDialog composes one stack through a
 * FontStackEdit, and FontListDialog orders and edits the list of stacks through a FontListEdit.
 * Each command copies the widget's selection into the model, runs one model operation, beeps when
 * that returns false, and then redraws the list from the model, so the model holds the state and
 * the widget only mirrors it. The list dialog keeps one lazily created stack editor and runs it
 * modally for Add and Edit. Tests can replace both the editor runner and the beep.
 */
#include "app/settings/font_list_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/app/dialog_kit.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/settings/installed_font_list.h"
#include "app/settings/settings_texts.h"

namespace qv {

// With auto-default off, focusing a command button does not make it the default, so Enter goes to
// the dialog's default button instead.
static QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Rebuilds a list from model rows with its signals blocked, so clear() and setCurrentRow do not
// feed currentRowChanged back into the model's selection. A selected value below zero leaves the
// list with no highlighted row.
static void ShowRows(QListWidget* list, const std::vector<std::string>& rows, int selected) {
    QSignalBlocker block(list);
    list->clear();
    for (const std::string& r : rows) list->addItem(QString::fromStdString(r));
    list->setCurrentRow(selected);
    if (selected < 0) list->clearSelection();
}

// --- Stack editor --------------------------------------------------------

FontStackDialog::FontStackDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFontStack");
    setWindowTitle(TxtFontStackTitle);
    lstAvailable_ = new InstalledFontList(this);
    lstAvailable_->setProperty(kHoldsDataProperty, true);  // font names
    lstAvailable_->setObjectName("lstAvailable");
    // Generic families close a stack; browsers always have them.
    lstAvailable_->setExtraFamilies({"serif", "sans-serif", "monospace", "cursive", "fantasy"});
    lstChosen_ = new QListWidget(this);
    lstChosen_->setProperty(kHoldsDataProperty, true);
    lstChosen_->setObjectName("lstChosen");
    auto* btnCopy = Button(this, "btnCopy", TxtCopyFont);
    btnCopy->setToolTip(TxtCopyFontHint);
    btnCopy->setAccessibleName(TxtCopyFontHint);  // read out instead of "greater than"
    auto* btnRemove = Button(this, "btnRemove", TxtRemoveFont);
    btnRemove->setToolTip(TxtRemoveFontHint);
    btnRemove->setAccessibleName(TxtRemoveFontHint);
    auto* btnUp = Button(this, "btnUp", TxtUp);
    auto* btnDown = Button(this, "btnDown", TxtDown);

    auto* grid = new QGridLayout;
    auto* availableCaption = new QLabel(TxtAvailableFonts, this);
    // The buddies let each caption's mnemonic move focus to its list.
    availableCaption->setBuddy(lstAvailable_);
    auto* chosenCaption = new QLabel(TxtChosenFonts, this);
    chosenCaption->setBuddy(lstChosen_);
    grid->addWidget(availableCaption, 0, 0);
    grid->addWidget(chosenCaption, 0, 2);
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
    // Spare width is split 3 to 2 between the available and chosen lists; the button columns keep
    // their natural width.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addWidget(OkCancelButtons(this));
    resize(640, 440);

    connect(btnCopy, &QPushButton::clicked, this, &FontStackDialog::copyFont);
    connect(btnRemove, &QPushButton::clicked, this, &FontStackDialog::removeFont);
    connect(btnUp, &QPushButton::clicked, this, &FontStackDialog::moveUp);
    connect(btnDown, &QPushButton::clicked, this, &FontStackDialog::moveDown);
    connect(lstAvailable_, &QListWidget::itemDoubleClicked, this, &FontStackDialog::copyFont);
    connect(lstChosen_, &QListWidget::itemDoubleClicked, this, &FontStackDialog::removeFont);
    // Keeps the model's selection in step with the user's clicks; redraws do not trigger this
    // because ShowRows blocks the signal.
    connect(lstChosen_, &QListWidget::currentRowChanged, this, [this](int row) { edit_.select(row); });
}

// Translation and naming run after the base show event, and the installed fonts are loaded only
// once the window is shown rather than at construction.
void FontStackDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateAndNameWindow(this);
    loadFonts();
}

void FontStackDialog::loadFonts() { lstAvailable_->setActive(true); }

// A hook set through setBeep replaces the system beep.
void FontStackDialog::beep() {
    if (beep_)
        beep_();
    else
        QApplication::beep();
}

// Hands the text to the model and redraws the chosen list from the model's parsed fonts and
// selection.
void FontStackDialog::setStack(const QString& stack) {
    edit_.setStack(stack.toStdString());
    showChosen();
}

QString FontStackDialog::stack() const { return QString::fromStdString(edit_.stack()); }

void FontStackDialog::showChosen() { ShowRows(lstChosen_, edit_.chosen(), edit_.selected()); }

// When no available font is highlighted, an empty name is passed; the model's false result for it
// then beeps.
void FontStackDialog::copyFont() {
    const int row = SelectedListRow(lstAvailable_);
    if (!edit_.copy(row < 0 ? std::string() : lstAvailable_->fontName(row).toStdString())) beep();
    showChosen();
}

// Like the other commands, this reads the widget's selection into the model first and redraws
// afterwards, so the highlight follows wherever the model leaves its selection.
void FontStackDialog::removeFont() {
    edit_.select(SelectedListRow(lstChosen_));
    if (!edit_.remove()) beep();
    showChosen();
}

void FontStackDialog::moveUp() {
    edit_.select(SelectedListRow(lstChosen_));
    // The selection state is captured before up(). When the move fails while a font is selected,
    // the first row can then be reselected after the beep.
    const bool selected = edit_.selected() >= 0;
    if (!edit_.up()) {
        beep();
        if (selected) edit_.select(0);  // at the top: the first font stays selected
    }
    showChosen();
}

void FontStackDialog::moveDown() {
    edit_.select(SelectedListRow(lstChosen_));
    if (!edit_.down()) beep();
    showChosen();
}

// The model's cancel runs before the base reject, so stack() returns the starting stack once the
// dialog has closed.
void FontStackDialog::reject() {
    edit_.cancel();
    showChosen();
    QDialog::reject();
}

// --- Font list window ----------------------------------------------------

FontListDialog::FontListDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("frmFontList");
    setWindowTitle(TxtFontListTitle);
    lstFonts_ = new QListWidget(this);
    lstFonts_->setProperty(kHoldsDataProperty, true);  // the user's font stacks
    lstFonts_->setObjectName("lstFonts");
    lstFonts_->setAccessibleName(TxtFontListTitle);  // the window's one list, without a caption
    auto* buttons = new QVBoxLayout;
    // A table of the five command buttons: object name, caption, and the handler that each
    // button's clicked signal calls.
    const struct {
        const char* name;
        const char* text;
        void (FontListDialog::*run)();
    } commands[] = {{"btnUp", TxtUp, &FontListDialog::moveUp},
                    {"btnDown", TxtDown, &FontListDialog::moveDown},
                    {"btnAdd", TxtAdd, &FontListDialog::addStack},
                    {"btnEdit", TxtEdit, &FontListDialog::editStack},
                    {"btnDelete", TxtDelete, &FontListDialog::deleteStack}};
    for (const auto& c : commands) {
        auto* b = Button(this, c.name, c.text);
        connect(b, &QPushButton::clicked, this, c.run);
        buttons->addWidget(b);
        // A 12-pixel gap after Down separates the two ordering buttons from Add, Edit and Delete.
        if (c.run == &FontListDialog::moveDown) buttons->addSpacing(12);
    }
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(lstFonts_, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(OkCancelButtons(this));
    resize(520, 360);
    connect(lstFonts_, &QListWidget::currentRowChanged, this, [this](int r) { edit_.select(r); });
    // Double-clicking a stack opens it in the stack editor, just as the Edit button does.
    connect(lstFonts_, &QListWidget::itemDoubleClicked, this, &FontListDialog::editStack);
}

void FontListDialog::beep() {
    if (beep_)
        beep_();
    else
        QApplication::beep();
}

// Converts the stacks for the model and redraws. Per the header, this is also the list that Cancel
// restores.
void FontListDialog::setList(const QStringList& stacks) {
    std::vector<std::string> list;
    for (const QString& s : stacks) list.push_back(s.toStdString());
    edit_.setList(std::move(list));
    showList();
}

QStringList FontListDialog::list() const {
    QStringList out;
    for (const std::string& s : edit_.list()) out << QString::fromStdString(s);
    return out;
}

void FontListDialog::showList() { ShowRows(lstFonts_, edit_.list(), edit_.selected()); }

// The editor is parented to this window, so Qt deletes it together with the window, and the same
// instance serves every Add and Edit.
FontStackDialog* FontListDialog::stackEditor() {
    if (!editor_) editor_ = new FontStackDialog(this);
    return editor_;
}

// A runner set with setStackEditorRunner replaces the modal editor entirely and supplies the
// result itself.
QString FontListDialog::runEditor(const QString& stack) {
    if (runEditor_) return runEditor_(stack);
    FontStackDialog* editor = stackEditor();
    editor->setStack(stack);
    editor->exec();
    return editor->stack();  // Cancel has put the starting stack back
}

void FontListDialog::moveUp() {
    edit_.select(SelectedListRow(lstFonts_));
    if (!edit_.up()) beep();
    showList();
}

void FontListDialog::moveDown() {
    edit_.select(SelectedListRow(lstFonts_));
    if (!edit_.down()) beep();
    showList();
}

// The list is redrawn between beginAdd and finishAdd so it shows the model's state while the
// editor runs. The editor starts from an empty stack, and its result goes to finishAdd.
void FontListDialog::addStack() {
    edit_.beginAdd();
    showList();
    edit_.finishAdd(runEditor(QString()).toStdString());
    showList();
}

// If beginEdit returns false, the editor is not opened and the window only beeps. Otherwise the
// stack it filled in becomes the editor's starting text.
void FontListDialog::editStack() {
    edit_.select(SelectedListRow(lstFonts_));
    std::string stack;
    if (!edit_.beginEdit(stack)) {
        beep();
        return;
    }
    edit_.finishEdit(runEditor(QString::fromStdString(stack)).toStdString());
    showList();
}

void FontListDialog::deleteStack() {
    edit_.select(SelectedListRow(lstFonts_));
    if (!edit_.remove()) beep();
    showList();
}

// The model is restored and the list redrawn before closing, so list() afterwards returns the list
// given to setList.
void FontListDialog::reject() {
    edit_.cancel();
    showList();
    QDialog::reject();
}

// Unlike the stack editor, showing this window only translates and names it; nothing is loaded.
void FontListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateAndNameWindow(this);
}

}  // namespace qv
