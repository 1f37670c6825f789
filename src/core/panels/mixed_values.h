#pragma once
// Several selected nodes whose settings differ: which controls of a page
// show no single value, and writing one control without carrying the first
// node's values of the others into every node.
#include <set>
#include <string>

#include "core/panels/control_values.h"
#include "core/panels/edit_targets.h"
#include "core/panels/panel_writers.h"

namespace qv {

class MenuTree;

// The controls of `page` whose filled values differ between the page's
// targets; empty for fewer than two targets. `current` is what the controls
// show now (some are left as they are by filling). Targets whose records are
// too short to be shown are passed over.
std::set<std::string> MixedControls(const MenuTree& tree, const EditTargets& targets, PageId page,
                                    const ControlValues& current);

// WriteControlChange for targets whose values differ: every target of the
// control's page takes the control's new value, and the other controls its
// writer reads (a border's width beside its colour, a size beside its unit)
// keep that target's own values. All or nothing, as WriteControlChange.
WriteOutcome WriteControlChangeToEach(MenuTree& tree, const EditTargets& targets, const std::string& control,
                                      const ControlValues& values);

}  // namespace qv
