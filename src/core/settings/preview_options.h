#pragma once
// The preview settings the main window keeps after start-up and hands whole
// to the Options dialog and the template preview.
#include <cstdint>
#include <string>

namespace qv {

struct PreviewOptions {
    std::string leftMargin;
    std::string topMargin;
    std::string bgColor;
    std::string previewFile;  // the user's own page; "" for the default page
    std::int32_t posX = 0;    // characters before the menu in its line
    std::int32_t posY = 0;    // 0-based line of the menu in the user's page
};

}  // namespace qv
