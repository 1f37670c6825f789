/*
 * Turns typed text of the settings pages' numeric edits into corrected text, using a fixed table
 * of per-control maximums. CheckSpinValue serves the general spin edits. The ItemSize functions
 * serve the width and height edits, which may stay empty. StretchWidthForUnit clamps the stretch
 * width when its unit changes. All parsing goes through WholeNumber, so a value outside the 32-bit
 * range counts as no number at all.
 */
#include "core/panels/value_limits.h"

#include <climits>

#include "core/support/text.h"

namespace qv {

const std::vector<ValueLimit>& ValueLimits() {
    static const std::vector<ValueLimit> limits = {
        {"edtWidth", 1024},          {"edtHeight", 1024},          {"edtFontSize", 144},
        {"edtFontSizeOver", 144},    {"edtIconWidth", 2048},       {"edtIconHeight", 2048},
        {"edtIconBorderWidth", 100}, {"edtBorderWidth", 100},      {"edtImageWidth", 2048},
        {"edtImageHeight", 2048},    {"edtImageBorder", 100},      {"edtSepSize", 2048},
        {"edtSepImageWidth", 2048},  {"edtSepImageHeight", 2048},  {"edtAlpha", 100},
        {"edtSpacing", 100},         {"edtPadding", 100},          {"edtXOffset", 1000},
        {"edtYOffset", 1000},        {"edtGroupBorderWidth", 100}, {"edtArrowWidth", 2048},
        {"edtArrowHeight", 2048},    {"edtArrowBorder", 100},      {"edtSpeed", 100},
        {"edtShadowSize", 100},      {"edtStretchWidth", 100},     {"edtScrollXOffset", 2048},
        {"edtScrollYOffset", 2048},
    };
    return limits;
}

std::optional<int> ValueLimitOf(std::string_view control) {
    // A linear search over the table by name; a control that is not listed has no maximum, and its
    // text is only checked for being a number.
    for (const ValueLimit& l : ValueLimits())
        if (control == l.control) return l.maximum;
    return std::nullopt;
}

// A whole number as a spin edit holds one (32-bit); nullopt otherwise.
static std::optional<long long> WholeNumber(std::string_view text) {
    long long v = 0;
    if (!ParseInt(text, v) || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return v;
}

std::string CheckSpinValue(std::string_view control, std::string_view text, std::string_view stretchUnit) {
    std::string corrected(text);
    const bool offset = control == "edtXOffset" || control == "edtYOffset";
    auto number = WholeNumber(corrected);
    // Offsets keep their text here even when negative or non-numeric. Other controls become "0"
    // for anything that is not a whole number of at least 0, e.g. "-3" or "abc" both give "0".
    if (!offset && (!number || *number < 0)) {
        corrected = "0";
        number = 0;
    }
    auto maximum = ValueLimitOf(control);
    if (!maximum) return corrected;
    // Stretch width allows 100 in percent but 2000 in any other unit: "1500" stays as it is with
    // "px" and becomes "100" with "%".
    if (control == "edtStretchWidth" && stretchUnit != "%") maximum = kStretchWidthPixelMaximum;
    // A non-numeric offset compares as 0, so it is never cut; "5000" for edtXOffset becomes
    // "1000".
    if (number.value_or(0) > *maximum) corrected = std::to_string(*maximum);
    return corrected;
}

ItemSizeEdit ItemSizeOnChange(std::string_view text) {
    auto number = WholeNumber(text);
    if (!number || *number < 0) return {"", 0};
    // Both "2000" and exactly "1024" are rewritten as "1024" with step position 1024.
    if (*number >= kItemSizeMaximum) return {std::to_string(kItemSizeMaximum), kItemSizeMaximum};
    return {std::string(text), int(*number)};
}

std::string ItemSizeOnLeave(std::string_view text) {
    auto number = WholeNumber(text);
    // "0" is valid while typing but empties the edit on leaving.
    return number && *number > 0 ? std::string(text) : std::string();
}

ItemSizeEdit ItemSizeStep(std::string_view text, int delta) {
    // Steps from the value as the change rule sees it: empty or invalid text starts at 0, so +1
    // gives "1". The sum is clamped to 0..1024, and stepping down from 0 gives "0", not empty.
    const int from = ItemSizeOnChange(text).stepPosition;
    const int next = std::max(0, std::min(kItemSizeMaximum, from + delta));
    return ItemSizeOnChange(std::to_string(next));
}

std::string StretchWidthForUnit(std::string_view unit, std::string_view text) {
    auto number = WholeNumber(text);
    // Only the percent unit cuts; non-numeric text, or any other unit, keeps the text unchanged.
    if (unit == "%" && number && *number > 100) return "100";
    return std::string(text);
}

}  // namespace qv
