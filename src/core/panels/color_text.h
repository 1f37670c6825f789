#pragma once
// Text rules of the colour fields: a text field holds "#RRGGBB" or, as typed,
// a decimal colour value in the platform layout (red in the lowest byte).
#include <string_view>

#include "core/model/records.h"

namespace qv {

// The colour a colour field's swatch shows for its text: black for an empty
// text, the "#" colour for a text starting with "#", otherwise the text read
// as a decimal 0x00BBGGRR value (black when it is not a number).
Rgb ColorFieldTextColor(std::string_view text);

// The text a colour field writes into its record: ColorToText of its colour.
std::string ColorFieldRecordText(std::string_view text);

}  // namespace qv
