#pragma once
#include <string>

namespace qv {

// The highest identifier number in use; 0 for a new menu.
using IdCounter = long long;

inline constexpr const char* kIdPrefix = "kxe";

// Advances the counter and returns "kxe" + its new value.
std::string NewId(IdCounter& counter);

// The identifier a separator takes: the current value, counter not advanced.
std::string CurrentId(IdCounter counter);

// Number part of an identifier: the text after its first three characters,
// read as a decimal integer (at most 255 characters); 0 when it is not one.
long long IdNumber(const std::string& id);

}  // namespace qv
