// The publish wizard's window and pages: layout and texts only; what the
// controls do lives in publish_wizard.cpp.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/model/item_icons.h"
#include "app/publish/history_combo.h"
#include "app/publish/place_menu_page.h"
#include "app/lang/lang_properties.h"
#include "app/publish/publish_messages.h"
#include "app/publish/publish_wizard.h"

namespace qv {

// This text is used on both the header code page and the include code page; kBodyInstruction is
// shared the same way.
static const char* kHeadInstruction =
    "This part of code should be pasted into <HEAD>...</HEAD> of the HTML file.";
static const char* kBodyInstruction =
    "This part of code should be pasted into <BODY>...</BODY> of the HTML file.";

// Every instruction and value label in the wizard goes through this helper, so all of them wrap
// and show their text literally.
static QLabel* Text(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // the instructions show <HEAD> literally
    label->setWordWrap(true);
    return label;
}

static QLabel* Heading(QWidget* parent, const QString& text) {
    QLabel* label = Text(parent, text);
    QFont font = label->font();
    font.setBold(true);
    // The heading is made bold and a quarter larger than the label's own font.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    return label;
}

// Returns the page and passes its vertical layout back through the reference, so callers can add
// rows to it directly.
static QWidget* NewPage(const char* name, QVBoxLayout*& layout) {
    auto* page = new QWidget;
    page->setObjectName(name);
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    return page;
}

// Object names set here and on the pages let the translation pass find each control.
static QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

static QPlainTextEdit* CodeBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setProperty(kHoldsDataProperty, true);  // generated code, never translated
    // Wrapping is off so each generated line stays on one line when it is copied.
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return box;
}

// A history field with its Browse button on one row.
static QHBoxLayout* FieldRow(QComboBox* field, QPushButton* browse) {
    auto* row = new QHBoxLayout;
    // A stretch of 1 gives the field all spare width, leaving the button at its natural size.
    row->addWidget(field, 1);
    row->addWidget(browse);
    return row;
}

void PublishWizard::buildWindow() {
    // The object name and the English texts below are what TranslateAndNameWindow works from when
    // the dialog is first shown.
    setObjectName("kxPublish");
    setWindowTitle("Publish Wizard");
    setModal(true);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("pages");
    // In the order of WizardPage: the page's value is its index.
    pages_->addWidget(buildWelcomePage());
    pages_->addWidget(buildTypePage());
    pages_->addWidget(buildFileChoicePage("tbFile", "Please choose a web page file to insert menu.",
                                          "cboPageFile", "btnBrowsePage", cboPageFile_,
                                          &PublishWizard::browsePageFile));
    // The place-menu page gets the script lazily through a lambda, so nothing is built until that
    // page needs it.
    placeMenu_ = new PlaceMenuPage(
        prompts_, [this] { return publishScript(); }, source_.paths.scriptPath, source_.menuName);
    // Its markup source also calls into the wizard and therefore shares the same cached build.
    placeMenu_->setMarkupSource([this] { return publishMarkup(); });
    placeMenu_->setObjectName("tbPlaceMenu");
    pages_->addWidget(placeMenu_);
    pages_->addWidget(buildCopyResPage());
    pages_->addWidget(buildResPathPage());
    pages_->addWidget(
        buildCodePage("tbCopyCodeHeader", kHeadInstruction, "memHeadCode", "btnCopyHead", memHeadCode_));
    pages_->addWidget(
        buildCodePage("tbCopyCodeBody", kBodyInstruction, "memBodyCode", "btnCopyBody", memBodyCode_));
    pages_->addWidget(buildFileChoicePage(
        "tbIncludeFile", "Please choose full path of the JavaScript file (*.js) you want to save.",
        "cboJsFile", "btnBrowseJs", cboJsFile_, &PublishWizard::browseIncludeFile));
    pages_->addWidget(buildIncludeCodePage());
    pages_->addWidget(buildFinishedPage());

    btnBack_ = Button(this, "btnBack", "< &Back");
    // Next takes its first caption from the message table, as showPage does when it switches
    // between Next and Finished.
    btnNext_ = Button(this, "btnNext", Message(Msg::Next));
    // As the default button, Next is the one pressed by Enter.
    btnNext_->setDefault(true);
    btnCancel_ = Button(this, "btnCancel", "Cancel");
    connect(btnBack_, &QPushButton::clicked, this, &PublishWizard::back);
    connect(btnNext_, &QPushButton::clicked, this, &PublishWizard::next);
    // Cancel closes the dialog as rejected without any further check.
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnBack_);
    buttons->addWidget(btnNext_);
    buttons->addSpacing(12);
    buttons->addWidget(btnCancel_);
    // A banner beside the pages, as wizards have.
    auto* banner = new QLabel(this);
    banner->setObjectName("pnlBanner");
    banner->setPixmap(CommandIcon("publish").pixmap(64, 64));
    banner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    banner->setContentsMargins(0, 24, 0, 0);
    banner->setFixedWidth(120);
    banner->setAutoFillBackground(true);
    QPalette bannerColours = banner->palette();
    // Painting the banner with the palette's base colour, and filling its background, sets it
    // apart from the window colour behind the pages.
    bannerColours.setColor(QPalette::Window, bannerColours.color(QPalette::Base));
    banner->setPalette(bannerColours);
    auto* body = new QHBoxLayout;
    body->addWidget(banner);
    // The pages take all the width beside the banner, and the body takes all the height above the
    // line and the button row.
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);
    resize(820, 540);
}

