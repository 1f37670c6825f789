#include "app/templates/template_chooser.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "app/lang/app_messages.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/preview/preview_pane.h"
#include "app/templates/template_texts.h"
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

    for (const std::string& name : ListTemplates(folder_)) names_ << QString::fromStdString(name);

    auto* listPanel = new QWidget;
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* listLabel = new QLabel(TplListLabel);
    lstTemplates_ = new QListWidget;
    lstTemplates_->setObjectName("lstTemplates");
    lstTemplates_->setProperty(kHoldsDataProperty, true);  // template file names
    lstTemplates_->addItems(names_);
    lstTemplates_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows with some air: the names are the whole content of the list.
    lstTemplates_->setStyleSheet("QListWidget::item { padding: 4px 6px; }");
    listLabel->setBuddy(lstTemplates_);
    listLayout->addWidget(listLabel);
    listLayout->addWidget(lstTemplates_, 1);
    lblEmpty_ = new QLabel(Message(Msg::NoTemplates).arg(QString::fromStdString(folder_)));
    lblEmpty_->setObjectName("lblEmpty");
    lblEmpty_->setProperty(kKeepTextProperty, true);  // names the folder
    lblEmpty_->setWordWrap(true);
    lblEmpty_->setVisible(names_.isEmpty());
    listLayout->addWidget(lblEmpty_);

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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAtStartup_);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &TemplateChooser::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TemplateChooser::btnCancelClick);
    connect(chkShowAtStartup_, &QCheckBox::clicked, this, &TemplateChooser::chkShowAtStartupClick);
    connect(lstTemplates_, &QListWidget::itemActivated, this, [this] { btnOkClick(); });

    // A preview is built once the selection has stayed put for half a second,
    // so moving quickly through the list builds nothing in between.
    tmrPreview_ = new QTimer(this);
    tmrPreview_->setObjectName("tmrPreview");
    tmrPreview_->setSingleShot(true);
    tmrPreview_->setInterval(kTemplatePreviewSettleMs);
    connect(tmrPreview_, &QTimer::timeout, this, &TemplateChooser::previewSettledSelection);
    connect(lstTemplates_, &QListWidget::itemSelectionChanged, tmrPreview_, qOverload<>(&QTimer::start));
}

TemplateChooser::~TemplateChooser() {
    tmrPreview_->stop();
    preview_->releaseBrowser();
}

void TemplateChooser::setShowAtStartup(bool show) { chkShowAtStartup_->setChecked(show); }

bool TemplateChooser::showAtStartup() const { return chkShowAtStartup_->isChecked(); }

void TemplateChooser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateWindow(this);
    if (lstTemplates_->count() > 0 && lstTemplates_->currentRow() < 0) {
        lstTemplates_->setCurrentRow(0);
        lstTemplates_->setFocus();
    }
    tmrPreview_->start();
}

void TemplateChooser::previewSettledSelection() {
    const int row = lstTemplates_->currentItem() && lstTemplates_->currentItem()->isSelected()
                        ? lstTemplates_->currentRow()
                        : -1;
    if (row < 0 || row == previewedRow_) return;
    previewedRow_ = row;
    buildPreview(row);
}

void TemplateChooser::buildPreview(int row) {
    if (row < 0 || row >= names_.size()) return;
    const std::string path = TemplatePath(folder_, names_[row].toStdString());
    std::string error;
    std::vector<std::string> lines = TemplatePreviewScript(path, host_.installFolder, error);

    // The template is shown on the default page, never on the user's own
    // page; the user's page is handed back right after.
    PreviewOptions option = host_.readPreviewOption();
    const std::string userPage = option.previewFile;
    host_.writePreviewOption(TemplatePreviewOption(option));
    std::string address = host_.buildPreviewPage(lines, JoinFolder(host_.installFolder, "res/"),
                                                 JoinFolder(host_.workingFolder, kTemplatePreviewPage), error);
    option.previewFile = userPage;
    host_.writePreviewOption(option);

    ++previewBuilds_;
    previewedTemplate_ = names_[row];
    lblHint_->setVisible(IsContextMenuTemplate(path));
    if (address.empty()) {
        preview_->showStatus(QString::fromStdString(error));
        return;
    }
    preview_->navigate(QString::fromStdString(address));
    if (!error.empty()) preview_->showStatus(QString::fromStdString(error));
}

void TemplateChooser::btnOkClick() {
    QListWidgetItem* item = lstTemplates_->currentItem();
    if (item && item->isSelected()) {
        const std::string path = TemplatePath(folder_, item->text().toStdString());
        std::string error;
        if (!IsUsableTemplate(path, error)) {
            // The user can pick another template.
            host_.prompts->showError(this, Message(Msg::InvalidProjectFile));
            return;
        }
        resultPath_ = QString::fromStdString(path);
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

void TemplateChooser::chkShowAtStartupClick(bool checked) {
    WriteSetting(*host_.store, SettingName::ShowTemplates, SettingBoolText(checked));
}

}  // namespace qv
