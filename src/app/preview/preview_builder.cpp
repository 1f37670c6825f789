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

bool WritePreviewPage(const PreviewPageRequest& request, std::string& page, std::string& error) {
    ScriptWriterSettings settings;
    settings.linkPrefix = request.linkPrefix;
    settings.flags = PreviewMode | (request.designMode ? DesignMode : 0u);
    settings.installFolder = request.installFolder;
    TkxIniProjectFile writer(request.tempProjectPath, settings);
    std::vector<std::string> lines = writer.BuildScript();

    PreviewPageOptions options;
    options.bgColor = request.option.BgColor;
    options.leftMargin = request.option.LeftMargin;
    options.topMargin = request.option.TopMargin;
    options.previewFile = request.option.PreviewFile;
    options.posX = request.option.PosX;
    options.posY = request.option.PosY;
    options.floatingMenu = request.floatingMenu;

    page = NewPreviewPageName(request.currentPage, request.option.PreviewFile, request.workingFolder,
                              RandomPageNumber, error);
    if (page.empty()) return false;
    std::string address;
    return BuildPreviewPage(lines, JoinFolder(request.installFolder, "res/"), page, options, address, error);
}

}  // namespace qv
