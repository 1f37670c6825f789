/*
 * Edits a copy of the preview options: the default page's margins and background colour, the list
 * of the user's pages with their insertion points, and the interface language. The constructor
 * builds the widgets, connects them, loads option_ into the fields and fills the list from pages_,
 * a PreviewPageList made from two parallel string lists. Add, Edit and Delete change pages_ and
 * redraw the list. accept writes the fields and the selected row back into option_ and then stores
 * the language. Outside actions go through OptionsServices members, and each command checks that
 * the one it needs is set.
 */
#include "app/settings/options_dialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/app/dialog_kit.h"
#include "app/lang/form_texts.h"
#include "app/lang/language_chooser.h"
#include "app/lang/lang_properties.h"
#include "app/panels/color_field_editor.h"
#include "app/panels/spin_edit.h"
#include "app/settings/settings_texts.h"
#include "core/lang/translator.h"
#include "core/model/records.h"

namespace qv {

// Converts a std::string to a QString with fromStdString.
static QString Q(const std::string& s) { return QString::fromStdString(s); }

OptionsDialog::OptionsDialog(const PreviewOptions& option, const std::vector<std::string>& fileList,
                         const std::vector<std::string>& filePos, OptionsServices services, QWidget* parent)
    : QDialog(parent), option_(option), pages_(fileList, filePos), services_(std::move(services)) {
    setObjectName("frmOptions");
    setWindowTitle(TxtOptionsTitle);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("pcOptions");
    auto* page = new QWidget;
    page->setObjectName("tsPreview");
    tabs->addTab(page, TxtPreviewTab);

    // The default page.
    auto* defaults = new QGroupBox(TxtDefaultPageGroup, page);
    auto* form = new QFormLayout(defaults);
    edtLeftMargin_ = new SpinEdit(defaults);
    edtLeftMargin_->setObjectName("edtLeftMargin");
    edtTopMargin_ = new SpinEdit(defaults);
    edtTopMargin_->setObjectName("edtTopMargin");
    // Both margin fields step from 0 to kMaxMargin, and each text change is passed through
    // limitMargin so typed values are held to the same limit.
    for (SpinEdit* e : {edtLeftMargin_, edtTopMargin_}) {
        e->setStepRange(0, kMaxMargin);
        e->setSuffix("px");
        // Capturing e lets one slot serve both fields and still know which one changed.
        connect(e, &SpinEdit::textChanged, this, [this, e] { limitMargin(e); });
    }
    form->addRow(TxtLeftMargin, edtLeftMargin_);
    form->addRow(TxtTopMargin, edtTopMargin_);
    auto* colorRow = new QHBoxLayout;
    edtBgColor_ = new QLineEdit(defaults);
    edtBgColor_->setObjectName("edtBgColor");
    edtBgColor_->setMaximumWidth(110);
    btnBgColor_ = new QToolButton(defaults);
    btnBgColor_->setObjectName("btnBgColor");
    btnBgColor_->setFixedSize(28, 24);
    colorRow->addWidget(edtBgColor_);
    colorRow->addWidget(btnBgColor_);
    colorRow->addStretch();
    auto* bgLabel = new QLabel(TxtBackground, defaults);
    bgLabel->setBuddy(edtBgColor_);  // a row of two: the field names the row
    form->addRow(bgLabel, colorRow);

    // The user's pages.
    auto* pagesBox = new QGroupBox(TxtPreviewPageGroup, page);
    auto* pagesLayout = new QHBoxLayout(pagesBox);
    auto* listColumn = new QVBoxLayout;
    auto* note = new QLabel(TxtPreviewPageNote, pagesBox);
    note->setWordWrap(true);
    lstPages_ = new QListWidget(pagesBox);
    lstPages_->setProperty(kHoldsDataProperty, true);  // the user's pages (the first row is a message)
    lstPages_->setObjectName("lstPages");
    lstPages_->setAccessibleName(TxtPreviewPageGroup);  // the box's title
    lstPages_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listColumn->addWidget(note);
    listColumn->addWidget(lstPages_, 1);
    auto* buttons = new QVBoxLayout;
    auto* btnAdd = new QPushButton(TxtAdd, pagesBox);
    btnAdd->setObjectName("btnAdd");
    btnEdit_ = new QPushButton(TxtEdit, pagesBox);
    btnEdit_->setObjectName("btnEdit");
    btnDelete_ = new QPushButton(TxtDelete, pagesBox);
    btnDelete_->setObjectName("btnDelete");
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnEdit_);
    buttons->addWidget(btnDelete_);
    buttons->addStretch();
    pagesLayout->addLayout(listColumn, 1);
    pagesLayout->addLayout(buttons);

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(defaults);
    pageLayout->addWidget(pagesBox, 1);

    // The interface language, used from the next start.
    auto* languagePage = new QWidget;
    languagePage->setObjectName("tsLanguage");
    tabs->addTab(languagePage, TxtLanguageTab);
    auto* languageLayout = new QVBoxLayout(languagePage);
    language_ = new LanguageChooser(services_.lang, services_.saveLanguage, languagePage);
    languageLayout->addWidget(language_);
    languageLayout->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(OkCancelButtons(this));
    connect(btnAdd, &QPushButton::clicked, this, &OptionsDialog::addPage);
    connect(btnEdit_, &QPushButton::clicked, this, &OptionsDialog::editPage);
    connect(btnDelete_, &QPushButton::clicked, this, &OptionsDialog::deletePage);
    connect(lstPages_, &QListWidget::currentRowChanged, this, &OptionsDialog::updateButtons);
    // Rows that isEditableRow refuses, such as the message row, ignore a double-click.
    connect(lstPages_, &QListWidget::itemDoubleClicked, this, [this] {
        if (PreviewPageList::isEditableRow(selectedRow())) editPage();
    });

