#include "app/lang/lang_export_run.h"

#include <QComboBox>

#include "app/app/main_window.h"
#include "app/lang/form_texts.h"
#include "app/publish/publish_prompts.h"
#include "app/publish/publish_wizard.h"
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

}  // namespace

void RunLangExport(TfrmMain& main, const AppEnvironment& env) {
    // The link targets are values, not texts to translate; the list stays
    // empty for the rest of this run.
    if (auto* targets = main.findChild<QComboBox*>("cboTarget")) targets->clear();
    ExportWindow(&main);
    ExportPublishWizard(main, env);
}

}  // namespace qv
