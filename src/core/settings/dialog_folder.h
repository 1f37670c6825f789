#pragma once
// Which folder a file dialog opens in: where the user last chose a file,
// else the current document's folder, else the fallback (the home folder),
// never the process's working folder.
#include <functional>
#include <string>

namespace qv {

std::string DialogStartFolder(const std::string& lastChosenFile, const std::string& documentFile,
                              const std::string& fallbackFolder,
                              const std::function<bool(const std::string&)>& folderExists);

}  // namespace qv
