/*
 * Builds the face drop-down's entries from the user's font stacks, or the built-in ones when there
 * are none, and appends the separator and the translated font-list command. It then maps a text
 * chosen in the drop-down back to a face, a restore or that command.
 */
#include "core/panels/face_list.h"

#include "core/lang/messages.h"

namespace qv {

const std::vector<std::string>& DefaultFontStacks() {
    static const std::vector<std::string> stacks = {
        "Arial,Helvetica,sans-serif",         "Times New Roman,Times,serif",
        "Courier New,Courier,monospace",           "Georgia,Times New Roman,Times,serif",
        "Verdana,Arial,Helvetica,sans-serif", "Geneva,Arial,Helvetica,sans-serif"};
    return stacks;
}

std::vector<std::string> FaceDropDownEntries(const std::vector<std::string>& stacks) {
    // An empty list falls back to the six built-in stacks, so the two extra entries never stand
    // alone.
    std::vector<std::string> entries = stacks.empty() ? DefaultFontStacks() : stacks;
    entries.emplace_back(kFaceSeparatorEntry);
    entries.emplace_back(MessageText(Msg::EditFontList));  // translated at start-up
    return entries;
}

FaceChoice ClassifyFaceText(const std::string& text) {
    if (text == kFaceSeparatorEntry) return FaceChoice::RestoreFace;
    // Compared with the same message text the entry was built from, so a face spelled exactly like
    // that text is taken as the command.
    if (text == MessageText(Msg::EditFontList)) return FaceChoice::EditFontList;
    return FaceChoice::Face;
}

}  // namespace qv
