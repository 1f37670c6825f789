#pragma once
// Saving the current menu as a template: every sub-menu must carry its own
// identifier, since a template is copied into many menus and the run-time
// finds sub-menus by identifier.
#include <vector>

#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"

namespace qv {

// Walks the nodes in creation order; a group record whose identifier (letter
// case ignored) was already seen on an earlier node gets a new identifier
// from counter. The first holder of an identifier keeps it. Returns the
// nodes whose group record was renumbered, in order.
std::vector<MenuNode*> RenumberDuplicateGroupIds(MenuTree& tree, IdCounter& counter);

}  // namespace qv
