#pragma once
// Allocation-light record splitting for the script writer's hot paths: the
// same fields SplitRecord gives, without allocating a vector per record.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Views into `record`, which must outlive them.
void SplitFieldViews(std::string_view record, std::vector<std::string_view>& fields);

std::vector<std::string> SplitFields(std::string_view record);

}  // namespace qv
