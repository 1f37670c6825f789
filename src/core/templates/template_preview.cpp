#include "core/templates/template_preview.h"

#include "core/script/script_writer.h"
#include "core/script/project_text.h"
#include "core/script/web_paths.h"
#include "core/support/file_io.h"
#include "core/support/install_dir.h"

namespace qv {

std::string ResourceAddress(const std::string& installFolder) {
    return FileUrl(JoinFolder(installFolder, "res/"), true);
}

std::vector<std::string> TemplatePreviewScript(const std::string& path, const std::string& installFolder,
                                               std::string& error) {
    ScriptWriterSettings settings;
    settings.flags = PublishMode;
    settings.imagePath = ResourceAddress(installFolder);
    settings.installFolder = installFolder;
    TkxIniProjectFile writer(path, settings);
    error = writer.LoadError();
    return writer.BuildScript();
}

bool IsContextMenuTemplate(const std::string& path) {
    std::string text, error;
    return ReadWholeFile(path, text, error) && ReadMenuType(text) == "2";
}

TPreviewOption TemplatePreviewOption(TPreviewOption option) {
    option.PreviewFile.clear();
    return option;
}

}  // namespace qv
