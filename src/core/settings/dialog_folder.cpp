#include "core/settings/dialog_folder.h"

#include "core/publish/resource_path_page.h"
#include "core/support/text.h"

namespace qv {

std::string DialogStartFolder(const std::string& lastChosenFile, const std::string& documentFile,
                              const std::string& fallbackFolder,
                              const std::function<bool(const std::string&)>& folderExists) {
    // A folder that was removed meanwhile would open the dialog somewhere arbitrary.
    for (const std::string* file : {&lastChosenFile, &documentFile}) {
        std::string folder = FolderOfPath(*file);
        if (!folder.empty() && folderExists(folder)) return folder;
    }
    return fallbackFolder;
}

}  // namespace qv
