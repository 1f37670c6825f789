#pragma once
// The main window caption carries the document name and the modified mark.
// Whether the document is modified is the mark the window added itself, not
// any "*" in the caption: a path may hold "*" too.
#include <string>
#include "core/lang/default_texts.h"

namespace qv {

inline constexpr const char* kProductName = "Quorvane";
inline constexpr char kModifiedMark = '*';

// "Quorvane -  [name]".
std::string DocumentCaption(const std::string& documentName);
// Puts the mark before the closing bracket; marking twice gives one mark.
// An empty mark leaves the caption as it is.
std::string MarkedCaption(const std::string& caption, const std::string& mark);

// The caption of the main window with the state behind it.
class WindowCaption {
public:
    // Document mode: the caption names the document and carries no mark.
    // Marker mode (text is the mark, "*"): the mark goes before the closing
    // bracket, once however often it is set; an empty text changes nothing.
    const std::string& setTitle(const std::string& text, bool markerMode);
    const std::string& text() const { return caption_; }
    // Whether the mark was set since the caption last named the document.
    bool modified() const { return modified_; }

private:
    std::string name_ = kUntitledName;
    std::string caption_ = DocumentCaption(kUntitledName);
    bool modified_ = false;
};

}  // namespace qv
