// The Options command, the external browser drop-down of the Preview button,
// the font lists of the face drop-downs, item clicks in the preview and the
// folders the file dialogs open in.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/app/start_folder_prompts.h"
#include "app/model/item_icons.h"
#include "app/panels/settings_panel_area.h"
#include "app/preview/browser_dialogs.h"
#include "app/preview/preview_pane.h"
#include "app/preview/preview_texts.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/options_dialog.h"
#include "core/document/document.h"
#include "core/lang/lang_startup.h"
#include "core/model/menu_tree.h"
#include "core/preview/design_click.h"
#include "core/settings/app_settings.h"
#include "core/settings/font_list.h"
#include "core/support/text.h"
#include "core/settings/settings_store.h"

namespace qv {

// Must run after the toolbar, the actions and the panels exist. The Preview button's menu is
// cleared and refilled here, and the panels and the preview are connected.
void MainWindow::bindOptionsAndBrowsers() {
    services_ = DefaultDesignerServices();
    // The helper is built over the prompts already in place and then put in their place, so every
    // later prompt through env_.prompts goes through it. The file name is read through the lambda
    // at each use, so it follows Open and Save As.
    startFolders_ = std::make_unique<StartFolderPrompts>(env_.prompts, [this] { return document_->fileName(); });
    startFolders_->setStore(env_.store);
    env_.prompts = startFolders_.get();
    panels_->setFileChooser([this](const QString& title, const QString& filter) {
        // The panels' file dialogs open in the helper's next folder, and each result, including an
        // empty one from Cancel, is handed back to it.
        QString chosen = QFileDialog::getOpenFileName(this, title, startFolders_->nextFolder(), filter);
        startFolders_->remember(chosen);
        return chosen;
    });

    connect(actions_.options, &QAction::triggered, this, &MainWindow::optionsCommand);
    // The button itself opens the default browser; its drop-down offers the others.
    connect(actions_.preview, &QAction::triggered, this, [this] { launchBrowser(0); });
    rebuildBrowserMenu();

    connect(panels_, &SettingsPanelArea::editFontListRequested, this, &MainWindow::editFontList);
    connect(preview_, &PreviewPane::itemClicked, this, &MainWindow::selectClickedItem);

    connect(actions_.phone, &QAction::toggled, preview_, &PreviewPane::setPhoneWidth);
}

void MainWindow::optionsCommand() {
    OptionsServices s;
    s.chooseFile = [this](QWidget* parent, const QString& filter) { return env_.prompts->openFileName(parent, filter); };
    s.pickPoint = services_.pickPoint;
    s.beep = services_.beep;
    s.log = logSink_;
    s.lang = AppTranslator();
    // True only when the choice read back from the store equals the file-name part of the file
    // just written, so a write that did not take is reported.
    s.saveLanguage = [this](const std::string& file) {
        WriteLanguageChoice(*env_.store, file);
        return ReadLanguageChoice(*env_.store) == std::optional<std::string>(FileNamePart(file));
    };
    s.settingsFile = QSettings(QSettings::IniFormat, QSettings::UserScope, "Halvik", "Quorvane").fileName();
    s.showError = [this](QWidget* parent, const QString& message) { env_.prompts->showError(parent, message); };
    OptionsDialog dialog(settings_.preview, settings_.fileList, settings_.filePos, s, this);
    services_.runOptions(dialog);
    // On Cancel, the settings in memory, the store and the preview are left as they were.
    if (dialog.cancelled()) return;
    settings_.preview = dialog.option();
    settings_.fileList = dialog.pages().fileList();
    settings_.filePos = dialog.pages().filePos();
    SaveSettings(*env_.store, settings_.preview, settings_.fileList, settings_.filePos);
    // The preview is rebuilt so that the new options show at once.
    refreshPreview();
}

QMenu* MainWindow::browserMenu() const {
    auto* button = findChild<QToolButton*>("tbtnPreview");
    return button ? button->menu() : nullptr;
}

void MainWindow::rebuildBrowserMenu() {
    browsers_ = ParseBrowserList(ReadSetting(*env_.store, kBrowsersSetting, "", true));
    const DetectedBrowser detected = services_.detectBrowser();
    QMenu* menu = browserMenu();
    // Needs the toolbar button "tbtnPreview" with its menu attached; menu is dereferenced without
    // a check.
    menu->clear();
    int position = 0;
    for (const BrowserMenuItem& item : BrowserMenuItems(browsers_, detected)) {
        // Separators also take a position, so each action's number is its index in the whole
        // BrowserMenuItems list. For example, with Detected, Separator and Entry, the entry gets 2
        // and is named "miBrowser2". That is the same position PlanBrowserLaunch is given.
        const int at = position++;
        if (item.kind == BrowserMenuKind::Separator) {
            menu->addSeparator();
            continue;
        }
        // A single '&' would become a mnemonic and disappear from the text, so each one is doubled
        // and a name like "A&B" shows as written.
        QAction* a = menu->addAction(QString::fromStdString(item.text).replace('&', "&&"));
        a->setObjectName(QString("miBrowser%1").arg(at));
        if (item.kind == BrowserMenuKind::EditList) {
            connect(a, &QAction::triggered, this, &MainWindow::editBrowserList);
            continue;
        }
        connect(a, &QAction::triggered, this, [this, at] { launchBrowser(at); });
        // The detected-browser entry is greyed out when no browser was detected.
        if (item.kind == BrowserMenuKind::Detected) a->setEnabled(!detected.path.empty());
        if (item.kind == BrowserMenuKind::Entry) {
            // An entry written by hand without a program path cannot start anything.
            const std::string& program = browsers_[size_t(item.entry)].path;
            a->setToolTip(QString::fromStdString(program));
            a->setEnabled(!program.empty());
        }
    }
}

void MainWindow::launchBrowser(int position) {
    finishPreviewBuild();  // the browser opens the page file: it must be written
    const BrowserLaunch launch = PlanBrowserLaunch(position, previewPage_, services_.detectBrowser(), browsers_);
    if (!services_.launch(launch)) {
        // The error names the program for a program start, and otherwise the argument passed to
        // the launch.
        const std::string& what = launch.kind == BrowserLaunch::StartProgram ? launch.program : launch.argument;
        env_.prompts->showError(this, Message(Msg::BrowserNotStarted).arg(QString::fromStdString(what)));
    }
}

void MainWindow::editBrowserList() {
    BrowserListDialog dialog(ReadSetting(*env_.store, kBrowsersSetting, "", true), services_.detectBrowser(),
                           services_.installedBrowsers(), services_.browsers, this);
    services_.runBrowserList(dialog);
    // On Cancel the stored list and the menu stay as they were.
    if (dialog.cancelled()) return;
    WriteSetting(*env_.store, kBrowsersSetting, dialog.browsersText());
    rebuildBrowserMenu();
}

void MainWindow::loadFontLists() {
    QStringList stacks;
    for (const std::string& s : LoadFontList(*env_.store)) stacks << QString::fromStdString(s);
    panels_->setFontStacks(stacks);
}

void MainWindow::editFontList(QComboBox* faceList) {
    // Created on first use with this window as parent, then reused, so the dialog keeps its state
    // between calls.
    if (!fontListWindow_) fontListWindow_ = new FontListDialog(this);
    std::vector<std::string> entries;
    // The drop-down's current entries are read into the dialog's list.
    for (int i = 0; i < faceList->count(); ++i) entries.push_back(faceList->itemText(i).toStdString());
    QStringList stacks;
    for (const std::string& s : StacksOfDropDown(entries)) stacks << QString::fromStdString(s);
    fontListWindow_->setList(stacks);
    services_.runFontList(*fontListWindow_);
    std::vector<std::string> edited;
    for (const QString& s : fontListWindow_->list()) edited.push_back(s.toStdString());
    // The list is saved and reloaded after every run of the dialog, and setFontStacks hands it to
    // the panels.
    SaveFontList(*env_.store, edited);
    loadFontLists();
}

void MainWindow::selectClickedItem(const QString& id) {
    // Preview clicks select items only while Design Mode is checked.
    if (!actions_.designMode->isChecked()) return;
    MenuNode* node = NodeOfItemId(tree(), id.toStdString());
    if (!node) return;
    // Every ancestor is expanded so the node is visible in the tree before it takes the focus.
    for (MenuNode* p = node->parent(); p; p = p->parent()) tree().setExpanded(p, true);
    tree().focusOnly(node);
}

}  // namespace qv
