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

// The start of `record` that holds its first `maxFields` fields (with the
// break that ends the last of them); the whole record when it has no more.
// Reads only that start, so an overlong record costs nothing beyond it.
std::string_view LeadingFields(std::string_view record, size_t maxFields);

}  // namespace qv