    // Binding the colour field, then the record's values.
    if (services_.log) services_.log("edtbtn added");
    // The colour editor exists before the fields are filled, and the textChanged connection below
    // is made first, so setting the colour text keeps the button in step.
    colors_ = new ColorFieldEditor(this, services_.log);
    colors_->bind(edtBgColor_, btnBgColor_, TxtPickColorHint);
    if (services_.log) services_.log("ColorEditor Created");
    connect(edtBgColor_, &QLineEdit::textChanged, this, [this] { colors_->editChanged(edtBgColor_); });
    edtLeftMargin_->setText(Q(option_.leftMargin));
    edtTopMargin_->setText(Q(option_.topMargin));
    edtBgColor_->setText(Q(option_.bgColor));
    // Called directly as well, so the button matches the stored colour even when setText emitted
    // no textChanged.
    colors_->editChanged(edtBgColor_);
    // The current preview file's row is selected; fillList treats any row out of range as no
    // selection.
    fillList(pages_.rowOfPreviewFile(option_.previewFile));
    resize(520, 460);
}

int OptionsDialog::selectedRow() const { return SelectedListRow(lstPages_); }

// Rebuilds every row from pages_, selects selectRow only when it is in range, then refreshes the
// row widths and the button states that depend on the rows.
void OptionsDialog::fillList(int selectRow) {
    lstPages_->clear();
    for (int row = 0; row < pages_.rowCount(); ++row) lstPages_->addItem(Q(pages_.rowText(row)));
    if (selectRow >= 0 && selectRow < lstPages_->count())
        lstPages_->setCurrentRow(selectRow);
    else
        lstPages_->setCurrentRow(-1);
    updateScrollExtent();
    updateButtons();
}

// Edit and Delete are enabled only on rows that isEditableRow accepts.
void OptionsDialog::updateButtons() {
    const bool page = PreviewPageList::isEditableRow(selectedRow());
    btnEdit_->setEnabled(page);
    btnDelete_->setEnabled(page);
}

// Every item gets the widest text's width plus 4 as its width hint: a widest path of 300 px makes
// all rows 304 wide, so the horizontal scroll bar reaches the end of the longest path.
void OptionsDialog::updateScrollExtent() {
    // The list scrolls sideways far enough to show its widest path whole.
    QFontMetrics metrics(lstPages_->font());
    int widest = 0;
    for (int i = 0; i < lstPages_->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(lstPages_->item(i)->text()));
    for (int i = 0; i < lstPages_->count(); ++i)
        lstPages_->item(i)->setSizeHint(QSize(widest + 4, metrics.height() + 4));
}

// The text is set only when LimitMarginText changed it. setText fires textChanged and calls this
// slot again, and that second call finds the text already limited and stops.
void OptionsDialog::limitMargin(SpinEdit* edit) {
    QString limited = Q(LimitMarginText(edit->text().toStdString()));
    if (limited != edit->text()) edit->setText(limited);
}

// A missing or cancelled file dialog adds nothing. A path already in the list beeps instead of
// being added twice. The page is added only after its insertion point is confirmed, so cancelling
// the picker drops it.
void OptionsDialog::addPage() {
    QString path = services_.chooseFile ? services_.chooseFile(this, Message(Msg::HtmlFilter)) : QString();
    if (path.isEmpty()) return;
    if (pages_.contains(path.toStdString())) {
        if (services_.beep) services_.beep();
        return;
    }
    PagePosition pos;
    if (!services_.pickPoint || !services_.pickPoint(this, path, pos)) return;
    pages_.add(path.toStdString(), pos);
    // The row number selected before the add is selected again.
    fillList(selectedRow());
}

// Rows that isPageRow refuses beep. The picker starts at the stored point, and a cancelled picker
// leaves the point unchanged.
void OptionsDialog::editPage() {
    const int row = selectedRow();
    if (!pages_.isPageRow(row)) {
        if (services_.beep) services_.beep();
        return;
    }
    PagePosition pos = pages_.position(row);
    if (services_.pickPoint && services_.pickPoint(this, Q(pages_.path(row)), pos)) pages_.setPosition(row, pos);
}

void OptionsDialog::deletePage() {
    const int row = selectedRow();
    if (!pages_.isPageRow(row)) {
        if (services_.beep) services_.beep();
        // The buttons are refreshed so they match the row that could not be deleted.
        updateButtons();
        return;
    }
    // remove gives the row to select after the deletion, which fillList selects when it is in
    // range.
    fillList(pages_.remove(row));
}

// All values reach option_ in one ApplyOptions call: the selected row picks the preview page, and
// the colour is read from the button as text. A language that cannot be stored does not stop the
// dialog from closing as confirmed.
void OptionsDialog::accept() {
    ApplyOptions(option_, pages_, selectedRow(), edtLeftMargin_->text().toStdString(),
                 edtTopMargin_->text().toStdString(), ColorToText(colors_->colorOf(btnBgColor_)));
    // A language that cannot be stored is reported; the other options still count.
    if (!language_->apply() && services_.showError && services_.lang)
        services_.showError(this, Message(Msg::LanguageNotSaved).arg(services_.settingsFile));
    cancelled_ = false;
    QDialog::accept();
}

// Covers Cancel, Escape and the title bar's close button.
void OptionsDialog::reject() {
    cancelled_ = true;
    QDialog::reject();
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // TranslateAndNameWindow runs on every show event, after the base class has handled it.
    TranslateAndNameWindow(this);
}

}  // namespace qv
