/*
 * Prepares what the template chooser shows: a publish-mode script whose images resolve under the
 * installation's res folder, the context-menu check, and the user's preview settings with their
 * own page removed.
 */
#include "core/templates/template_preview.h"

#include "core/script/menu_script_writer.h"
#include "core/script/project_text.h"
#include "core/script/web_paths.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

namespace qv {

std::string ResourceAddress(const std::string& installFolder) {
    return SiteAddress(JoinFolder(installFolder, "res/"));
}

std::vector<std::string> TemplatePreviewScript(const std::string& path, const std::string& installFolder,
                                               std::string& error) {
    ScriptWriterSettings settings;
    settings.flags = PublishMode;
    settings.imagePath = ResourceAddress(installFolder);
    settings.installFolder = installFolder;
    MenuScriptWriter writer(path, settings);
    // The load error is copied out before building; a failed load still yields a script, that of
    // an empty menu.
    error = writer.loadError();
    return writer.buildScript();
}

bool IsContextMenuTemplate(const std::string& path) {
    std::string text, error;
    return ReadWholeFile(path, text, error) && ReadMenuType(text) == "2";
}

PreviewOptions TemplatePreviewOption(PreviewOptions option) {
    option.previewFile.clear();
    return option;
}

}  // namespace qv