QWidget* PublishWizard::buildWelcomePage() {
    QVBoxLayout* layout;
    QWidget* page = NewPage("tbWelcome", layout);
    layout->addWidget(Heading(page, "Welcome to the Publish Wizard"));
    layout->addSpacing(16);
    layout->addWidget(Text(page, "This wizard will guide you to publish your menu and relevant resources."));
    layout->addStretch();
    layout->addWidget(Text(page, "Please click Next to continue."));
    return page;
}

QWidget* PublishWizard::buildTypePage() {
    // Each option gives a radio button's object name, its caption and a description shown under
    // it.
    struct Option {
        const char* name;
        const char* caption;
        const char* description;
    } options[] = {
        {"rdoInsertPage", "Insert menu into existing web page",
         "Insert the menu code into your existing web page and copy relevant resources to the specified "
         "directory."},
        {"rdoCopyCode", "Copy source code manually",
         "Generate and display the menu source code directly. You can copy and insert it into your web page "
         "later. "
         "Be sure to copy relevant resources to the correct directory."},
        {"rdoIncludeFile", "Make a JavaScript include file",
         "Generate a JavaScript include file (*.js). You can insert the file into many pages later."},
        {"rdoResourcesOnly", "Copy relevant resources only",
         "Copy relevant resources to a specific directory, useful for republishing."},
    };
    QVBoxLayout* layout;
    QWidget* page = NewPage("tbTypeChoose", layout);
    auto* group = new QButtonGroup(page);
    // The button group makes the four buttons exclusive, with ids 0 to 3 matching the index that
    // chosenWay turns into a PublishWay.
    for (int i = 0; i < 4; ++i) {
        rdoWays_[i] = new QRadioButton(options[i].caption, page);
        rdoWays_[i]->setObjectName(options[i].name);
        group->addButton(rdoWays_[i], i);
        QLabel* description = Text(page, options[i].description);
        // Indenting the description by 24 pixels lines it up under its button's caption.
        description->setContentsMargins(24, 0, 0, 8);
        layout->addWidget(rdoWays_[i]);
        layout->addWidget(description);
    }
    // The first way is checked from the start, so some way is always chosen.
    rdoWays_[0]->setChecked(true);
    layout->addStretch();
    return page;
}

