#include "app/lang/lang_export_run.h"

#include "app/app/about_dialog.h"

#include <QComboBox>

#include "app/app/main_window.h"
#include "app/lang/form_texts.h"
#include "app/preview/browser_dialogs.h"
#include "app/import/menu_import_window.h"
#include "app/publish/publish_prompts.h"
#include "app/publish/publish_wizard.h"
#include "app/settings/font_list_dialogs.h"
#include "app/settings/insertion_point_dialog.h"
#include "app/settings/options_dialog.h"
#include "app/templates/template_chooser.h"
#include "core/project/project_writer.h"
#include "core/publish/tree_records.h"

namespace qv {

namespace {

void ExportPublishWizard(MainWindow& main, const AppEnvironment& env) {
    PublishSource source;
    try {
        source.projectText = BuildProjectText(main.tree(), main.paths(), false);
    } catch (const std::exception&) {
        // The wizard's texts do not depend on the menu.
    }
    source.nodeRecords = NodeRecordsOfTree(main.tree());
    source.paths = main.paths();
    source.installFolder = env.installFolder;
    DialogPublishPrompts dialogs;
    PublishWizard wizard(source, *env.store, env.publishPrompts ? *env.publishPrompts : dialogs, &main);
    wizard.show();
    wizard.hide();
}

// Shows a window without waiting for it (it exports itself when shown), then frees it.
void ShowAndFree(QWidget* window) {
    window->show();
    window->hide();
    delete window;
}

}  // namespace

void RunLangExport(MainWindow& main, const AppEnvironment& env) {
    // The link targets are values, not texts to translate; the list stays
    // empty for the rest of this run.
    if (auto* targets = main.findChild<QComboBox*>("cboTarget")) targets->clear();
    ExportWindow(&main);
    ExportPublishWizard(main, env);
    ShowAndFree(new OptionsDialog(PreviewOptions{}, {}, {}, OptionsServices{}, &main));
    ShowAndFree(new InsertionPointDialog(QString(), PagePosition{}, &main));
    ShowAndFree(new BrowserListDialog(std::string(), DetectedBrowser{}, {}, BrowserServices{}, &main));
    ShowAndFree(new BrowserEditDialog(BrowserEntry{}, BrowserServices{}, &main));
    ShowAndFree(new FontListDialog(&main));
    ShowAndFree(new FontStackDialog(&main));
    ShowAndFree(new AboutDialog(&main));
    // The chooser shows no preview here: it is freed before its timer runs.
    TemplateChooserHost host;
    host.installFolder = env.installFolder;
    host.workingFolder = env.workingFolder;
    host.store = env.store;
    host.prompts = env.prompts;
    host.readPreviewOption = [] { return PreviewOptions{}; };
    host.writePreviewOption = [](const PreviewOptions&) {};
    host.buildPreviewPage = [](const std::vector<std::string>&, const std::string&, const std::string&,
                               std::string& error) {
        error = "no preview in the export run";
        return std::string();
    };
    ShowAndFree(new TemplateChooser(host, &main));
    ImportResult found;
    found.menus.emplace_back();
    ShowAndFree(new MenuImportWindow(host, found, &main));
}

}  // namespace qv
