#pragma once
// Identity helpers over the whole tree: node icons by item type and the
// identifier counter recomputed after loading.
#include <string>

#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"

namespace qv {

// Image list index for an item type: text 1, HTML 2, image 3, separator 4,
// 6 higher while the item has sub-items; -1 for an unknown type.
int ItemIcon(const std::string& itemType, bool hasSubItems);
inline constexpr int kSubMenuIconOffset = 6;

// Highest identifier number among the item and group records of every node
// except the top node; 0 when none is greater.
IdCounter RecomputeIdCounter(const MenuTree& tree);

// Field text at position, or "" when the record is shorter. For readers that
// must never fail on records written by someone else.
std::string FieldOrEmpty(const std::string& record, size_t position);

}  // namespace qv
