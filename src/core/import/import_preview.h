#pragma once
// The preview of an imported menu in the import window: its menu data script
// written as the template chooser writes a template's.
#include <string>
#include <vector>

namespace qv {

// The page the import window shows, in the working folder.
inline constexpr const char* kImportPreviewPage = "imppre.htm";

// The menu data script of a project text in publish mode, with the
// installation's res folder as image folder and no link prefix.
std::vector<std::string> ImportPreviewScript(const std::string& projectText, const std::string& installFolder);

}  // namespace qv
