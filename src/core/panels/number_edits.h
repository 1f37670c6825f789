#pragma once
// The numeric edits of the settings pages correct their own text before the
// field is written: negative and non-numeric entries are replaced and values
// above the control's maximum are cut down.
#include <string>

#include "core/panels/control_values.h"

namespace qv {

// Whether the control is a numeric edit whose text is corrected before writing.
bool IsCorrectedNumberEdit(const std::string& control);

// The text the edit must show before its field is written; equal to its
// current text when nothing needs correcting.
std::string CorrectedNumberText(const std::string& control, const ControlValues& values);

// The item width and height edits, on leaving them: anything but a number
// above 0 becomes empty (automatic size). Other controls keep their text.
std::string NumberTextOnLeave(const std::string& control, const std::string& text);

// The stretch width after its unit changed: "%" cuts a width above 100 to "100".
std::string StretchWidthAfterUnitChange(const ControlValues& values);

}  // namespace qv
