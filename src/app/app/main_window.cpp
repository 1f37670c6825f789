/*
 * Builds the designer's main window and its command set. The constructor creates the document
 * first, hooks the tree editor's callbacks, then builds actions, history actions, menus, toolbar
 * and panels, loads the settings, sets up the timers and finally opens the requested project or a
 * new menu. Each command is one QAction made once and then added to menus, toolbars, the structure
 * panel and its context menu, so its enabled and checked state shows the same in all of them. The
 * structure view and MenuTreeModel are kept in step in both directions through signals. The
 * destructor unhooks the tree's observers before the document is destroyed.
 */
#include "app/app/main_window.h"
#include "app/app/toolbar_fit.h"

#include "app/panels/settings_panel_area.h"
#include "app/app/start_folder_prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/app/about_dialog.h"
#include "app/app/help.h"
#include "app/app/menu_button_keys.h"
#include "app/lang/lang_export_run.h"
#include "app/lang/lang_properties.h"
#include "app/model/caption_delegate.h"
#include "app/model/item_icons.h"
#include "app/model/menu_tree_model.h"
#include "app/model/structure_view.h"
#include "app/preview/preview_pane.h"
#include "app/import/import_texts.h"
#include "app/templates/template_texts.h"
#include "core/lang/lang_startup.h"
#include "core/model/tree_editor.h"
#include "core/settings/recent_files.h"
#include "core/settings/settings_store.h"
#include "app/preview/preview_texts.h"
#include "core/support/install_dir.h"

namespace qv {

MainWindow::MainWindow(const AppEnvironment& env, QWidget* parent)
    : QMainWindow(parent), env_(env), logSink_(MakeLogSink(env.firstArgument)), refresh_(env.workingFolder) {
    setObjectName("frmMain");
    setProperty(kKeepTextProperty, true);  // the caption names the document
    // The document's tree first: every other part binds to it.
    document_ = std::make_unique<Document>(env_.installFolder);
    // The editor calls back into the window: finishing a caption edit keeps the typed text, and
    // any change in which tree commands apply re-evaluates the actions' enabled states.
    editor().onEndCaptionEdit = [this] { endCaptionEdit(true); };
    editor().onCommandsChanged = [this](TreeCommandSet) { updateCommandStates(); };
    // Add Separator and Paste change the focused node's kind after focusing it.
    editor().onPanelsUpdate = [this] {
        // onPanelsUpdate is set before buildSplitters creates panels_, so the callback must
        // tolerate a null panels_ during construction.
        if (panels_) panels_->refreshPanels();
    };

    // The order matters: buildMenus and buildToolbar add the undo and redo actions that
    // buildHistoryActions creates, and buildSplitters needs the document's tree for the model, so
    // each builder relies on the ones before it.
    buildActions();
    buildHistoryActions();
    buildMenus();
    buildToolbar();
    buildSplitters();

    // The predicate lets loading test whether a stored path still exists on disk.
    settings_ = LoadSettings(*env_.store, [](const std::string& path) {
        return QFileInfo::exists(QString::fromStdString(path));
    });
    // setChecked emits toggled, not triggered, so the handlers connected to triggered do not run
    // here; the stored states only set the buttons.
    actions_.autoRefresh->setChecked(settings_.autoRefresh);
    actions_.designMode->setChecked(settings_.designMode);
    bindOptionsAndBrowsers();

    // The refresh timer gets its interval and slot but is not started here.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setInterval(kRefreshIntervalMs);
    connect(refreshTimer_, &QTimer::timeout, this, &MainWindow::refreshTick);
    templateTimer_ = new QTimer(this);
    // A 1 ms interval makes the template tick run as soon as the event loop is free once the timer
    // is started.
    templateTimer_->setInterval(1);
    connect(templateTimer_, &QTimer::timeout, this, &MainWindow::templateTimerTick);
    // The recovery copy follows the edits once they settle, so a crash or a
    // kill loses at most the last moment's keystrokes.
    recoveryTimer_ = new QTimer(this);
    // Single shot: the copy is written once, kRecoverySettleMs after the timer was last started,
    // not repeatedly.
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(kRecoverySettleMs);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] {
        std::string error;
        // A false result with an empty error means there were no unsaved changes to keep, so only
        // real write failures reach the log.
        if (!writeRecoveryCopy(env_.recoveryFolder, error) && !error.empty()) log("recovery copy: " + error);
    });

    // A project that cannot be opened is reported and the designer starts
    // with a new menu instead of an empty tree. New asks nothing here: the
    // caption carries no mark yet.
    if (env_.request.projectPath.empty() || !openProject(QString::fromStdString(env_.request.projectPath)))
        newCommand();
    // Save Template is offered only when the designer was started in templates mode; the action
    // exists in every mode.
    actions_.saveTemplate->setVisible(env_.request.templatesMode);
    // Runs after the splitters and panels are built, so the layout has its widgets to apply to.
    restoreLayout();
    focusStructureTree();
    // Language export runs only once the window is fully built and a document is loaded.
    if (LangExportMode()) RunLangExport(*this, env_);
}

