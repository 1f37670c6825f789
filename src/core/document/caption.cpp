#include "core/document/caption.h"

#include "core/support/text.h"

namespace qv {

std::string DocumentCaption(const std::string& documentName) {
    return std::string(kProductName) + " - " + " " + "[" + documentName + "]";
}

std::string MarkedCaption(const std::string& caption, const std::string& mark) {
    if (mark.empty()) return caption;
    std::string text = TrimTrailing(caption, ']');
    text = TrimTrailing(text, mark[0]);
    return text + mark[0] + "]";
}

bool CaptionShowsModified(const std::string& caption) { return caption.find(kModifiedMark) != std::string::npos; }

}  // namespace qv
