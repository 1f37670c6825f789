// Templates: starting a new menu from a template of the installation, the
// chooser that opens by itself after start-up, and Save Template.
#include <QAction>
#include <QFileInfo>
#include <QTimer>

#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/preview/preview_builder.h"
#include "app/templates/template_chooser.h"
#include "core/project/project_name.h"
#include "core/preview/preview_page.h"
#include "core/project/project_writer.h"
#include "core/support/file_io.h"
#include "core/settings/recent_files.h"
#include "core/templates/template_list.h"

namespace qv {

std::string MainWindow::buildTemplatePreviewPage(const std::vector<std::string>& lines,
                                               const std::string& resourceFolder, const std::string& outputFile,
                                               std::string& error) {
    std::string address;
    PreviewPageOptions options = PageOptionsOf(settings_.preview);
    options.siteAddresses = true;
    if (!BuildPreviewPage(lines, resourceFolder, outputFile, options, address, error)) return {};
    return address;
}

TemplateChooserHost MainWindow::previewHost() {
    TemplateChooserHost host;
    host.installFolder = env_.installFolder;
    host.workingFolder = env_.workingFolder;
    host.store = env_.store;
    host.prompts = env_.prompts;
    host.readPreviewOption = [this] { return settings_.preview; };
    host.writePreviewOption = [this](const PreviewOptions& option) { settings_.preview = option; };
    host.buildPreviewPage = [this](const std::vector<std::string>& lines, const std::string& resourceFolder,
                                   const std::string& outputFile, std::string& error) {
        return buildTemplatePreviewPage(lines, resourceFolder, outputFile, error);
    };
    return host;
}

void MainWindow::fromTemplatesCommand() {
    ForceFolders(TemplatesFolder(env_.installFolder));
    TemplateChooserHost host = previewHost();
    host.userTemplatesFolder =
        env_.userTemplatesFolder.empty() ? UserTemplatesFolder().toStdString() : env_.userTemplatesFolder;
    host.recentFiles = ExistingRecentFiles(ReadRecentFiles(*env_.store), [](const std::string& path) {
        return QFileInfo(QString::fromStdString(path)).isFile();
    });
    TemplateChooser chooser(host, this);
    chooser.setShowAtStartup(settings_.showTemplates);
    chooser.exec();
    settings_.showTemplates = chooser.showAtStartup();
    if (chooser.cancelled()) return;
    // Each path goes through the question about unsaved changes: Cancel, a
    // cancelled save dialog or a failed save keep the current menu.
    if (chooser.openOther()) {
        openCommand();
        return;
    }
    if (chooser.resultIsProject()) {
        openRecentCommand(chooser.resultPath());
        return;
    }
    if (!chooser.resultPath().isEmpty()) {
        endCaptionEdit(true);
        if (maySwitchDocument()) openAsUntitled(chooser.resultPath());  // gives the structure tree the focus
    }
}

void MainWindow::templateTimerTick() {
    templateTimer_->stop();
    // A project named at start (command line, file manager) is what the user wants to see.
    if (settings_.showTemplates && env_.request.projectPath.empty()) fromTemplatesCommand();
}

void MainWindow::saveTemplateCommand() {
    document_->renumberRepeatedGroupIds();
    const std::string fileName = document_->fileName();
    if (!fileName.empty()) {
        if (saveTo(fileName, true)) savedAs(fileName);
        return;
    }
    QString chosen = env_.prompts->saveFileName(this, Message(Msg::ProjectFileFilter));
    if (chosen.isEmpty()) return;
    const std::string name = projectNameFor(chosen);
    if (name.empty()) return;
    if (!saveTo(name, true)) return;
    savedAs(name);
}

}  // namespace qv
