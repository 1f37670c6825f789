/*
 * Finds the controls of a page whose values differ across several selected nodes, and writes one
 * control to each node while each node keeps its own other values. MixedControls fills the page
 * once per target and compares each result with the first target that fills.
 * WriteControlChangeToEach saves both record columns of every target, then writes node by node
 * through WriteControlChange with a one-node target set. On any exception it puts back the changed
 * columns before rethrowing.
 */
#include "core/panels/mixed_values.h"

#include <utility>
#include <vector>

#include "core/model/menu_tree.h"
#include "core/model/records.h"
#include "core/panels/panel_fill.h"

namespace qv {

namespace {

// False for a control that belongs to no page, so such controls are never reported.
bool OnPage(const std::string& control, PageId page) {
    PageId owner;
    return PageOfControl(control, owner) && owner == page;
}

}  // namespace

std::set<std::string> MixedControls(const MenuTree& tree, const EditTargets& targets, PageId page,
                                    const ControlValues& current) {
    std::set<std::string> mixed;
    const std::vector<MenuNode*>& nodes = targets[PageIndex(page)];
    // Fewer than two targets cannot disagree, so nothing is mixed.
    if (nodes.size() < 2) return mixed;
    bool haveFirst = false;
    ControlValues first;
    for (const MenuNode* node : nodes) {
        ControlValues values;
        try {
            // A target whose record is too short is skipped, so the reference is the first node
            // that fills, not necessarily nodes[0].
            values = FillPanels(tree, node, page, current);
        } catch (const RecordIndexError&) {
            continue;
        }
        if (!haveFirst) {
            first = std::move(values);
            haveFirst = true;
            continue;
        }
        // Each control is compared with the reference's value and added at most once; controls of
        // other pages filled alongside are ignored.
        for (const auto& [control, value] : values)
            if (!mixed.count(control) && OnPage(control, page) && ValueOf(first, control) != value)
                mixed.insert(control);
    }
    return mixed;
}

WriteOutcome WriteControlChangeToEach(MenuTree& tree, const EditTargets& targets, const std::string& control,
                                      const ControlValues& values) {
    PageId page;
    if (!PageOfControl(control, page)) return {};
    const std::vector<MenuNode*>& nodes = targets[PageIndex(page)];
    // With one target (or none) the ordinary writer gets the caller's values unchanged.
    if (nodes.size() < 2) return WriteControlChange(tree, targets, control, values);

    // Kept to undo the writes already made when a later target refuses the change.
    std::vector<std::pair<MenuNode*, std::pair<std::string, std::string>>> before;
    for (MenuNode* node : nodes)
        before.push_back({node, {node->text(colProperties), node->text(colGroupProperties)}});
    auto restore = [&] {
        for (auto& [node, records] : before) {
            if (node->text(colProperties) != records.first) tree.setText(node, colProperties, records.first);
            if (node->text(colGroupProperties) != records.second)
                tree.setText(node, colGroupProperties, records.second);
        }
    };

    WriteOutcome outcome;
    try {
        for (MenuNode* node : nodes) {
            // Each node is filled from its own records; e.g. for a border colour change, every
            // node keeps its stored width.
            ControlValues own = FillPanels(tree, node, page, values);
            // Only the changed control takes the caller's value.
            own[control] = ValueOf(values, control);
            EditTargets one;
            one[PageIndex(page)] = {node};
            const WriteOutcome o = WriteControlChange(tree, one, control, own);
            outcome.written |= o.written;
            outcome.refreshPanels |= o.refreshPanels;
        }
    } catch (...) {
        // Any failure, including one thrown while filling a later node, rewrites only the columns
        // whose text changed, then rethrows.
        restore();
        throw;
    }
    return outcome;
}

}  // namespace qv
