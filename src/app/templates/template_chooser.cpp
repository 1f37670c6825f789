/*
 * A start dialog for choosing a template from the install and user template folders, or a recent
 * project, with a preview of the choice. The constructor fills names_ and paths_ side by side and
 * builds two lists where only one holds a selection at a time. A single-shot timer builds the
 * preview once the selection settles. OK checks the chosen file and records resultPath_ and
 * whether it was a project; "open other" and Cancel close without a path. Building a preview
 * briefly writes a preview option that uses the default page, then writes back the user's page.
 */
#include "app/templates/template_chooser.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/app/dialog_kit.h"
#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "app/lang/app_messages.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/preview/preview_pane.h"
#include "app/templates/template_texts.h"
#include "core/preview/preview_site.h"
#include "core/settings/app_settings.h"
#include "core/settings/settings_store.h"
#include "core/support/install_dir.h"
#include "core/templates/template_list.h"
#include "core/templates/template_preview.h"

namespace qv {

inline constexpr int kChooserMinWidth = 501;
inline constexpr int kChooserMinHeight = 401;

TemplateChooser::TemplateChooser(const TemplateChooserHost& host, QWidget* parent)
    : QDialog(parent), host_(host), folder_(TemplatesFolder(host.installFolder)) {
    setObjectName("frmTemplates");
    setWindowTitle(TplCaption);
    setMinimumSize(kChooserMinWidth, kChooserMinHeight);
    resize(860, 560);

    // Install-folder templates come first, then the user folder's. Empty folder paths are skipped.
    // names_ and paths_ stay aligned with the list rows, which SelectedPath relies on.
    for (const std::string& folder : {folder_, host.userTemplatesFolder}) {
        if (folder.empty()) continue;
        for (const std::string& name : ListTemplates(folder)) {
            names_ << QString::fromStdString(name);
            paths_ << QString::fromStdString(TemplatePath(folder, name));
        }
    }

    auto* listPanel = new QWidget;
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* listLabel = new QLabel(TplListLabel);
    lstTemplates_ = new QListWidget;
    lstTemplates_->setObjectName("lstTemplates");
    lstTemplates_->setProperty(kHoldsDataProperty, true);  // template file names
    lstTemplates_->addItems(names_);
    for (int i = 0; i < names_.size(); ++i) lstTemplates_->item(i)->setToolTip(paths_[i]);
    lstTemplates_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows with some air: the names are the whole content of the list.
    lstTemplates_->setStyleSheet("QListWidget::item { padding: 4px 6px; }");
    listLabel->setBuddy(lstTemplates_);
    listLayout->addWidget(listLabel);
    listLayout->addWidget(lstTemplates_, 1);
    // The note is visible only when neither folder gave a template, though its text names only the
    // install folder.
    lblEmpty_ = new QLabel(Message(Msg::NoTemplates).arg(QString::fromStdString(folder_)));
    lblEmpty_->setObjectName("lblEmpty");
    lblEmpty_->setProperty(kKeepTextProperty, true);  // names the folder
    lblEmpty_->setWordWrap(true);
    lblEmpty_->setVisible(names_.isEmpty());
    listLayout->addWidget(lblEmpty_);

    // Recent projects open as themselves, beside the templates.
    auto* recentLabel = new QLabel(TplRecentLabel);
    recentLabel->setObjectName("lblRecent");
    lstRecent_ = new QListWidget;
    lstRecent_->setObjectName("lstRecent");
    lstRecent_->setProperty(kHoldsDataProperty, true);  // file names
    lstRecent_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecent_->setStyleSheet("QListWidget::item { padding: 4px 6px; }");
    for (const std::string& path : host.recentFiles) {
        // The row shows the file name; the full path goes in the tooltip and in UserRole, where
        // SelectedPath reads it.
        auto* item = new QListWidgetItem(QFileInfo(QString::fromStdString(path)).fileName(), lstRecent_);
        item->setToolTip(QString::fromStdString(path));
        item->setData(Qt::UserRole, QString::fromStdString(path));
    }
    recentLabel->setBuddy(lstRecent_);
    // With no recent files, both the label and the list are hidden.
    recentLabel->setVisible(lstRecent_->count() > 0);
    lstRecent_->setVisible(lstRecent_->count() > 0);
    listLayout->addWidget(recentLabel);
    listLayout->addWidget(lstRecent_, 1);

    auto* previewPanel = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewPanel);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(new QLabel(TplPreviewLabel));
    preview_ = new PreviewPane;
    preview_->setObjectName("wbPreview");
    previewLayout->addWidget(preview_, 1);
    lblHint_ = new QLabel(TplContextMenuHint);
    lblHint_->setObjectName("lblHint");
    lblHint_->setVisible(false);
    previewLayout->addWidget(lblHint_);

    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName("splTemplates");
    // Neither panel can be dragged shut; the minimum widths set the smallest they can get.
    split->setChildrenCollapsible(false);
    split->addWidget(listPanel);
    split->addWidget(previewPanel);
    split->setStretchFactor(1, 1);
    split->setSizes({200, 640});
    listPanel->setMinimumWidth(140);
    previewPanel->setMinimumWidth(200);

