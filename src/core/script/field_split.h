#pragma once
// Allocation-light record splitting for the script writer's hot paths. Gives
// exactly the fields SplitRecord gives: a comma, CR, LF or CR LF ends a field
// (a CR followed by a comma also counts once, as the comma reads as a line
// feed there), and a final separator starts no further field.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Views into `record`, which must outlive them.
void SplitFieldViews(std::string_view record, std::vector<std::string_view>& fields);

std::vector<std::string> SplitFields(std::string_view record);

}  // namespace qv
