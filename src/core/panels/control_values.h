#pragma once
// The state of the settings controls, by control name, as the binding tables
// see it: edits and editable lists hold their text, check boxes, radio and
// toggle buttons "1" or "0", fixed lists the index of their selected entry
// ("-1" for none). The widgets read and set these values; the tables convert
// between them and record fields.
#include <map>
#include <string>

namespace qv {

using ControlValues = std::map<std::string, std::string>;

inline const std::string& ValueOf(const ControlValues& values, const std::string& control) {
    static const std::string empty;
    auto it = values.find(control);
    return it == values.end() ? empty : it->second;
}
inline bool IsChecked(const ControlValues& values, const std::string& control) {
    return ValueOf(values, control) == "1";
}
inline void SetChecked(ControlValues& values, const std::string& control, bool checked) {
    values[control] = checked ? "1" : "0";
}
// Index of a fixed list's selected entry, -1 for none or an unreadable value.
int SelectedIndex(const ControlValues& values, const std::string& control);

// Keys of the extra state a cursor list keeps for its last ("Custom") entry.
std::string CustomCursorPathKey(const std::string& list);     // the kept full path
std::string CustomCursorCaptionKey(const std::string& list);  // the entry's caption

}  // namespace qv
