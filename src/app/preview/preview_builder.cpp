#include "app/preview/preview_builder.h"

#include <random>

#include "core/preview/preview_page.h"
#include "core/script/menu_script_writer.h"
#include "core/support/install_dir.h"

namespace qv {

static int RandomPageNumber() {
    // Reseeded for every name, as each refresh picks a fresh one.
    std::random_device seed;
    std::mt19937 generator(seed());
    return std::uniform_int_distribution<int>(0, 99)(generator);
}

PreviewPageOptions PageOptionsOf(const PreviewOptions& option) {
    PreviewPageOptions options;
    options.bgColor = option.bgColor;
    options.leftMargin = option.leftMargin;
    options.topMargin = option.topMargin;
    options.previewFile = option.previewFile;
    options.posX = option.posX;
    options.posY = option.posY;
    return options;
}

bool WritePreviewPage(const PreviewPageRequest& request, std::string& page, std::string& error) {
    ScriptWriterSettings settings;
    settings.linkPrefix = request.linkPrefix;
    settings.flags = PreviewMode | (request.designMode ? DesignMode : 0u);
    settings.installFolder = request.installFolder;
    std::vector<std::string> lines =
        request.projectText.empty() ? MenuScriptWriter(request.tempProjectPath, settings).buildScript()
                                    : MenuScriptWriter::fromText(request.projectText, settings)->buildScript();

    PreviewPageOptions options = PageOptionsOf(request.option);
    options.floatingMenu = request.floatingMenu;

    page = NewPreviewPageName(request.currentPage, request.option.previewFile, request.workingFolder,
                              RandomPageNumber, error);
    if (page.empty()) return false;
    std::string address;
    return BuildPreviewPage(lines, JoinFolder(request.installFolder, "res/"), page, options, address, error);
}

}  // namespace qv
