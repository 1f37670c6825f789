#pragma once
// The user's web font stacks: their storage in "FontList", and the editing
// rules of the font list window and of the stack editor. A stack is a
// comma-separated list of font family names ("Arial,Helvetica,sans-serif").
#include <string>
#include <vector>

#include "core/settings/settings_store.h"

namespace qv {

inline constexpr const char* kFontListSetting = "FontList";

// The stored stacks; an empty or missing value is replaced by the built-in
// stacks, which are written at once.
std::vector<std::string> LoadFontList(SettingsStore& store);
// The drop-down's entries without the separator and command entries (the
// first of each is removed).
std::vector<std::string> StacksOfDropDown(std::vector<std::string> entries);
// Stores the drop-down's entries as the font list.
void SaveFontList(SettingsStore& store, const std::vector<std::string>& dropDownEntries);

// Every operation returns false where the window beeps.
class FontListEdit {
public:
    // The list to edit; it is also the list Cancel returns to. The first stack is selected.
    void setList(std::vector<std::string> stacks);
    const std::vector<std::string>& list() const { return list_; }
    int selected() const { return selected_; }
    void select(int row) { selected_ = row >= 0 && row < int(list_.size()) ? row : -1; }

    bool up();
    bool down();
    // Add selects the first stack while the editor is open; afterwards a
    // non-empty stack is appended and selected.
    void beginAdd() { select(0); }
    void finishAdd(const std::string& stack);
    // The stack the editor opens with for Edit; false without a selection.
    bool beginEdit(std::string& stack) const;
    // Replaces the selected stack; an empty one deletes it.
    void finishEdit(const std::string& stack);
    bool remove();
    void cancel();

private:
    std::vector<std::string> list_;
    std::vector<std::string> start_;
    int selected_ = -1;
};

class FontStackEdit {
public:
    // Splits at every "," keeping each part as it stands; also the list Cancel returns to.
    void setStack(const std::string& stack);
    // The chosen fonts joined with "," ("" for none).
    std::string stack() const;
    const std::vector<std::string>& chosen() const { return chosen_; }
    int selected() const { return selected_; }
    void select(int row) { selected_ = row >= 0 && row < int(chosen_.size()) ? row : -1; }

    // Appends an available font and selects it; false without one or when it
    // is chosen already.
    bool copy(const std::string& font);
    // Removes the selected font and selects the one now at its place (or the
    // last); false, removing nothing, without a selection.
    bool remove();
    // At the top (bottom) the selection stays and the editor beeps.
    bool up();
    bool down();
    void cancel();

private:
    std::vector<std::string> chosen_;
    std::vector<std::string> start_;
    int selected_ = -1;
};

}  // namespace qv
