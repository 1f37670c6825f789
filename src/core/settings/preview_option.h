#pragma once
// The preview settings the main window keeps after start-up and hands whole
// to the Options dialog and the template preview.
#include <cstdint>
#include <string>

namespace qv {

struct TPreviewOption {
    std::string LeftMargin;
    std::string TopMargin;
    std::string BgColor;
    std::string PreviewFile;  // the user's own page; "" for the default page
    std::int32_t PosX = 0;    // characters before the menu in its line
    std::int32_t PosY = 0;    // 0-based line of the menu in the user's page
};

}  // namespace qv