    chkShowAtStartup_ = new QCheckBox(TplShowAtStartup);
    chkShowAtStartup_->setObjectName("chkShowAtStartup");
    auto* btnOk = new QPushButton(TplOk);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    auto* btnCancel = new QPushButton(TplCancel);
    btnCancel->setObjectName("btnCancel");
    auto* btnOpenOther = new QPushButton(TplOpenOther);
    btnOpenOther->setObjectName("btnOpenOther");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAtStartup_);
    buttons->addStretch(1);
    buttons->addWidget(btnOpenOther);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &TemplateChooser::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TemplateChooser::btnCancelClick);
    connect(chkShowAtStartup_, &QCheckBox::clicked, this, &TemplateChooser::chkShowAtStartupClick);
    connect(lstTemplates_, &QListWidget::itemActivated, this, [this] { btnOkClick(); });
    connect(lstRecent_, &QListWidget::itemActivated, this, [this] { btnOkClick(); });
    // Closes as confirmed with openOther_ set and resultPath_ left as it is. Stopping the timer
    // keeps a preview from building after the close.
    connect(btnOpenOther, &QPushButton::clicked, this, [this] {
        openOther_ = true;
        cancelled_ = false;
        tmrPreview_->stop();
        accept();
    });
    // One choice at a time: a selection in one list clears the other's.
    connect(lstTemplates_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstTemplates_->selectedItems().isEmpty()) lstRecent_->clearSelection();
    });
    connect(lstRecent_, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstRecent_->selectedItems().isEmpty()) lstTemplates_->clearSelection();
    });

    // A preview is built once the selection has stayed put for half a second,
    // so moving quickly through the list builds nothing in between.
    tmrPreview_ = new QTimer(this);
    tmrPreview_->setObjectName("tmrPreview");
    tmrPreview_->setSingleShot(true);
    tmrPreview_->setInterval(kTemplatePreviewSettleMs);
    connect(tmrPreview_, &QTimer::timeout, this, &TemplateChooser::previewSettledSelection);
    // Each selection change in either list restarts the same single-shot timer, so only a
    // selection that stays put for the interval is previewed.
    connect(lstTemplates_, &QListWidget::itemSelectionChanged, tmrPreview_, qOverload<>(&QTimer::start));
    connect(lstRecent_, &QListWidget::itemSelectionChanged, tmrPreview_, qOverload<>(&QTimer::start));
    FitToScreen(this);
}

// The timer stops first, so no timeout can start a preview while the dialog is being torn down.
TemplateChooser::~TemplateChooser() {
    tmrPreview_->stop();
    preview_->releaseBrowser();
}

void TemplateChooser::setShowAtStartup(bool show) { chkShowAtStartup_->setChecked(show); }

bool TemplateChooser::showAtStartup() const { return chkShowAtStartup_->isChecked(); }

void TemplateChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateAndNameWindow(this);
    // With no current row, the first template is selected and focused. The timer is started in
    // every case, so whatever is selected is previewed after the interval.
    if (lstTemplates_->count() > 0 && lstTemplates_->currentRow() < 0) {
        lstTemplates_->setCurrentRow(0);
        lstTemplates_->setFocus();
    }
    tmrPreview_->start();
}

