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

const std::string& WindowCaption::setTitle(const std::string& text, bool markerMode) {
    if (!markerMode) {
        name_ = text;
        modified_ = false;
        caption_ = DocumentCaption(name_);
    } else if (!text.empty()) {
        // Built from the name, so a name that ends in the mark character
        // still shows the mark.
        modified_ = true;
        caption_ = DocumentCaption(name_ + text[0]);
    }
    return caption_;
}

}  // namespace qv
