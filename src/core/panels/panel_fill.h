#pragma once
// Filling the settings controls from the records of the shown node.
#include "core/panels/control_values.h"
#include "core/panels/nav_list.h"

namespace qv {

class MenuNode;
class MenuTree;

// The control values after filling the panels from the shown node, starting
// from the values the controls show now (some rules leave a control as it
// is). For the top node the group pages show the top-level bar's settings of
// the global record. Throws RecordIndexError when a record is too short to be
// shown; the caller then keeps the controls as they were.
ControlValues FillPanels(const MenuTree& tree, const MenuNode* shown, PageId active, ControlValues values);

}  // namespace qv
