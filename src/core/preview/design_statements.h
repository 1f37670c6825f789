#pragma once
// Statements the preview page receives in design mode: the run-time marks
// the items named by SysRemove and stops marking on HaltDown.
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* kHaltDownStatement = "HaltDown()";

// "SysRemove(['kxe3','kxe7'])" for the given item identifiers, in order.
std::string SysRemoveStatement(const std::vector<std::string>& ids);

}  // namespace qv
