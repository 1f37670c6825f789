#pragma once
// Corrections applied to the numeric edits of the settings pages before
// their value is written: what the user typed is replaced, never refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ValueLimit {
    const char* control;
    int maximum;
};
// Control name -> maximum, in the order of the settings pages.
const std::vector<ValueLimit>& ValueLimits();
std::optional<int> ValueLimitOf(std::string_view control);

inline constexpr int kStretchWidthPixelMaximum = 2000;
inline constexpr int kItemSizeMaximum = 1024;

// The corrected text of a numeric spin edit: not a whole number of at least
// 0 becomes "0" (except the offsets edtXOffset and edtYOffset, which may be
// negative or even non-numeric); above the control's maximum becomes the
// maximum. stretchUnit matters only for edtStretchWidth ("%" or "px").
std::string CheckSpinValue(std::string_view control, std::string_view text, std::string_view stretchUnit = "%");

// Item width and height (edtWidth, edtHeight), which may be empty for an
// automatic size.
struct ItemSizeEdit {
    std::string text;
    int stepPosition;  // position of the step button: the number, 0 when empty
};
// While typing: not a whole number of at least 0 -> empty; 1024 or more -> "1024".
ItemSizeEdit ItemSizeOnChange(std::string_view text);
// On leaving the edit: anything but a number above 0 -> empty.
std::string ItemSizeOnLeave(std::string_view text);
// A step button click: the number plus delta (from 0 when empty), then the change rule.
ItemSizeEdit ItemSizeStep(std::string_view text, int delta);

// Choosing the stretch unit "%" cuts a width above 100 down to "100".
std::string StretchWidthForUnit(std::string_view unit, std::string_view text);

}  // namespace qv
