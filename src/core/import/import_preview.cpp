/*
 * Builds the import window's preview script by running the menu script writer over a project text
 * in publish mode, with images taken from the installation folder.
 */
#include "core/import/import_preview.h"

#include "core/script/menu_script_writer.h"
#include "core/templates/template_preview.h"

namespace qv {

std::vector<std::string> ImportPreviewScript(const std::string& projectText, const std::string& installFolder) {
    ScriptWriterSettings settings;
    settings.flags = PublishMode;
    settings.imagePath = ResourceAddress(installFolder);
    settings.installFolder = installFolder;
    return MenuScriptWriter::fromText(projectText, settings)->buildScript();
}

}  // namespace qv
