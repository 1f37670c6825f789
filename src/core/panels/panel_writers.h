#pragma once
// The writers of the settings pages: each turns the current control values
// into field changes and applies them to the records of its targets. A write
// is all or nothing: when one target's record cannot take the change, no
// record is changed and the error is raised.
#include <string>
#include <vector>

#include "core/panels/control_values.h"
#include "core/panels/edit_targets.h"

namespace qv {

class MenuNode;
class MenuTree;

struct WriteOutcome {
    bool written = false;        // at least one record changed
    bool refreshPanels = false;  // the set of pages changed (an item type was written)
};

using NodeList = std::vector<MenuNode*>;

// Item record fields of the General, Font, Image, Icon, Background and Arrow
// pages. Writing Content also updates the tree captions; writing ItemType
// updates the tree icons and asks for a panel refresh.
WriteOutcome WriteItemField(MenuTree& tree, const NodeList& targets, size_t position, const ControlValues& values);
// Item Border page; selector 0 style, 1 width, 2 to 9 one colour each.
WriteOutcome WriteItemBorders(MenuTree& tree, const NodeList& targets, int selector, const ControlValues& values);
// Separator pages; selector 0 size, 1 image, 2 image height, 3 image width, 4 colour.
WriteOutcome WriteSeparatorField(MenuTree& tree, const NodeList& targets, int selector, const ControlValues& values);
// Group pages, in group positions; the top node takes them in its global record.
WriteOutcome WriteGroupField(MenuTree& tree, const NodeList& targets, size_t position, const ControlValues& values);
// Group Border page; selector 0 style, 1 width, 2 to 5 top, left, right, bottom colour.
WriteOutcome WriteGroupBorders(MenuTree& tree, const NodeList& targets, int selector, const ControlValues& values);
// Global pages: always the top node's global record.
WriteOutcome WriteGlobalField(MenuTree& tree, size_t position, const ControlValues& values);
// Effect page lists and speed; which 0 show, 1 hide, 2 speed.
WriteOutcome WriteEffect(MenuTree& tree, const NodeList& targets, int which, const ControlValues& values);

// The writer for a control's change: finds the control's binding, border or
// effect role and runs its writer over the targets of the control's page.
// Controls without a binding write nothing.
WriteOutcome WriteControlChange(MenuTree& tree, const EditTargets& targets, const std::string& control,
                                const ControlValues& values);

// The page a control belongs to, if it is bound.
bool PageOfControl(const std::string& control, PageId& page);

}  // namespace qv
