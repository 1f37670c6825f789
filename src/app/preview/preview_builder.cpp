#include "app/preview/preview_builder.h"

#include "core/preview/preview_page.h"
#include "core/script/project_file.h"
#include "core/support/install_dir.h"

namespace qv {

std::string WritePreviewPage(const PreviewPageRequest& request) {
    ScriptWriterSettings settings;
    settings.linkPrefix = request.linkPrefix;
    settings.flags = PreviewMode | (request.designMode ? DesignMode : 0u);
    settings.installFolder = request.installFolder;
    TkxIniProjectFile writer(request.tempProjectPath, settings);
    std::vector<std::string> lines = writer.BuildScript();

    std::string page = NewPreviewPageName(request.currentPage, request.workingFolder, request.option.PreviewFile);
    return BuildPreviewPage(lines, JoinFolder(request.installFolder, "res/"), page, request.option, request.floatingMenu);
}

}  // namespace qv
