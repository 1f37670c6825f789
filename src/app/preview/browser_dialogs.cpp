/*
 * Dialogs for a list of browser programs: one edits a single name/path entry, the other manages
 * entries parsed from text, shown below a fixed first row for the detected browser. File choosing,
 * the executable check, error messages, beeps and entry editing all go through a BrowserServices
 * bundle of functions, so each can be replaced; DefaultBrowserServices supplies Qt versions. The
 * list dialog edits through services_.editEntry, which falls back to a BrowserEditDialog, and
 * every change to entries_ is followed by showRows, which rebuilds the rows and the button states.
 * Both dialogs record in cancelled_ how they were closed and translate their texts each time they
 * are shown.
 */
#include "app/preview/browser_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/app/dialog_kit.h"
#include "app/app/user_prompts.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/preview/preview_texts.h"

namespace qv {

static QString Q(const std::string& s) { return QString::fromStdString(s); }

BrowserServices DefaultBrowserServices() {
    BrowserServices s;
    s.chooseFile = [](QWidget* parent, const QString& filter) {
        // The dialog opens in /usr/bin, and the filter text is first converted by QtFileFilter.
        return QFileDialog::getOpenFileName(parent, QString(), "/usr/bin", QtFileFilter(filter));
    };
    // Only a regular file with execute permission passes; folders fail.
    s.isExecutable = [](const QString& path) {
        QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    s.showError = [](QWidget* parent, const QString& message) {
        QMessageBox::warning(parent, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
    };
    s.beep = [] { QApplication::beep(); };
    return s;
}

// --- Edit Browser --------------------------------------------------------

BrowserEditDialog::BrowserEditDialog(const BrowserEntry& entry, BrowserServices services, QWidget* parent)
    : QDialog(parent), services_(std::move(services)), opened_(entry) {
    // opened_ keeps the entry as it was passed in, so reject can put its texts back.
    setObjectName("frmBrowserEdit");
    setWindowTitle(TxtBrowserEditTitle);
    edtName_ = new QLineEdit(Q(entry.name), this);
    edtName_->setObjectName("edtName");
    edtPath_ = new QLineEdit(Q(entry.path), this);
    edtPath_->setObjectName("edtPath");
    edtPath_->setReadOnly(true);  // set through Browse only
    edtPath_->setMinimumWidth(320);
    auto* btnBrowse = new QPushButton(TxtBrowse, this);
    btnBrowse->setObjectName("btnBrowse");
    btnBrowse->setAutoDefault(false);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(edtPath_, 1);
    pathRow->addWidget(btnBrowse);
    auto* form = new QFormLayout;
    form->addRow(TxtBrowserName, edtName_);
    auto* pathCaption = new QLabel(TxtBrowserPath, this);
    pathCaption->setBuddy(edtPath_);  // a row of two: the field names the row
    form->addRow(pathCaption, pathRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(OkCancelButtons(this, &btnOk_));
    connect(edtName_, &QLineEdit::textChanged, this, &BrowserEditDialog::updateOk);
    connect(edtPath_, &QLineEdit::textChanged, this, &BrowserEditDialog::updateOk);
    connect(btnBrowse, &QPushButton::clicked, this, &BrowserEditDialog::browse);
    // Called once here so OK starts in the right state for the incoming entry; the two textChanged
    // connections keep it current afterwards.
    updateOk();
}

BrowserEntry BrowserEditDialog::entry() const { return {edtName_->text().toStdString(), edtPath_->text().toStdString()}; }

void BrowserEditDialog::updateOk() {
    btnOk_->setEnabled(BrowserEntryComplete(edtName_->text().toStdString(), edtPath_->text().toStdString()));
}

void BrowserEditDialog::browse() {
    // A missing chooseFile service counts as a cancel: the empty result returns with the path
    // unchanged.
    QString chosen = services_.chooseFile ? services_.chooseFile(this, Message(Msg::ExeFilter)) : QString();
    if (chosen.isEmpty()) return;
    // A document or a folder would be handed to no program at all.
    if (services_.isExecutable && !services_.isExecutable(chosen)) {
        // The path field keeps its old text, and the message appears only if a showError service
        // exists.
        if (services_.showError) services_.showError(this, Message(Msg::NotAProgram).arg(chosen));
        return;
    }
    edtPath_->setText(chosen);
}

void BrowserEditDialog::accept() {
    cancelled_ = false;
    QDialog::accept();
}

// The fields get their opened texts back, so entry() after a cancel returns the entry as it was
// opened.
void BrowserEditDialog::reject() {
    cancelled_ = true;
    edtName_->setText(Q(opened_.name));
    edtPath_->setText(Q(opened_.path));
    QDialog::reject();
}

// --- Browser List --------------------------------------------------------

BrowserListDialog::BrowserListDialog(const std::string& browsersText, const DetectedBrowser& detected,
                                 std::vector<BrowserEntry> installed, BrowserServices services, QWidget* parent)
    : QDialog(parent),
      services_(std::move(services)),
      detected_(detected),
      entries_(ParseBrowserList(browsersText)),
      installed_(std::move(installed)) {
    setObjectName("frmBrowserList");
    setWindowTitle(TxtBrowserListTitle);
    // Without a supplied editor, a modal BrowserEditDialog edits the entry; the function returns
    // true unless it was cancelled.
    if (!services_.editEntry) {
        services_.editEntry = [this](QWidget* parent, BrowserEntry& entry) {
            BrowserEditDialog editor(entry, services_, parent);
            editor.exec();
            entry = editor.entry();  // a cancelled editor has put the opened texts back
            return !editor.cancelled();
        };
    }

    auto* group = new QGroupBox(TxtBrowserGroup, this);
    lstBrowsers_ = new QListWidget(group);
    lstBrowsers_->setProperty(kHoldsDataProperty, true);  // browser names and paths
    lstBrowsers_->setObjectName("lstBrowsers");
    lstBrowsers_->setAccessibleName(TxtBrowserGroup);  // the box's title
    auto* btnAdd = new QPushButton(TxtAdd, group);
    btnAdd->setObjectName("btnAdd");
    btnEdit_ = new QPushButton(TxtEdit, group);
    btnEdit_->setObjectName("btnEdit");
    btnDelete_ = new QPushButton(TxtDelete, group);
    btnDelete_->setObjectName("btnDelete");
    // None of these buttons becomes the default when focused, so Enter does not trigger Add, Edit
    // or Delete.
    for (QPushButton* b : {btnAdd, btnEdit_, btnDelete_}) b->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnEdit_);
    buttons->addWidget(btnDelete_);
    buttons->addStretch();
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(lstBrowsers_, 1);
    groupLayout->addLayout(buttons);

    // One click adds a browser found on this computer.
    auto* installedGroup = new QGroupBox(TxtInstalledGroup, this);
    installedGroup->setObjectName("grpInstalled");
    auto* installedLayout = new QVBoxLayout(installedGroup);
    // Each button captures its index into installed_, which is only read after this loop, so the
    // index stays valid.
    for (size_t i = 0; i < installed_.size(); ++i) {
        const BrowserEntry& e = installed_[i];
        auto* b = new QPushButton(Message(Msg::AddInstalled).arg(Q(e.name)), installedGroup);
        b->setObjectName(QString("btnInstalled%1").arg(i));
        b->setProperty(kKeepTextProperty, true);  // names a browser of this computer
        b->setToolTip(Q(e.path));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { addInstalled(installed_[i]); });
        installedButtons_.push_back(b);
        installedLayout->addWidget(b);
    }
    auto* none = new QLabel(TxtNoInstalledBrowsers, installedGroup);
    none->setObjectName("lblNoInstalled");
    // The label shows only when no installed browser was passed in.
    none->setVisible(installed_.empty());
    installedLayout->addWidget(none);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addWidget(installedGroup);
    layout->addWidget(OkCancelButtons(this));
    resize(480, 420);

    connect(btnAdd, &QPushButton::clicked, this, &BrowserListDialog::addBrowser);
    connect(btnEdit_, &QPushButton::clicked, this, &BrowserListDialog::editBrowser);
    connect(btnDelete_, &QPushButton::clicked, this, &BrowserListDialog::deleteBrowser);
    connect(lstBrowsers_, &QListWidget::currentRowChanged, this, &BrowserListDialog::updateButtons);
    // Row 0 is the detected browser, which cannot be edited, so double-clicking it does nothing.
    connect(lstBrowsers_, &QListWidget::itemDoubleClicked, this, [this] {
        if (selectedRow() > 0) editBrowser();
    });
    // With -1, no row starts selected, so Edit and Delete start disabled.
    showRows(-1);
}

int BrowserListDialog::selectedRow() const { return SelectedListRow(lstBrowsers_); }

// All items are rebuilt: row 0 is the detected browser, and entries_[k] shows at row k+1.
void BrowserListDialog::showRows(int selectRow) {
    lstBrowsers_->clear();
    auto* fixed = new QListWidgetItem(Q(DetectedListRow(detected_)), lstBrowsers_);
    fixed->setToolTip(Q(detected_.path));
    for (const BrowserEntry& e : entries_) {
        auto* item = new QListWidgetItem(Q(e.name), lstBrowsers_);
        item->setToolTip(Q(e.path));
    }
    lstBrowsers_->setCurrentRow(selectRow);
    // Selecting row -1 alone may leave a selection behind, so it is cleared explicitly.
    if (selectRow < 0) lstBrowsers_->clearSelection();
    updateButtons();
    updateInstalled();
}

void BrowserListDialog::updateButtons() {
    const bool entry = selectedRow() > 0;
    btnEdit_->setEnabled(entry);
    btnDelete_->setEnabled(entry);
}

// An installed browser's button is disabled once any listed entry has exactly the same path,
// whatever its name.
void BrowserListDialog::updateInstalled() {
    for (size_t i = 0; i < installed_.size(); ++i) {
        bool listed = false;
        for (const BrowserEntry& e : entries_) listed = listed || e.path == installed_[i].path;
        installedButtons_[i]->setEnabled(!listed);
    }
}

void BrowserListDialog::addBrowser() {
    BrowserEntry entry;
    // Editing starts from an empty entry; a cancel adds nothing.
    if (!services_.editEntry(this, entry)) return;
    entries_.push_back(entry);
    // The new entry is last, at index size-1, which is row size because of the fixed row: with two
    // entries already listed, the new third one is selected at row 3.
    showRows(int(entries_.size()));
}

void BrowserListDialog::addInstalled(const BrowserEntry& entry) {
    entries_.push_back(entry);
    showRows(int(entries_.size()));
}

void BrowserListDialog::editBrowser() {
    const int row = selectedRow();
    // Rows 0 and below mean no user entry is selected, so the button only beeps.
    if (row <= 0) {
        if (services_.beep) services_.beep();
        return;
    }
    // The edited copy is stored whatever the editor returns; with the default editor a cancel has
    // already restored the opened texts, so the entry comes back unchanged.
    BrowserEntry entry = entries_[size_t(row - 1)];
    services_.editEntry(this, entry);
    entries_[size_t(row - 1)] = entry;
    showRows(row);
}

void BrowserListDialog::deleteBrowser() {
    const int row = selectedRow();
    if (row <= 0) {
        if (services_.beep) services_.beep();
        return;
    }
    entries_.erase(entries_.begin() + (row - 1));
    // The row to select next is taken from RowAfterRemoval, given the removed row and the new row
    // count (entries plus the fixed row).
    showRows(RowAfterRemoval(row, int(entries_.size()) + 1));
}

void BrowserListDialog::accept() {
    cancelled_ = false;
    QDialog::accept();
}

void BrowserListDialog::reject() {
    cancelled_ = true;
    QDialog::reject();
}

void BrowserEditDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // This runs on every show, after the base class has shown the dialog.
    TranslateAndNameWindow(this);
}

void BrowserListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateAndNameWindow(this);
}

}  // namespace qv
