#pragma once
// Older or hand-made projects may hold records with fewer fields than the
// current layouts. Completing them with empty fields (empty means "not set"
// everywhere) lets every settings page show and change every field.
#include <string>

namespace qv {

class MenuTree;

// The record with empty fields appended up to count; longer records and
// empty texts are returned unchanged.
std::string CompleteRecord(const std::string& record, size_t count);

// Completes the top node's global record, every item record and every group
// record of the tree. Returns how many records were changed.
size_t CompleteShortRecords(MenuTree& tree);

}  // namespace qv