// Serves both the page-file page and the include-file page; the new combo is stored through the
// field reference, and browse is the member function its Browse button calls.
QWidget* PublishWizard::buildFileChoicePage(const char* name, const char* instruction, const char* fieldName,
                                         const char* browseName, QComboBox*& field,
                                         void (PublishWizard::*browse)()) {
    QVBoxLayout* layout;
    QWidget* page = NewPage(name, layout);
    QLabel* label = Text(page, instruction);
    layout->addWidget(label);
    field = MakeHistoryCombo(page, fieldName);
    // Setting the label's buddy lets its mnemonic move focus to the field.
    label->setBuddy(field);
    QPushButton* button = Button(page, browseName, "Browse...");
    connect(button, &QPushButton::clicked, this, browse);
    layout->addLayout(FieldRow(field, button));
    layout->addStretch();
    // Both pages connect this, but updateNextEnabled only gates Next while the page-file page is
    // showing.
    connect(field, &QComboBox::editTextChanged, this, &PublishWizard::updateNextEnabled);
    return page;
}

QWidget* PublishWizard::buildCopyResPage() {
    QVBoxLayout* layout;
    QWidget* page = NewPage("tbCopyRes", layout);
    QLabel* label = Text(page, "Resource files need to be copied");
    layout->addWidget(label);
    lstResources_ = new QTreeWidget(page);
    label->setBuddy(lstResources_);
    lstResources_->setObjectName("lstResources");
    lstResources_->setRootIsDecorated(false);
    // The list has the same two columns that confirmReferences and copyResources read back: file
    // name, then source path.
    lstResources_->setHeaderLabels({"File", "Path"});
    lstResources_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(lstResources_, 1);
    chkCopyNow_ = new QCheckBox("Copy to the directory right now", page);
    chkCopyNow_->setObjectName("chkCopyNow");
    chkCopyNow_->setChecked(true);
    layout->addWidget(chkCopyNow_);
    lblCopyDestination_ = Text(page, QString());
    lblCopyDestination_->setObjectName("lblCopyDestination");
    lblCopyDestination_->setProperty(kKeepTextProperty, true);  // set from the message table
    lblCopyDestination_->setContentsMargins(24, 0, 0, 0);
    lblCopyDestination_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The destination text is greyed whenever copying now is turned off.
    connect(chkCopyNow_, &QCheckBox::toggled, lblCopyDestination_, &QWidget::setEnabled);
    layout->addWidget(lblCopyDestination_);
    return page;
}