MainWindow::~MainWindow() {
    // The panels and the model observe the tree: detach them before the tree goes.
    if (panels_) panels_->detach();
    // The model observes the tree: detach it before the tree goes.
    tvStructure_->setModel(nullptr);
    // The model is a child of the window, so Qt would otherwise delete it in the QObject
    // destructor, after document_ and its tree are already gone; deleting it here, once the view
    // no longer uses it, keeps it from outliving the tree.
    delete model_;
    model_ = nullptr;
}

void MainWindow::log(const std::string& message) const {
    // The sink can be empty, in which case messages are dropped.
    if (logSink_) logSink_(message);
}

// The action is a child of owner, which deletes it; an icon is set only when a name is given, so
// text-only entries stay without one.
static QAction* MakeAction(QObject* owner, const char* name, const QString& text, const QString& icon = {}) {
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    if (!icon.isEmpty()) a->setIcon(CommandIcon(icon));
    return a;
}

void MainWindow::buildActions() {
    // Document commands.
    QAction* a = actions_.newDocument = MakeAction(this, "btnNew", "New", "new");
    a->setShortcut(QKeySequence::New);
    a->setToolTip("New Blank Menu");
    connect(a, &QAction::triggered, this, &MainWindow::newCommand);
    a = actions_.blankMenu = MakeAction(this, "miBlankMenu", "Blank Menu", "new");
    connect(a, &QAction::triggered, this, &MainWindow::newCommand);
    a = actions_.fromTemplates = MakeAction(this, "miFromTemplates", TplFromTemplates);
    connect(a, &QAction::triggered, this, &MainWindow::fromTemplatesCommand);
    a = actions_.open = MakeAction(this, "btnOpen", "Open...", "open");
    a->setShortcut(QKeySequence::Open);
    connect(a, &QAction::triggered, this, &MainWindow::openCommand);
    a = actions_.importMenu = MakeAction(this, "miImportMenu", ImpCommand);
    connect(a, &QAction::triggered, this, &MainWindow::importMenuCommand);
    a = actions_.save = MakeAction(this, "btnSave", "Save", "save");
    a->setShortcut(QKeySequence::Save);
    // The save outcome is not needed here, so the slot drops it.
    connect(a, &QAction::triggered, this, [this] { saveCommand(); });
    a = actions_.saveAs = MakeAction(this, "miSaveAs", "Save As...");
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(a, &QAction::triggered, this, [this] { saveAsCommand(); });
    a = actions_.close = MakeAction(this, "miClose", "Close");
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(a, &QAction::triggered, this, &MainWindow::closeCommand);
    a = actions_.clearRecent = MakeAction(this, "miClearRecent", "Clear");
    connect(a, &QAction::triggered, this, [this] {
        // Clearing stores an empty list and rebuilds the submenu at once so it shows no stale
        // entries.
        WriteRecentFiles(*env_.store, {});
        rebuildRecentMenu();
    });
    a = actions_.saveAsTemplate = MakeAction(this, "miSaveAsTemplate", "Save as Template...", "save_template");
    connect(a, &QAction::triggered, this, &MainWindow::saveAsTemplateCommand);
    a = actions_.publish = MakeAction(this, "btnPublish", "&Publish...", "publish");
    connect(a, &QAction::triggered, this, &MainWindow::publishCommand);
    a = actions_.updateSite = MakeAction(this, "miUpdateSite", "Update Site...");
    connect(a, &QAction::triggered, this, &MainWindow::updateSiteCommand);
    a = actions_.exit = MakeAction(this, "miExit", "Exit");
    a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    a->setMenuRole(QAction::QuitRole);
    // Exit goes through QWidget::close, so it takes the same closeEvent path as closing the window
    // from its frame.
    connect(a, &QAction::triggered, this, &QWidget::close);
    // Options gets no slot here; bindOptionsAndBrowsers binds it.
    actions_.options = MakeAction(this, "miOptions", "Options...");
    a = actions_.saveTemplate = MakeAction(this, "btnSaveTemplate", TplSaveTemplate, "save_template");
    connect(a, &QAction::triggered, this, &MainWindow::saveTemplateCommand);
    a = actions_.helpContents = MakeAction(this, "miHelpContents", "Help Contents");
    a->setShortcut(QKeySequence::HelpContents);
    connect(a, &QAction::triggered, this, [this] { OpenUserGuide(this, env_.installFolder, *env_.prompts); });
    a = actions_.about = MakeAction(this, "miAbout", "About Quorvane...");
    // The About dialog is modal and lives only for the exec call.
    connect(a, &QAction::triggered, this, [this] { AboutDialog(this).exec(); });

    // Preview commands.
    actions_.preview = MakeAction(this, "btnPreview", "Preview", "preview");
    actions_.preview->setToolTip("Preview in the Default Browser");
    a = actions_.autoRefresh = MakeAction(this, "btnAutoRefresh", "Auto Refresh", "auto_refresh");
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, &MainWindow::onAutoRefreshToggled);
    a = actions_.refresh = MakeAction(this, "btnRefresh", "Refresh", "refresh");
    a->setShortcut(QKeySequence(Qt::Key_F5));
    connect(a, &QAction::triggered, this, &MainWindow::refreshPreview);
    a = actions_.designMode = MakeAction(this, "btnDesignMode", "Design Mode", "design_mode");
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, &MainWindow::onDesignModeToggled);
    a = actions_.phone = MakeAction(this, "btnPhone", TxtPhone, "phone");
    a->setCheckable(true);
    a->setToolTip(TxtPhoneHint);

    // Tree commands: their shortcuts work while the structure panel has the focus.
    // Ctrl+Insert stays Copy, as on every X11 desktop; Add Sub Item takes Alt+Insert.
    struct TreeCommandEntry {
        // A pointer to member names which field of actions_ receives the made action, so one table
        // fills every tree command's slot.
        QAction* MainWindowActions::*member;
        const char* name;
        const char* icon;
        QKeySequence key;
        TreeCommand run;
        // Copy, Cut and Paste answer to every key the desktop uses for them.
        QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    } commands[] = {
        {&MainWindowActions::addItem, "btnAddItem", "add_item", QKeySequence(Qt::Key_Insert), TreeCommand::AddItem},
        {&MainWindowActions::addSubItem, "btnAddSubItem", "add_sub_item", QKeySequence(Qt::ALT | Qt::Key_Insert), TreeCommand::AddSubItem},
        {&MainWindowActions::addSeparator, "btnAddSeparator", "add_separator", QKeySequence(), TreeCommand::AddSeparator},
        {&MainWindowActions::deleteItem, "btnDelete", "delete", QKeySequence(QKeySequence::Delete), TreeCommand::Delete},
        {&MainWindowActions::moveUp, "btnMoveUp", "move_up", QKeySequence(Qt::CTRL | Qt::Key_Up), TreeCommand::MoveUp},
        {&MainWindowActions::moveDown, "btnMoveDown", "move_down", QKeySequence(Qt::CTRL | Qt::Key_Down), TreeCommand::MoveDown},
        {&MainWindowActions::copy, "btnCopy", "copy", QKeySequence(QKeySequence::Copy), TreeCommand::Copy, QKeySequence::Copy},
        {&MainWindowActions::cut, "btnCut", "cut", QKeySequence(QKeySequence::Cut), TreeCommand::Cut, QKeySequence::Cut},
        {&MainWindowActions::paste, "btnPaste", "paste", QKeySequence(QKeySequence::Paste), TreeCommand::PasteAfter, QKeySequence::Paste},
        {&MainWindowActions::pasteAsChild, "btnPasteAsChild", "paste", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), TreeCommand::Paste},
        {&MainWindowActions::duplicate, "btnDuplicate", "copy", QKeySequence(Qt::CTRL | Qt::Key_D), TreeCommand::Duplicate},
    };
    // Each tree command gets its name as text and, when it has a key, that key in the tooltip: a
    // command keyed Ctrl+Up shows its name followed by "(Ctrl+Up)", in the platform's own key
    // notation.
    for (const TreeCommandEntry& c : commands) {
        QString text = TreeCommandName(c.run);
        a = actions_.*c.member = MakeAction(this, c.name, text, c.icon);
        a->setToolTip(c.key.isEmpty() ? text : text + " (" + c.key.toString(QKeySequence::NativeText) + ")");
        if (!c.key.isEmpty()) {
            // A standard key installs every binding the platform has for it, not only the one
            // shown in the tooltip.
            if (c.standard != QKeySequence::UnknownKey)
                a->setShortcuts(c.standard);
            else
                a->setShortcut(c.key);
            // With this context a shortcut fires only while the focus is in a widget the action
            // was added to, or in its children; buildStructurePanel adds them to the panel, so the
            // keys are live only there. Add Separator has no key and keeps the default context.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        // The lambda outlives this function and its local table, so it captures the command by
        // value rather than through c.
        auto run = c.run;
        connect(a, &QAction::triggered, this, [this, run] { runTreeCommand(run); });
    }
    actions_.paste->setEnabled(false);  // nothing copied yet
    actions_.pasteAsChild->setEnabled(false);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    // The New submenu holds the same two actions as the toolbar button's drop-down.
    QMenu* newMenu = file->addMenu(CommandIcon("new"), "New");
    newMenu->addAction(actions_.blankMenu);
    newMenu->addAction(actions_.fromTemplates);
    file->addAction(actions_.open);
    // The submenu is kept in actions_ so rebuildRecentMenu can refill it whenever the list
    // changes; it is filled once now.
    actions_.openRecent = file->addMenu("Open Recent");
    actions_.openRecent->setObjectName("mnuOpenRecent");
    rebuildRecentMenu();
    file->addAction(actions_.importMenu);
    file->addAction(actions_.close);
    file->addSeparator();
    file->addAction(actions_.save);
    file->addAction(actions_.saveAs);
    file->addAction(actions_.saveAsTemplate);
    file->addSeparator();
    file->addAction(actions_.publish);
    file->addAction(actions_.updateSite);
    file->addSeparator();
    file->addAction(actions_.exit);
    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    const MainWindowActions& a = actions_;
    // Undo and Redo come from buildHistoryActions, which must run first; a null entry stands for a
    // separator here and in the View loop.
    for (QAction* command : {a.undo, a.redo, (QAction*)nullptr, a.cut, a.copy, a.paste, a.pasteAsChild, a.duplicate,
                             a.deleteItem, (QAction*)nullptr, a.addItem, a.addSubItem, a.addSeparator,
                             (QAction*)nullptr, a.moveUp, a.moveDown}) {
        if (command)
            edit->addAction(command);
        else
            edit->addSeparator();
    }
    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("mnuView");
    for (QAction* command : {a.autoRefresh, a.refresh, a.designMode, a.phone, (QAction*)nullptr, a.preview}) {
        if (command)
            view->addAction(command);
        else
            view->addSeparator();
    }
    // Advanced holds only Options.
    QMenu* advanced = menuBar()->addMenu("&Advanced");
    advanced->addAction(actions_.options);
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction(actions_.helpContents);
    help->addAction(actions_.about);
}

