#pragma once
// Reads the text form of a menu (see menu_text_writer.h) back into the tree:
// project files and pasted entries both come in this way.
#include <string>
#include <vector>

#include "core/model/menu_tree.h"

namespace qv {

// Appends the entries of lines (each "name=record"; the name is ignored) from
// position on as children of parent, until the lines end or a "3" closes the
// level that started here. Returns the position after the last line used.
// Lines that are not entries (empty record, unknown kind, an item record with
// fewer than 51 fields) are skipped.
size_t BuildNodes(MenuTree& tree, MenuNode* parent, const std::vector<std::string>& lines, size_t position);

}  // namespace qv
