#include "core/project/project_name.h"

#include "core/support/text.h"

namespace qv {

std::string ProjectSaveName(const std::string& chosen) {
    // The extension is looked for in the file name only: a dot in a folder
    // name is no extension.
    std::string name = FileNamePart(chosen);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos && name.compare(dot, std::string::npos, kProjectExtension) == 0) return chosen;
    return TrimTrailing(chosen, '.') + kProjectExtension;
}

}  // namespace qv
