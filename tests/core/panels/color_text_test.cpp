#include <gtest/gtest.h>

#include "core/panels/color_text.h"

namespace qv {
namespace {

TEST(ColorFieldText, HashAndDecimalForms) {
    const std::pair<const char*, Rgb> cases[] = {
        {"", 0x000000},         {"#FF8000", 0xFF8000}, {"#ff8000", 0xFF8000},
        {"255", 0xFF0000},      // the decimal form has red in its lowest byte
        {"65280", 0x00FF00},    {"16711680", 0x0000FF},
        {"00FF00", 0x000000},   // not a decimal number
        {"#zzzzzz", 0x000000},  {"99999999999", 0x000000},
    };
    for (const auto& [text, rgb] : cases) EXPECT_EQ(ColorFieldTextColor(text), rgb) << text;
    EXPECT_EQ(ColorFieldRecordText("255"), "#FF0000");
}

}  // namespace
}  // namespace qv
