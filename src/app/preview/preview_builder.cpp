#include "app/preview/preview_builder.h"

#include <random>

#include "core/preview/preview_page.h"
#include "core/script/script_writer.h"
#include "core/support/install_dir.h"

namespace qv {

static int RandomPageNumber() {
    // Reseeded for every name, as each refresh picks a fresh one.
    std::random_device seed;
    std::mt19937 generator(seed());
    return std::uniform_int_distribution<int>(0, 99)(generator);
}

PreviewPageOptions PageOptionsOf(const TPreviewOption& option) {
    PreviewPageOptions options;
    options.bgColor = option.BgColor;
    options.leftMargin = option.LeftMargin;
    options.topMargin = option.TopMargin;
    options.previewFile = option.PreviewFile;
    options.posX = option.PosX;
    options.posY = option.PosY;
    return options;
}

bool WritePreviewPage(const PreviewPageRequest& request, std::string& page, std::string& error) {
    ScriptWriterSettings settings;
    settings.linkPrefix = request.linkPrefix;
    settings.flags = PreviewMode | (request.designMode ? DesignMode : 0u);
    settings.installFolder = request.installFolder;
    TkxIniProjectFile writer(request.tempProjectPath, settings);
    std::vector<std::string> lines = writer.BuildScript();

    PreviewPageOptions options = PageOptionsOf(request.option);
    options.floatingMenu = request.floatingMenu;

    page = NewPreviewPageName(request.currentPage, request.option.PreviewFile, request.workingFolder,
                              RandomPageNumber, error);
    if (page.empty()) return false;
    std::string address;
    return BuildPreviewPage(lines, JoinFolder(request.installFolder, "res/"), page, options, address, error);
}

}  // namespace qv
