/*
 * Decides which numeric edits have their text corrected before writing, and what the corrected
 * text is. The item width and height edits follow the item-size rules. The listed spin edits go
 * through CheckSpinValue, together with the unit chosen in the stretch unit drop-down. Every other
 * control keeps its text.
 */
#include "core/panels/number_edits.h"

#include <set>

#include "core/panels/value_limits.h"

namespace qv {

namespace {
bool IsItemSizeEdit(const std::string& control) { return control == "edtWidth" || control == "edtHeight"; }

const std::set<std::string>& SpinEdits() {
    static const std::set<std::string> edits = {
        "edtFontSize",    "edtFontSizeOver",  "edtIconWidth",        "edtIconHeight",   "edtIconBorderWidth",
        "edtBorderWidth", "edtImageWidth",    "edtImageHeight",      "edtImageBorder",  "edtSepSize",
        "edtSepImageWidth", "edtSepImageHeight", "edtAlpha",         "edtSpacing",      "edtPadding",
        "edtXOffset",     "edtYOffset",       "edtGroupBorderWidth", "edtArrowWidth",   "edtArrowHeight",
        "edtArrowBorder", "edtSpeed",         "edtShadowSize",       "edtStretchWidth", "edtScrollXOffset",
        "edtScrollYOffset", "edtShowTime",    "edtHideTime"};
    return edits;
}

// Index 0 means "%"; any other index, including -1 for no selection, means "px".
std::string StretchUnit(const ControlValues& values) {
    return SelectedIndex(values, "cboStretchUnit") == 0 ? "%" : "px";
}
}  // namespace

bool IsCorrectedNumberEdit(const std::string& control) {
    return IsItemSizeEdit(control) || SpinEdits().count(control) > 0;
}

std::string CorrectedNumberText(const std::string& control, const ControlValues& values) {
    const std::string& text = ValueOf(values, control);
    // Item sizes are checked first, so they never reach the spin-edit rules.
    if (IsItemSizeEdit(control)) return ItemSizeOnChange(text).text;
    if (SpinEdits().count(control)) return CheckSpinValue(control, text, StretchUnit(values));
    return text;
}

// Only the two item-size edits change on leaving; every other control returns its text as given.
std::string NumberTextOnLeave(const std::string& control, const std::string& text) {
    return IsItemSizeEdit(control) ? ItemSizeOnLeave(text) : text;
}

}  // namespace qv

namespace qv {

std::string StretchWidthAfterUnitChange(const ControlValues& values) {
    // The same index rule as StretchUnit: only 0 is "%".
    const char* unit = SelectedIndex(values, "cboStretchUnit") == 0 ? "%" : "px";
    return StretchWidthForUnit(unit, ValueOf(values, "edtStretchWidth"));
}

}  // namespace qv
