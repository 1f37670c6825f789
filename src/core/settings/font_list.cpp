/*
 * Loads and saves the font stacks as setting lines, and keeps the editing state of the font list
 * window and of the stack editor. FontListEdit and FontStackEdit each hold a working list, a copy
 * taken when the list is set (which cancel restores), and a selected row, -1 for none. The shared
 * MoveSelected and RemoveSelected helpers keep that row in range after each change. An operation
 * returns false instead of acting when nothing is selected or a move would leave the list.
 */
#include "core/settings/font_list.h"

#include <algorithm>
#include <utility>

#include "core/lang/messages.h"
#include "core/panels/face_list.h"

namespace qv {

std::vector<std::string> LoadFontList(SettingsStore& store) {
    std::vector<std::string> stacks = SplitSettingLines(ReadSetting(store, kFontListSetting, "", false));
    // The built-in stacks are written and then read back, so the returned list is what the store
    // now holds.
    if (stacks.empty()) {
        WriteSetting(store, kFontListSetting, JoinSettingLines(DefaultFontStacks()));
        stacks = SplitSettingLines(ReadSetting(store, kFontListSetting, "", false));
    }
    return stacks;
}

static void EraseFirst(std::vector<std::string>& entries, const char* text) {
    auto it = std::find(entries.begin(), entries.end(), text);
    if (it != entries.end()) entries.erase(it);
}

// Each EraseFirst removes only the first entry equal to its text.
std::vector<std::string> StacksOfDropDown(std::vector<std::string> entries) {
    EraseFirst(entries, kFaceSeparatorEntry);
    // The entry as shown: translated in a translated interface.
    EraseFirst(entries, MessageText(Msg::EditFontList).c_str());
    EraseFirst(entries, kEditFontListEntry);
    return entries;
}

void SaveFontList(SettingsStore& store, const std::vector<std::string>& dropDownEntries) {
    WriteSetting(store, kFontListSetting, JoinSettingLines(StacksOfDropDown(dropDownEntries)));
}

// Moves entry `from` one place by `step` and selects it; false at the edge or without a selection.
static bool MoveSelected(std::vector<std::string>& list, int& selected, int step) {
    // With three entries: selected 2 and step +1 gives to = 3, which is out of range, so false and
    // nothing moves. Selected 1 and step -1 swaps rows 1 and 0 and selects 0.
    const int to = selected + step;
    if (selected < 0 || to < 0 || to >= int(list.size())) return false;
    std::swap(list[size_t(selected)], list[size_t(to)]);
    selected = to;
    return true;
}

// Removes the selected entry and selects the one now at its place, or the last.
static bool RemoveSelected(std::vector<std::string>& list, int& selected) {
    if (selected < 0 || selected >= int(list.size())) return false;
    list.erase(list.begin() + selected);
    // Removing the last of three (selected 2) selects 1; removing the only entry leaves -1.
    selected = std::min(selected, int(list.size()) - 1);
    return true;
}

void FontListEdit::setList(std::vector<std::string> stacks) {
    list_ = std::move(stacks);
    // The copy that cancel restores.
    start_ = list_;
    // For an empty list this selects -1.
    select(0);
}

bool FontListEdit::up() { return MoveSelected(list_, selected_, -1); }
bool FontListEdit::down() { return MoveSelected(list_, selected_, +1); }

void FontListEdit::finishAdd(const std::string& stack) {
    // An empty stack from the editor adds nothing and leaves the selection as it was.
    if (stack.empty()) return;
    list_.push_back(stack);
    selected_ = int(list_.size()) - 1;
}

bool FontListEdit::beginEdit(std::string& stack) const {
    if (selected_ < 0) return false;
    stack = list_[size_t(selected_)];
    return true;
}

void FontListEdit::finishEdit(const std::string& stack) {
    if (selected_ < 0) return;
    if (stack.empty())
        RemoveSelected(list_, selected_);
    else
        list_[size_t(selected_)] = stack;
}

bool FontListEdit::remove() {
    if (list_.empty()) return false;
    if (selected_ < 0) return false;  // nothing chosen to delete
    return RemoveSelected(list_, selected_);
}

void FontListEdit::cancel() {
    list_ = start_;
    // The old row is checked against the restored list, so it becomes -1 if that list is shorter.
    select(selected_);
}

void FontStackEdit::setStack(const std::string& stack) {
    chosen_.clear();
    if (!stack.empty()) {
        size_t from = 0;
        for (;;) {
            size_t comma = stack.find(',', from);
            // Empty parts are kept: "Arial,,serif" gives three entries with an empty middle one,
            // and a trailing comma gives an empty last entry.
            chosen_.push_back(stack.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    start_ = chosen_;
    select(0);
}

std::string FontStackEdit::stack() const {
    std::string text;
    // Joining reverses setStack's split, so an untouched list returns the same text.
    for (size_t i = 0; i < chosen_.size(); ++i) text += (i ? "," : "") + chosen_[i];
    return text;
}

bool FontStackEdit::copy(const std::string& font) {
    // Duplicates are matched by exact text, so "arial" and "Arial" can both be chosen.
    if (font.empty() || std::find(chosen_.begin(), chosen_.end(), font) != chosen_.end()) return false;
    chosen_.push_back(font);
    selected_ = int(chosen_.size()) - 1;
    return true;
}

bool FontStackEdit::remove() { return RemoveSelected(chosen_, selected_); }

bool FontStackEdit::up() {
    if (selected_ < 0) return false;
    if (selected_ == 0) return false;  // stays on the first font
    return MoveSelected(chosen_, selected_, -1);
}

bool FontStackEdit::down() { return MoveSelected(chosen_, selected_, +1); }

void FontStackEdit::cancel() {
    chosen_ = start_;
    select(selected_);
}

}  // namespace qv