QWidget* PublishWizard::buildResPathPage() {
    QVBoxLayout* layout;
    QWidget* page = NewPage("tbResPath", layout);
    layout->addWidget(Text(page, "Select relevant resource paths"));
    layout->addSpacing(8);
    layout->addWidget(Text(page, "Current Web Path settings are:"));
    auto* settings = new QFormLayout;
    settings->setContentsMargins(24, 0, 0, 0);
    // Makes an empty, selectable value label; fillPathPage gives it its text.
    auto value = [page](const char* name) {
        QLabel* label = Text(page, QString());
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    lblRootPath_ = value("lblRootPath");
    lblImagePath_ = value("lblImagePath");
    lblScriptPath_ = value("lblScriptPath");
    settings->addRow("Root Path:", lblRootPath_);
    settings->addRow("Image Path:", lblImagePath_);
    settings->addRow("Script Path:", lblScriptPath_);
    layout->addLayout(settings);
    layout->addSpacing(8);

    cboImagePath_ = MakeHistoryCombo(page, "cboImagePath");
    btnBrowseImage_ = Button(page, "btnBrowseImage", "Browse...");
    cboScriptPath_ = MakeHistoryCombo(page, "cboScriptPath");
    btnBrowseScript_ = Button(page, "btnBrowseScript", "Browse...");
    // Each Browse button is passed its own field, so browseFolder writes the chosen folder into
    // the right combo.
    connect(btnBrowseImage_, &QPushButton::clicked, this, [this] { browseFolder(cboImagePath_); });
    connect(btnBrowseScript_, &QPushButton::clicked, this, [this] { browseFolder(cboScriptPath_); });
    QLabel* images = Text(page, "Path to store images");
    images->setBuddy(cboImagePath_);
    layout->addWidget(images);
    layout->addLayout(FieldRow(cboImagePath_, btnBrowseImage_));
    QLabel* scripts = Text(page, "Path to store scripts");
    scripts->setBuddy(cboScriptPath_);
    layout->addWidget(scripts);
    layout->addLayout(FieldRow(cboScriptPath_, btnBrowseScript_));
    layout->addStretch();
    // copyResources sets the range and steps of this bar, and fillPathPage resets it.
    pbCopy_ = new QProgressBar(page);
    pbCopy_->setObjectName("pbCopy");
    pbCopy_->setValue(0);
    layout->addWidget(pbCopy_);
    return page;
}

QHBoxLayout* PublishWizard::codeBoxRow(QWidget* page, const char* boxName, const char* buttonName,
                                    QPlainTextEdit*& box) {
    box = CodeBox(page, boxName);
    QPushButton* copy = Button(page, buttonName, "Copy All");
    // The box pointer is copied into target so the lambda holds the widget itself, not the
    // reference parameter that goes out of scope when this method returns.
    QPlainTextEdit* target = box;
    connect(copy, &QPushButton::clicked, this, [this, target] { copyAll(target); });
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    // The copy button is aligned to the top of its row, and the box takes the rest of the width.
    row->addWidget(copy, 0, Qt::AlignTop);
    return row;
}

QWidget* PublishWizard::buildCodePage(const char* name, const char* instruction, const char* boxName,
                                   const char* buttonName, QPlainTextEdit*& box) {
    QVBoxLayout* layout;
    QWidget* page = NewPage(name, layout);
    QLabel* label = Text(page, instruction);
    layout->addWidget(label);
    // The stretch of 1 lets the code box take the page's spare height.
    layout->addLayout(codeBoxRow(page, boxName, buttonName, box), 1);
    label->setBuddy(box);
    return page;
}

QWidget* PublishWizard::buildIncludeCodePage() {
    QVBoxLayout* layout;
    QWidget* page = NewPage("tbIncludeCode", layout);
    QLabel* head = Text(page, kHeadInstruction);
    layout->addWidget(head);
    layout->addLayout(codeBoxRow(page, "memIncludeHead", "btnCopyIncludeHead", memIncludeHead_), 1);
    head->setBuddy(memIncludeHead_);
    chkUseScriptPath_ = new QCheckBox("Use Script Directory of Global Settings", page);
    chkUseScriptPath_->setObjectName("chkUseScriptPath");
    chkUseScriptPath_->setChecked(true);
    // Clicked fires only when the user changes the box, and each click rebuilds the body tag.
    connect(chkUseScriptPath_, &QCheckBox::clicked, this, &PublishWizard::showIncludeBody);
    layout->addWidget(chkUseScriptPath_);
    QLabel* body = Text(page, kBodyInstruction);
    layout->addWidget(body);
    // Both code rows have a stretch of 1, so the two boxes share the page's height equally.
    layout->addLayout(codeBoxRow(page, "memIncludeBody", "btnCopyIncludeBody", memIncludeBody_), 1);
    body->setBuddy(memIncludeBody_);
    return page;
}

QWidget* PublishWizard::buildFinishedPage() {
    QVBoxLayout* layout;
    QWidget* page = NewPage("tbFinished", layout);
    layout->addWidget(Heading(page, "Publish Wizard completed successfully."));
    layout->addSpacing(8);
    QLabel* label = Text(page, "Published files:");
    layout->addWidget(label);
    lstWritten_ = new QTreeWidget(page);
    label->setBuddy(lstWritten_);
    lstWritten_->setObjectName("lstWritten");
    lstWritten_->setRootIsDecorated(false);
    // The columns match the rows fillFinishedPage adds: file name, then full path.
    lstWritten_->setHeaderLabels({"File", "Path"});
    lstWritten_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(lstWritten_, 1);
    btnOpenPage_ = Button(page, "btnOpenPage", "Open Page");
    // fillFinishedPage shows or hides this button depending on whether a page was written.
    connect(btnOpenPage_, &QPushButton::clicked, this, &PublishWizard::openPage);
    auto* row = new QHBoxLayout;
    row->addWidget(btnOpenPage_);
    row->addStretch();
    layout->addLayout(row);
    return page;
}

}  // namespace qv
