#include "app/lang/lang_export_run.h"

#include <QComboBox>

#include "app/app/main_window.h"
#include "app/lang/form_texts.h"
#include "app/preview/browser_windows.h"
#include "app/publish/publish_prompts.h"
#include "app/publish/publish_wizard.h"
#include "app/settings/font_list_windows.h"
#include "app/settings/insertion_picker.h"
#include "app/settings/options_dialog.h"
#include "app/templates/template_chooser.h"
#include "core/project/project_writer.h"
#include "core/publish/tree_records.h"

namespace qv {

namespace {

void ExportPublishWizard(TfrmMain& main, const AppEnvironment& env) {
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
    TkxPublish wizard(source, *env.store, env.publishPrompts ? *env.publishPrompts : dialogs, &main);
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

void RunLangExport(TfrmMain& main, const AppEnvironment& env) {
    // The link targets are values, not texts to translate; the list stays
    // empty for the rest of this run.
    if (auto* targets = main.findChild<QComboBox*>("cboTarget")) targets->clear();
    ExportWindow(&main);
    ExportPublishWizard(main, env);
    ShowAndFree(new TfrmOptions(TPreviewOption{}, {}, {}, OptionsServices{}, &main));
    ShowAndFree(new TfrmFilePosition(QString(), TFilePos{}, &main));
    ShowAndFree(new TfrmBrowserList(std::string(), DetectedBrowser{}, {}, BrowserServices{}, &main));
    ShowAndFree(new TfrmBrowserEdit(BrowserEntry{}, BrowserServices{}, &main));
    ShowAndFree(new TfrmFontList(&main));
    ShowAndFree(new TfrmFontStack(&main));
    // The chooser shows no preview here: it is freed before its timer runs.
    TemplateChooserHost host;
    host.installFolder = env.installFolder;
    host.workingFolder = env.workingFolder;
    host.store = env.store;
    host.prompts = env.prompts;
    host.readPreviewOption = [] { return TPreviewOption{}; };
    host.writePreviewOption = [](const TPreviewOption&) {};
    host.buildPreviewPage = [](const std::vector<std::string>&, const std::string&, const std::string&,
                               std::string& error) {
        error = "no preview in the export run";
        return std::string();
    };
    ShowAndFree(new TfrmTemplates(host, &main));
}

}  // namespace qv
