#pragma once
// The records of a menu tree in the order ResourceFiles reads them.
#include <string>
#include <vector>

namespace qv {

class MenuTree;

// Walks the all-nodes list (creation order): the top node gives its global
// record; every other node its item record and, when it has children, its
// group record.
std::vector<std::string> NodeRecordsOfTree(const MenuTree& tree);

}  // namespace qv
