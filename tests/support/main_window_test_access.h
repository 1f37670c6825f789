#pragma once
// What the GUI tests look at inside the main window beyond its public
// interface: its actions, timers, preview state and parts.
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include "support/main_window_test_access.h"
#include "app/app/main_window.h"

namespace qv {

class MainWindowTestAccess {
public:
    explicit MainWindowTestAccess(MainWindow& window) : w_(window) {}

    const MainWindowActions& actions() const { return w_.actions_; }
    QTimer* refreshTimer() const { return w_.refreshTimer_; }
    QTimer* templateTimer() const { return w_.templateTimer_; }
    // One tick of the refresh timer, without waiting for it.
    void refreshTick() const { w_.refreshTick(); }
    void refreshPreview() const { w_.refreshPreview(); }
    const std::string& previewPagePath() const { return w_.previewPage_; }
    int previewBuildCount() const { return w_.previewBuilds_; }
    QString lastStatement() const { return w_.lastStatement_; }
    PreviewPane* preview() const { return w_.preview_; }
    QTreeView* structureView() const { return w_.tvStructure_; }
    MenuTreeModel* treeModel() const { return w_.model_; }
    const AppSettings& settings() const { return w_.settings_; }
    QMenu* browserMenu() const { return w_.browserMenu(); }
    const std::vector<BrowserEntry>& browsers() const { return w_.browsers_; }
    DesignerServices& services() const { return w_.services_; }
    StartFolderPrompts& dialogFolders() const { return *w_.startFolders_; }
    WindowLayout captureLayout() const { return w_.captureLayout(); }

private:
    MainWindow& w_;
};

// The caption as the window system shows it: Qt puts the modified mark in
// place of the "[*]" that windowTitle() still holds.
inline QString ShownTitle(QWidget& window) {
    window.winId();  // the native window carries the shown title
    return window.windowHandle()->title();
}

inline MainWindowTestAccess TestAccess(MainWindow& window) { return MainWindowTestAccess(window); }

}  // namespace qv