void MainWindow::buildToolbar() {
    QToolBar* bar = addToolBar("Main");
    bar->setObjectName("tbMain");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // New with its drop-down of the ways to start a menu.
    auto* newButton = new QToolButton(bar);
    newButton->setObjectName("tbtnNew");
    newButton->setDefaultAction(actions_.newDocument);
    newButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* newMenu = new QMenu(newButton);
    newMenu->addAction(actions_.blankMenu);
    newMenu->addAction(actions_.fromTemplates);
    newButton->setMenu(newMenu);
    // MenuButtonPopup makes the button's main part run New while its arrow opens the drop-down;
    // Preview below works the same way.
    newButton->setPopupMode(QToolButton::MenuButtonPopup);
    OpenMenuByKeyboard(newButton);
    bar->addWidget(newButton);
    bar->addAction(actions_.open);
    bar->addAction(actions_.save);
    bar->addSeparator();
    // The toolbar uses its own undo and redo button actions, separate from the Edit menu's.
    bar->addAction(actions_.undoButton);
    bar->addAction(actions_.redoButton);
    bar->addSeparator();
    bar->addAction(actions_.publish);
    // Preview with its drop-down of external browsers.
    auto* previewButton = new QToolButton(bar);
    previewButton->setObjectName("tbtnPreview");
    previewButton->setDefaultAction(actions_.preview);
    previewButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The browser drop-down is created empty and named pmBrowsers; no entries are added to it in
    // this function.
    auto* browserMenu = new QMenu(previewButton);
    browserMenu->setObjectName("pmBrowsers");
    previewButton->setMenu(browserMenu);
    previewButton->setPopupMode(QToolButton::MenuButtonPopup);
    OpenMenuByKeyboard(previewButton);
    bar->addWidget(previewButton);
    bar->addSeparator();
    bar->addAction(actions_.autoRefresh);
    bar->addAction(actions_.refresh);
    bar->addAction(actions_.designMode);
    bar->addAction(actions_.phone);
    bar->addSeparator();
    bar->addAction(actions_.saveTemplate);
    new ToolBarFit(bar);
}

