#pragma once
// The designer's main window: the structure tree (upper left), the live
// preview (upper right) and the settings panel area (below). It owns the
// document: the menu tree, its path settings, the identifier counter and the
// copy buffer, and runs the refresh cycle that keeps the preview in step.
#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/app/app_environment.h"
#include "app/app/designer_services.h"
#include "app/app/main_window_actions.h"
#include "app/app/user_prompts.h"
#include "core/document/document.h"
#include "core/document/recovery_files.h"
#include "core/support/file_io.h"
#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"
#include "core/model/tree_commands.h"
#include "core/preview/refresh_cycle.h"
#include "core/project/project_paths.h"
#include "core/settings/app_settings.h"
#include "app/settings/window_layout.h"
#include "core/support/log.h"

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeView;
class QUrl;

namespace qv {

class MenuTreeModel;
class PreviewPane;
class PreviewBuildWorker;
struct PreviewPageRequest;
class SettingsPanelArea;
class StartFolderPrompts;
class StructureView;
class FontListDialog;
struct TemplateChooserHost;

enum class SaveOutcome { Saved, Cancelled, Failed };

// The user's own templates folder: the per-user data folder + "templates/".
QString UserTemplatesFolder();
// How long the document stays unchanged before its recovery copy is written.
inline constexpr int kRecoverySettleMs = 1000;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const AppEnvironment& env, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the window once the preview's browser has put its drawing widget
    // in place, or after `maxWaitMs`. Shown before, the window would be made
    // again for that widget's drawing: it would vanish and reappear at once
    // (without a window manager, without the keyboard focus).
    void showWithPreview(int maxWaitMs);

    // Document.
    bool openProject(const QString& path);
    void openAsUntitled(const QString& path);
    // The caption names the document ("Quorvane -  [name]"); Qt shows the
    // modified mark before the bracket while the document is modified.
    void showDocumentName(const std::string& name);
    // The document counts as modified until it is saved, whatever its edit
    // history says (a recovered copy).
    void markModified();
    const std::string& documentFileName() const { return document_->fileName(); }
    const std::string& workingFolder() const { return env_.workingFolder; }
    // Loads a recovery copy as the document named `originalFile` ("" for an
    // untitled one), marked as changed so that it still has to be saved.
    bool recoverDocument(const QString& recoveryPath, const QString& originalFile);
    // Closes as Exit does, without the save question (the designer is ending
    // on a signal; the caller kept a recovery copy).
    void closeWithoutQuestions();
    // Modified: the edit history is away from the point last saved or opened.
    bool documentModified() const;
    // Writes the document into this run's recovery copy in `folder` when it
    // has unsaved changes (replacing the copy written before). Returns true
    // when a copy was written; false with `error` empty when there was
    // nothing to keep.
    bool writeRecoveryCopy(const std::string& folder, std::string& error);

    Document& document() { return *document_; }
    MenuTree& tree() { return document_->tree(); }
    TreeEditor& editor() { return document_->editor(); }
    const ProjectPaths& paths() const { return document_->paths(); }
    IdCounter idCounter() const { return document_->idCounter(); }

    // Commands (the actions run them; menus, toolbar and context menu share the actions).
    void newCommand();
    void openCommand();
    SaveOutcome saveCommand();
    SaveOutcome saveAsCommand();
    void publishCommand();
    void updateSiteCommand();
    void undoCommand();
    void redoCommand();
    // Templates: the chooser, and saving the menu as a template ("/TemplatesMode").
    void fromTemplatesCommand();
    // A new, untitled menu from a menu of a web page or a sitemap.
    void importMenuCommand();
    void saveTemplateCommand();
    // Save as Template...: a template in the user's own templates folder.
    void saveAsTemplateCommand();
    // Open Recent and the chooser's recent projects; Close leaves a new menu.
    void openRecentCommand(const QString& path);
    void closeCommand();
    void optionsCommand();
    void refreshPreview();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Tests reach the window's parts through MainWindowTestAccess.
    friend class MainWindowTestAccess;

    void newDocument();
    Answer askSaveChanges();
    // The save question before the document is dropped: true when the command
    // may go on (No, or Yes and the save succeeded); Cancel, a cancelled
    // save dialog and a failed save stop it.
    bool maySwitchDocument();
    // Every change of the edit history and every save: the caption's mark
    // and the recovery copy follow the modified state at once.
    void documentChanged();
    void discardRecoveryCopy();
    // After a successful save under `fileName`: the saved point, the file's
    // state on disk, the caption; the recovery copy goes.
    void savedAs(const std::string& fileName);
    // The file on disk as the document last read or wrote it.
    void rememberFileState();
    // Whether the document's file was changed by someone else since then.
    bool fileChangedOnDisk() const;
    // Gives the structure tree the keyboard focus (after start-up, New, Open
    // and loading a template), so Delete, Insert and F2 work at once.
    void focusStructureTree();
    QTimer* templateTimer() const { return templateTimer_; }