// The path of the selected template or recent project; "" when none is selected.
static QString SelectedPath(QListWidget* templates, const QStringList& paths, QListWidget* recent) {
    // The recent list is checked first. An item counts only when it is also selected, because
    // clearSelection leaves the current item in place. A template row must also fall inside paths.
    if (QListWidgetItem* item = recent->currentItem(); item && item->isSelected())
        return item->data(Qt::UserRole).toString();
    const int row = templates->currentItem() && templates->currentItem()->isSelected() ? templates->currentRow() : -1;
    return row >= 0 && row < paths.size() ? paths[row] : QString();
}

void TemplateChooser::previewSettledSelection() {
    const QString path = SelectedPath(lstTemplates_, paths_, lstRecent_);
    // Nothing is built for no selection or for the path already shown, so returning to the same
    // row builds nothing again.
    if (path.isEmpty() || path == previewedPath_) return;
    previewedPath_ = path;
    buildPreview(path);
}

void TemplateChooser::buildPreview(const QString& chosen) {
    const std::string path = chosen.toStdString();
    std::string error;
    // The script and any problems found while making it are gathered in error, which the page
    // build below may add to.
    std::vector<std::string> lines = TemplatePreviewScript(path, host_.installFolder, error);

    // The template is shown on the default page, never on the user's own
    // page; the user's page is handed back right after.
    PreviewOptions option = host_.readPreviewOption();
    const std::string userPage = option.previewFile;
    host_.writePreviewOption(TemplatePreviewOption(option));
    std::string address = host_.buildPreviewPage(lines, JoinFolder(host_.installFolder, "res/"),
                                                 JoinFolder(host_.workingFolder, kTemplatePreviewPage), error);
    // The user's page is written back before address is checked, so it returns even when the build
    // failed.
    option.previewFile = userPage;
    host_.writePreviewOption(option);

    ++previewBuilds_;
    // completeBaseName keeps all dots but the last: "blue.menu.tpl" gives "blue.menu".
    previewedTemplate_ = QFileInfo(chosen).completeBaseName();
    lblHint_->setVisible(IsContextMenuTemplate(path));
    // An empty address means no page was built, and the error becomes the pane's status.
    if (address.empty()) {
        preview_->showStatus(QString::fromStdString(error));
        return;
    }
    std::string readError;
    std::shared_ptr<PreviewSite> site =
        PreviewSiteOfPageFile(address, JoinFolder(host_.installFolder, "res/"), readError);
    if (!site) {
        preview_->showStatus(QString::fromStdString(readError));
        return;
    }
    preview_->showSite(std::move(site));
    // A page built while error is non-empty is shown, and the error appears on top of it as
    // status.
    if (!error.empty()) preview_->showStatus(QString::fromStdString(error));
}

// With no selection the dialog still closes as confirmed, and resultPath_ is left as it is. An
// unusable file shows an error and keeps the dialog open.
void TemplateChooser::btnOkClick() {
    const QString chosen = SelectedPath(lstTemplates_, paths_, lstRecent_);
    if (!chosen.isEmpty()) {
        const std::string path = chosen.toStdString();
        std::string error;
        if (!IsUsableTemplate(path, error)) {
            // The user can pick another template.
            host_.prompts->showError(this, Message(Msg::InvalidProjectFile));
            return;
        }
        resultPath_ = chosen;
        // The result is a project only when the recent list's current item is also selected.
        resultIsProject_ = lstRecent_->currentItem() && lstRecent_->currentItem()->isSelected();
    }
    cancelled_ = false;
    tmrPreview_->stop();
    accept();
}

void TemplateChooser::btnCancelClick() { reject(); }

void TemplateChooser::reject() {
    // Cancel, Escape and the title bar's close button alike.
    cancelled_ = true;
    tmrPreview_->stop();
    QDialog::reject();
}

// The choice is written as soon as the box is clicked, whether the dialog later ends with OK or
// Cancel.
void TemplateChooser::chkShowAtStartupClick(bool checked) {
    WriteSetting(*host_.store, SettingName::ShowTemplates, SettingBoolText(checked));
}

}  // namespace qv