QWidget* MainWindow::buildStructurePanel() {
    auto* panel = new QWidget;
    panel->setObjectName("pnlStructure");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 0, 0);
    layout->setSpacing(2);
    auto* title = new QLabel("Menu Structure");
    title->setObjectName("lblStructure");
    title->setStyleSheet("font-weight: bold; padding: 3px;");
    layout->addWidget(title);

    auto* commands = new QToolBar;
    commands->setObjectName("tbStructure");
    commands->setIconSize(QSize(16, 16));
    const MainWindowActions& a = actions_;
    // Every command is added to the panel so its scoped shortcut works there, but Paste as Child
    // and Duplicate get no button on the panel's toolbar; separators go before Delete and before
    // Copy.
    for (QAction* command : {a.addItem, a.addSubItem, a.addSeparator, a.deleteItem, a.moveUp, a.moveDown, a.copy,
                             a.cut, a.paste, a.pasteAsChild, a.duplicate}) {
        // The buttons that fit the panel; the Edit menu and the context menu hold them all.
        if (command == a.deleteItem || command == a.copy) commands->addSeparator();
        if (command != a.pasteAsChild && command != a.duplicate) commands->addAction(command);
        panel->addAction(command);  // shortcuts scoped to the panel
    }
    layout->addWidget(commands);

    // The concrete StructureView is kept for connectDragAndDrop, which takes that type, while
    // tvStructure_ stores it only as a QTreeView.
    auto* view = new StructureView;
    tvStructure_ = view;
    tvStructure_->setObjectName("tvStructure");
    tvStructure_->setHeaderHidden(true);
    // Extended selection allows several nodes to be selected with Shift and Ctrl.
    tvStructure_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Editing starts on the platform's edit key, a click on an already selected row, or a double
    // click.
    tvStructure_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked |
                                  QAbstractItemView::DoubleClicked);
    // Uniform row heights let the view skip measuring each row.
    tvStructure_->setUniformRowHeights(true);
    tvStructure_->setContextMenuPolicy(Qt::CustomContextMenu);
    model_ = new MenuTreeModel(tree(), document_.get(), this);
    tvStructure_->setModel(model_);
    auto* delegate = new CaptionDelegate(model_, tvStructure_);
    tvStructure_->setItemDelegate(delegate);
    layout->addWidget(tvStructure_, 1);
    title->setBuddy(tvStructure_);  // names the tree for screen readers
    connectDragAndDrop(view);

    // Changes to the tree's focus, its selection or its whole content are copied into the view;
    // setting the view's selection in turn fires the selection model's signals below, so the two
    // directions have to tell their own echoes apart.
    connect(model_, &MenuTreeModel::treeFocusChanged, this, &MainWindow::syncViewFromTree);
    connect(model_, &MenuTreeModel::treeSelectionChanged, this, &MainWindow::syncViewFromTree);
    // Expansion is held by the tree; the view only follows it.
    connect(model_, &MenuTreeModel::nodeExpandedChanged, this,
            [this](const QModelIndex& index, bool expanded) { tvStructure_->setExpanded(index, expanded); });
    connect(model_, &QAbstractItemModel::modelReset, this, &MainWindow::syncViewFromTree);
    // The selection model exists only once a model is set, so these connections must come after
    // setModel; setting another model would replace it and lose them.
    connect(tvStructure_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::syncTreeFromView);
    connect(tvStructure_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::syncTreeFromView);

    auto* contextMenu = new QMenu(tvStructure_);
    contextMenu->setObjectName("pmStructure");
    // Shared actions carry the buttons' enabled state; a null entry is a separator.
    for (QAction* command : {a.addItem, a.addSubItem, a.addSeparator, (QAction*)nullptr, a.deleteItem,
                             (QAction*)nullptr, a.moveUp, a.moveDown, (QAction*)nullptr, a.copy, a.cut, a.paste,
                             a.pasteAsChild, a.duplicate}) {
        if (command)
            contextMenu->addAction(command);
        else
            contextMenu->addSeparator();
    }
    // The requested position is in viewport coordinates, so it is mapped from the viewport, not
    // the view, to place the menu under the pointer.
    connect(tvStructure_, &QWidget::customContextMenuRequested, this,
            [this, contextMenu](const QPoint& pos) { contextMenu->popup(tvStructure_->viewport()->mapToGlobal(pos)); });
    return panel;
}