    // Preview.
    void refreshTick();
    void showSelectionInPreview();
    void runPreviewStatement(const QString& statement);
    const std::string& previewPagePath() const { return previewPage_; }
    PreviewPane* preview() const { return preview_; }

    // Options, external browsers and font lists (main_window_options.cpp).
    void rebuildBrowserMenu();
    // Opens the preview page with the browser of the drop-down item at position.
    void launchBrowser(int position);
    void editBrowserList();
    void loadFontLists();
    void editFontList(QComboBox* faceList);
    QMenu* browserMenu() const;

    // The current layout in its stored form.
    WindowLayout captureLayout() const;
    void restoreLayout();

    void buildActions();
    // The recent projects: kept in the settings, shown in File > Open Recent.
    void noteRecentFile(const std::string& path);
    void rebuildRecentMenu();
    void buildHistoryActions();
    void updateHistoryActions();
    void replayHistoryStep(bool undo);
    void connectDragAndDrop(StructureView* view);
    // In-place editing of the current node's caption (after Add Item).
    void startCaptionEdit();
    void buildMenus();
    void buildToolbar();
    QWidget* buildStructurePanel();
    QWidget* buildSettingsPanel();
    void buildSplitters();
    void applySplitterLimits();

    // Tree binding.
    void syncViewFromTree();
    void syncTreeFromView();
    void updateCommandStates();
    void runTreeCommand(TreeCommand command);
    void endCaptionEdit(bool keepText);

    // Preview.
    std::string currentProjectText(std::string& error);
    // Hands a page build to the worker thread and shows its page when done.
    void startPreviewBuild(PreviewPageRequest request);
    // Waits until the newest preview page is written (and shown).
    void finishPreviewBuild();
    // Waits for a running build, then deletes the newest preview page.
    void discardPreviewPages();
    void onDocumentComplete(const QUrl& location);
    void onAutoRefreshToggled(bool down);
    void onDesignModeToggled(bool down);

    // Binds the Options command, the browser drop-down, the font lists, the
    // preview's item clicks and the dialogs' start folders.
    void bindOptionsAndBrowsers();
    void selectClickedItem(const QString& id);

    void log(const std::string& message) const;
    bool saveTo(const std::string& path, bool templateForm = false);
    void templateTimerTick();
    // The project file a save dialog's answer names (".qvx" completed); "" when
    // the completed name is another file the user would not replace.
    std::string projectNameFor(const QString& chosen);
    // What the template chooser and the import window need to preview a menu.
    TemplateChooserHost previewHost();
    std::string buildTemplatePreviewPage(const std::vector<std::string>& lines, const std::string& resourceFolder,
                                         const std::string& outputFile, std::string& error);

    AppEnvironment env_;
    MainWindowActions actions_;
    LogSink logSink_;
    std::unique_ptr<Document> document_;
    AppSettings settings_;
    RefreshCycle refresh_;
    std::string previewPage_;
    int previewBuilds_ = 0;
    PreviewBuildWorker* previewWorker_ = nullptr;  // builds pages off the UI thread
    QString lastStatement_;

    MenuTreeModel* model_ = nullptr;
    QTreeView* tvStructure_ = nullptr;
    PreviewPane* preview_ = nullptr;
    SettingsPanelArea* panels_ = nullptr;
    QWidget* pnlStructure_ = nullptr;
    QWidget* pnlSettings_ = nullptr;
    QSplitter* upperSplitter_ = nullptr;     // tree | preview
    QSplitter* verticalSplitter_ = nullptr;  // upper area / settings panel
    QSplitter* settingsSplitter_ = nullptr;  // navigation | pages
    QTimer* refreshTimer_ = nullptr;
    QTimer* templateTimer_ = nullptr;  // one shot after the first show
    QTimer* recoveryTimer_ = nullptr;  // one shot: the recovery copy once changes settle
    RecoveryCopy recoveryCopy_;        // this run's copy; empty paths while none is written
    RecoveryClaim recoveryClaim_;      // held while the copy exists, so no other designer offers it
    std::string recoveryFolder_;       // where recoveryCopy_ lies
    FileState fileState_;
    int rememberedSettingsHeight_ = kMinSettingsHeight;
    int lastSettingsHeight_ = -1;
    bool syncing_ = false;
    bool shownOnce_ = false;
    bool restoreMaximized_ = false;
    bool closeWithoutQuestions_ = false;
    DesignerServices services_;
    std::vector<BrowserEntry> browsers_;
    std::unique_ptr<StartFolderPrompts> startFolders_;
    FontListDialog* fontListWindow_ = nullptr;  // made on first use, kept
};

}  // namespace qv
