#pragma once
// The main window caption carries the document name and the modified mark;
// the document counts as modified exactly when the caption holds "*".
#include <string>

namespace qv {

inline constexpr const char* kProductName = "Quorvane";
inline constexpr const char* kUntitledName = "Untitled";
inline constexpr char kModifiedMark = '*';

// "Quorvane -  [name]".
std::string DocumentCaption(const std::string& documentName);
// Puts the mark before the closing bracket; marking twice gives one mark.
// An empty mark leaves the caption as it is.
std::string MarkedCaption(const std::string& caption, const std::string& mark);
bool CaptionShowsModified(const std::string& caption);

}  // namespace qv
