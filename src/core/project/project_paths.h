#pragma once
// What a project file holds besides the menu: the three web path settings.
#include <stdexcept>
#include <string>
#include "core/lang/default_texts.h"

namespace qv {

struct ProjectPaths {
    std::string imagePath;
    std::string scriptPath;
    std::string linkPrefix;
    bool operator==(const ProjectPaths& o) const {
        return imagePath == o.imagePath && scriptPath == o.scriptPath && linkPrefix == o.linkPrefix;
    }
};

// A file that cannot be opened, read or written; the message carries the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kProjectVersion = "1.1";

}  // namespace qv
