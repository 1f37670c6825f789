#pragma once
// "Apply to Mouse Over" and "Apply to Mouse Out": one part of an item's look
// copied from one state to the other. Each item copies its own values, so a
// selection of differently styled items keeps its differences.
#include <cstddef>
#include <utility>
#include <vector>

namespace qv {

class MenuNode;
class MenuTree;

enum class StatePart { Image, Icon, Arrow, Background, Border, Font };

// The part's (mouse out, mouse over) item field pairs.
std::vector<std::pair<size_t, size_t>> StateFieldPairs(StatePart part);

// In the item record of every node (the top node and nodes without an item
// record are passed over), the part's fields of one state are set to those of
// the other: mouse out to mouse over when toOver. Returns whether a record changed.
bool CopyStateFields(MenuTree& tree, const std::vector<MenuNode*>& nodes, StatePart part, bool toOver);

}  // namespace qv