QWidget* MainWindow::buildSettingsPanel() {
    auto* panel = new QWidget;
    panel->setObjectName("pnlSettings");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 4);
    // Created without a parent; adding it to the layout below makes the panel its parent.
    panels_ = new SettingsPanelArea(nullptr, logSink_);
    // Built-in images come from the res/ folder of the installation.
    panels_->setBuiltInImageFolder(QString::fromStdString(JoinFolder(env_.installFolder, "res/")));
    // Attaching makes the panels observe the document; the destructor detaches them before the
    // document goes.
    panels_->attach(document_.get());
    connect(panels_, &SettingsPanelArea::panelError, this,
            [this](const QString& message) { env_.prompts->showError(this, message); });
    settingsSplitter_ = panels_->splitter();
    panels_->navigationList()->setObjectName("NavSettings");
    panels_->navigationList()->setMinimumWidth(kMinNavWidth);
    // The reserve counts from the window's client width; the page area itself
    // gets that less the panel margins, the splitter handle and the frame, so
    // navigation list and pages both fit in a window of the smallest size.
    constexpr int kReserveChrome = 24;
    // The page area's minimum width is kNavRightReserve less the 24 pixels of margins, handle and
    // frame.
    settingsSplitter_->widget(1)->setMinimumWidth(kNavRightReserve - kReserveChrome);
    layout->addWidget(panels_);
    return panel;
}

void MainWindow::buildSplitters() {
    // The structure panel is built before the settings panel; the two fill model_ and panels_,
    // which the rest of the window uses.
    pnlStructure_ = buildStructurePanel();
    preview_ = new PreviewPane;
    connect(preview_, &PreviewPane::documentComplete, this, &MainWindow::onDocumentComplete);
    pnlSettings_ = buildSettingsPanel();

    // The upper splitter holds the tree on the left and the preview on the right; the vertical one
    // puts that pair above the settings panel.
    upperSplitter_ = new QSplitter(Qt::Horizontal);
    upperSplitter_->setObjectName("splUpper");
    upperSplitter_->addWidget(pnlStructure_);
    upperSplitter_->addWidget(preview_);
    verticalSplitter_ = new QSplitter(Qt::Vertical);
    verticalSplitter_->setObjectName("splMain");
    verticalSplitter_->addWidget(upperSplitter_);
    verticalSplitter_->addWidget(pnlSettings_);
    // Limits are applied only once both splitters hold their widgets.
    applySplitterLimits();
    // The central widget becomes the window's child, and with it the whole panel hierarchy.
    setCentralWidget(verticalSplitter_);
}

}  // namespace qv
