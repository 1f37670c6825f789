#include "core/panels/color_text.h"

#include <cstdint>

#include "core/support/text.h"

namespace qv {

Rgb ColorFieldTextColor(std::string_view text) {
    if (text.empty()) return 0;
    if (text.front() == '#') return TextToColor(text);
    long long value = 0;
    // A text outside the 32-bit range is not a colour value either.
    if (!ParseInt(text, value) || value < INT32_MIN || value > INT32_MAX) value = 0;
    // The decimal form is the platform's colour value: red in the lowest byte.
    auto bgr = static_cast<std::uint32_t>(value);
    Rgb red = bgr & 0xFF, green = (bgr >> 8) & 0xFF, blue = (bgr >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

std::string ColorFieldRecordText(std::string_view text) { return ColorToText(ColorFieldTextColor(text)); }

}  // namespace qv
