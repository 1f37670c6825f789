// The live preview: the refresh cycle, the Refresh, Auto Refresh and Design
// Mode commands, and the statements design mode sends to the page.
#include <QAction>
#include <QTimer>
#include <QUrl>
#include <memory>

#include "app/app/main_window.h"
#include "app/preview/preview_builder.h"
#include "app/preview/preview_pane.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/preview/design_statements.h"
#include "core/project/project_writer.h"
#include "core/settings/settings_store.h"

namespace qv {

std::string MainWindow::currentProjectText(std::string& error) {
    try {
        return BuildProjectText(tree(), paths(), false);
    } catch (const std::exception& e) {
        error = e.what();
        return std::string();
    }
}

// Shows the window once the preview has a drawing widget, or after maxWaitMs, whichever comes
// first. With no preview view, or when the drawing widget already exists, it shows at once.
void MainWindow::showWithPreview(int maxWaitMs) {
    if (!preview_ || !preview_->view() || preview_->hasDrawingWidget()) {
        show();
        return;
    }
    // Whichever comes first; the other finds it done.
    auto shown = std::make_shared<bool>(false);
    // The flag is held through a shared pointer because the signal connection and the timer each
    // keep their own copy of this lambda.
    auto showOnce = [this, shown] {
        if (*shown) return;
        *shown = true;
        show();
    };
    // SingleShotConnection drops the connection after the first emission, so later drawing widgets
    // never reach showOnce.
    connect(preview_, &PreviewPane::drawingWidgetAdded, this, showOnce, Qt::SingleShotConnection);
    // The window is the timer's context object, so Qt drops the call if the window is destroyed
    // before maxWaitMs passes.
    QTimer::singleShot(maxWaitMs, this, showOnce);
}

// Stops silently when the project text cannot be built or stored as the temporary project.
// Otherwise it fills a page request and hands it to startPreviewBuild.
void MainWindow::refreshPreview() {
    std::string error;
    std::string text = currentProjectText(error);
    if (!error.empty() || !refresh_.storeProjectText(text, error)) return;
    PreviewPageRequest request;
    request.tempProjectPath = refresh_.tempProjectPath();
    request.installFolder = env_.installFolder;
    request.workingFolder = env_.workingFolder;
    request.linkPrefix = paths().linkPrefix;
    request.designMode = actions_.designMode->isChecked();
    const MenuNode* top = tree().top();
    // The preview is floating only when a top node exists and its MenuType global field is exactly
    // "1". A missing top node or an empty field gives a non-floating preview.
    request.floatingMenu = top && FieldOrEmpty(top->text(colProperties), GlobalField::MenuType) == "1";
    request.option = settings_.preview;
    request.currentPage = previewPage_;
    // The text is moved in last, after every other field has been read.
    request.projectText = std::move(text);
    ++previewBuilds_;
    startPreviewBuild(std::move(request));
}

// Gives refresh_.tick the current text, selection, design mode, auto-refresh setting and browser
// busy state. Only RebuildPreview starts a rebuild.
void MainWindow::refreshTick() {
    std::string error;
    std::string text = currentProjectText(error);
    if (!error.empty()) return;  // a damaged tree: the save reports it
    RefreshTickInput input;
    // The pointer refers to a local string, so it is valid only for the tick call below.
    input.projectText = &text;
    for (MenuNode* node : tree().selection()) input.selection.push_back(node);
    input.designMode = actions_.designMode->isChecked();
    input.autoRefresh = settings_.autoRefresh;
    input.browserBusy = preview_->busy();
    switch (refresh_.tick(input, error)) {
        case RefreshStep::RebuildPreview: refreshPreview(); break;
        case RefreshStep::TextChanged:  // the preview follows once the text settles
        case RefreshStep::None: break;
    }
}

// The setting is kept both in memory and in the store, and the preview is rebuilt whichever way
// the button went.
void MainWindow::onAutoRefreshToggled(bool down) {
    settings_.autoRefresh = down;
    WriteSetting(*env_.store, SettingName::AutoRefresh, SettingBoolText(down));
    refreshPreview();
}

static bool SameAddress(const QUrl& a, const QUrl& b) {
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// Switching design mode on marks the selection only when the preview already shows the built page.
// Switching it off sends the halt statement first. Both directions end in a rebuild that carries
// the new checked state.
void MainWindow::onDesignModeToggled(bool down) {
    QUrl page = QUrl::fromLocalFile(QString::fromStdString(previewPage_));
    if (down) {
        if (SameAddress(preview_->currentUrl(), page)) showSelectionInPreview();
        WriteSetting(*env_.store, SettingName::Design, SettingBoolText(true));
    } else {
        WriteSetting(*env_.store, SettingName::Design, SettingBoolText(false));
        runPreviewStatement(kHaltDownStatement);
    }
    refreshPreview();
}

void MainWindow::showSelectionInPreview() {
    std::vector<std::string> ids;
    for (const MenuNode* node : tree().selection())
        if (!node->isTop()) ids.push_back(FieldOrEmpty(node->text(colProperties), ItemField::Id));
    runPreviewStatement(QString::fromStdString(SysRemoveStatement(ids)));
}

void MainWindow::runPreviewStatement(const QString& statement) {
    // A statement is dropped, not queued, while the preview is busy or has no document.
    // lastStatement_ therefore holds only statements that were actually sent.
    if (preview_->busy() || !preview_->hasDocument()) return;
    lastStatement_ = statement;
    preview_->runStatement(statement);
}

void MainWindow::onDocumentComplete(const QUrl& location) {
    QUrl page = QUrl::fromLocalFile(QString::fromStdString(previewPage_));
    log("WBPreview.LocationURL : " + location.toString().toStdString());
    log("LocalTemp File Name is: " + page.toString().toStdString());
    log("WBPreview.LocationURL To Path is: " + QUrl::fromLocalFile(location.toLocalFile()).toString().toStdString());
    // Reapplies the selection each time the built page finishes loading in design mode, so a
    // rebuild shows it again.
    if (actions_.designMode->isChecked() && SameAddress(location, page)) showSelectionInPreview();
}

}  // namespace qv
