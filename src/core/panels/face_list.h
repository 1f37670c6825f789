#pragma once
// Content of the font face drop-downs: the user's font stacks, then a
// separator entry and the entry that opens the font list editor. Neither of
// the two is ever a face.
#include <string>
#include <vector>
#include "core/lang/default_texts.h"

namespace qv {

inline constexpr const char* kFaceSeparatorEntry = "------------------";

// The built-in font stacks, used while the user has none.
const std::vector<std::string>& DefaultFontStacks();

// The drop-down entries for a list of stacks (the default stacks when it is empty).
std::vector<std::string> FaceDropDownEntries(const std::vector<std::string>& stacks);

// What a face drop-down does when its text becomes `text`.
enum class FaceChoice {
    Face,          // an ordinary face: write it
    RestoreFace,   // the separator: put the remembered face back
    EditFontList,  // the command: put the remembered face back, then open the font list editor
};
FaceChoice ClassifyFaceText(const std::string& text);

}  // namespace qv
