/*
 * Builds the import dialog: the list of found menus and a look drop-down on one side, a preview
 * pane on the other. The drop-down holds the default look first, then the templates found in the
 * install folder's templates folder. Changing the menu or the look restarts a single-shot timer,
 * so a preview is built only once the choice has settled. Both the preview and OK go through
 * selectedProject, which turns the selected menu and look into project text. The preview is built
 * by the host's page builder on the template preview page, and the user's own preview page is
 * written back afterwards. OK keeps the project text and accepts the dialog.
 */
#include "app/import/menu_import_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app/accessible_names.h"
#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "app/import/import_texts.h"
#include "app/lang/form_texts.h"
#include "app/lang/lang_properties.h"
#include "app/preview/preview_pane.h"
#include "core/import/import_preview.h"
#include "core/preview/preview_site.h"
#include "core/support/install_dir.h"
#include "core/templates/template_list.h"
#include "core/templates/template_preview.h"

namespace qv {

namespace {

// One list line per menu. A sitemap entry carries its description and item count; a page entry
// also carries the line where the menu stands.
QString MenuEntry(const ImportedMenu& menu, ImportKind kind) {
    const QString items = QString::number(CountItems(menu.items));
    const QString where = QString::fromStdString(menu.description);
    if (kind == ImportKind::Sitemap) return Message(Msg::ImportSitemapEntry).arg(where, items);
    return Message(Msg::ImportMenuEntry).arg(where, QString::number(menu.line), items);
}

}  // namespace

MenuImportWindow::MenuImportWindow(const TemplateChooserHost& host, ImportResult found, QWidget* parent)
    : QDialog(parent), host_(host), found_(std::move(found)) {
    setObjectName("frmImportMenu");
    setWindowTitle(ImpCaption);
    setMinimumSize(560, 400);
    resize(900, 560);

    auto* listPanel = new QWidget;
    auto* listLayout = new QVBoxLayout(listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto* menusLabel = new QLabel(ImpMenusLabel);
    lstMenus_ = new QListWidget;
    lstMenus_->setObjectName("lstMenus");
    lstMenus_->setProperty(kHoldsDataProperty, true);  // where each menu stands in the page
    lstMenus_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMenus_->setStyleSheet("QListWidget::item { padding: 4px 6px; }");
    // Rows follow found_.menus in order, so a list row is an index into that vector, which
    // selectedProject relies on.
    for (const ImportedMenu& menu : found_.menus) lstMenus_->addItem(MenuEntry(menu, found_.kind));
    menusLabel->setBuddy(lstMenus_);
    listLayout->addWidget(menusLabel);
    listLayout->addWidget(lstMenus_, 1);

    auto* lookLabel = new QLabel(ImpLookLabel);
    cboLook_ = new QComboBox;
    cboLook_->setObjectName("cboLook");
    cboLook_->setProperty(kHoldsDataProperty, true);  // template names
    // Entry 0 is the default look, so templates_[i] sits at combo index i + 1.
    cboLook_->addItem(Message(Msg::ImportDefaultLook));
    for (const std::string& name : ListTemplates(TemplatesFolder(host_.installFolder)))
        templates_ << QString::fromStdString(name);
    cboLook_->addItems(templates_);
    lookLabel->setBuddy(cboLook_);
    listLayout->addWidget(lookLabel);
    listLayout->addWidget(cboLook_);

    auto* previewPanel = new QWidget;
    auto* previewLayout = new QVBoxLayout(previewPanel);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(new QLabel(ImpPreviewLabel));
    preview_ = new PreviewPane;
    preview_->setObjectName("wbPreview");
    previewLayout->addWidget(preview_, 1);

    auto* split = new QSplitter(Qt::Horizontal);
    split->setObjectName("splImport");
    split->setChildrenCollapsible(false);
    split->addWidget(listPanel);
    split->addWidget(previewPanel);
    split->setStretchFactor(1, 1);
    split->setSizes({320, 580});
    listPanel->setMinimumWidth(180);
    previewPanel->setMinimumWidth(240);

    auto* btnOk = new QPushButton(ImpOk);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    auto* btnCancel = new QPushButton(ImpCancel);
    btnCancel->setObjectName("btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &MenuImportWindow::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a menu (a double click or Enter) confirms, as OK does.
    connect(lstMenus_, &QListWidget::itemActivated, this, [this] { btnOkClick(); });

    // As in the template chooser: a preview once the choice has settled.
    tmrPreview_ = new QTimer(this);
    tmrPreview_->setObjectName("tmrPreview");
    tmrPreview_->setSingleShot(true);
    tmrPreview_->setInterval(kTemplatePreviewSettleMs);
    connect(tmrPreview_, &QTimer::timeout, this, &MenuImportWindow::buildPreview);
    // Each change restarts the timer, so scrolling quickly through the list builds one preview,
    // kTemplatePreviewSettleMs after the last change.
    connect(lstMenus_, &QListWidget::itemSelectionChanged, tmrPreview_, qOverload<>(&QTimer::start));
    connect(cboLook_, &QComboBox::currentIndexChanged, tmrPreview_, qOverload<>(&QTimer::start));
}

MenuImportWindow::~MenuImportWindow() {
    // The pending preview is cancelled before the pane lets its browser go.
    tmrPreview_->stop();
    preview_->releaseBrowser();
}

void MenuImportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TranslateAndNameWindow(this);
    // The first menu is selected when nothing is chosen yet, so the preview has something to show;
    // a row already chosen is kept.
    if (lstMenus_->count() > 0 && lstMenus_->currentRow() < 0) {
        lstMenus_->setCurrentRow(0);
        lstMenus_->setFocus();
    }
    // Started even when the selection did not change, so a kept row still gets a preview.
    tmrPreview_->start();
}

std::string MenuImportWindow::selectedProject(std::string& error) const {
    const int row = lstMenus_->currentRow();
    // With no row selected the result is empty and error stays empty, which callers take as
    // nothing to do.
    if (row < 0 || size_t(row) >= found_.menus.size()) return {};
    ImportLook look = DefaultImportLook();
    // Combo index 0 (the default look) gives -1 and keeps DefaultImportLook. For example, index 3
    // picks templates_[2].
    const int templateRow = cboLook_->currentIndex() - 1;
    if (templateRow >= 0 && templateRow < templates_.size()) {
        const std::string path =
            TemplatePath(TemplatesFolder(host_.installFolder), templates_[templateRow].toStdString());
        // An unusable template gives empty text with error set. The preview shows that error as a
        // status; OK shows a general error box.
        if (!IsUsableTemplate(path, error)) return {};
        look = TemplateImportLook(path, host_.installFolder);
    }
    return ImportedProjectText(found_.menus[size_t(row)], look, host_.installFolder);
}

void MenuImportWindow::buildPreview() {
    std::string error;
    const std::string project = selectedProject(error);
    if (project.empty()) {
        if (!error.empty()) preview_->showStatus(QString::fromStdString(error));
        return;
    }
    const std::vector<std::string> lines = ImportPreviewScript(project, host_.installFolder);
    // Shown on the default page, as templates are; the user's page is kept.
    PreviewOptions option = host_.readPreviewOption();
    const std::string userPage = option.previewFile;
    host_.writePreviewOption(TemplatePreviewOption(option));
    const std::string address = host_.buildPreviewPage(lines, JoinFolder(host_.installFolder, "res/"),
                                                       JoinFolder(host_.workingFolder, kImportPreviewPage), error);
    option.previewFile = userPage;
    host_.writePreviewOption(option);
    // Counted whether or not the build worked; previewBuildCount reports it.
    ++previewBuilds_;
    std::shared_ptr<PreviewSite> site =
        address.empty() ? nullptr
                        : PreviewSiteOfPageFile(address, JoinFolder(host_.installFolder, "res/"), error);
    // Covers both an empty address from the builder and a page that gave no site. Either way the
    // error text is shown as a status.
    if (!site) {
        preview_->showStatus(QString::fromStdString(error));
        return;
    }
    preview_->showSite(std::move(site));
}

void MenuImportWindow::btnOkClick() {
    std::string error;
    std::string project = selectedProject(error);
    if (project.empty()) {
        // The dialog stays open. The box shows a general invalid-project message, not the
        // template's own error.
        if (!error.empty()) host_.prompts->showError(this, Message(Msg::InvalidProjectFile));
        return;
    }
    projectText_ = std::move(project);
    // Stops a pending preview, so nothing is built after the dialog is accepted.
    tmrPreview_->stop();
    accept();
}

}  // namespace qv
