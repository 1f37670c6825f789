/*
 * Gives every group record after the first holder of an identifier a fresh one, in two passes so
 * that renaming never changes what the detection pass sees.
 */
#include "core/templates/template_save.h"

#include <set>
#include <string>

#include "core/model/records.h"
#include "core/support/text.h"

namespace qv {

std::vector<MenuNode*> RenumberDuplicateGroupIds(MenuTree& tree, IdCounter& counter) {
    std::vector<MenuNode*> repeated;
    std::set<std::string> seen;  // lower-case identifiers
    for (MenuNode* node : tree.allNodes()) {
        // Top nodes, nodes with no or an empty group record, and records too short to hold an
        // identifier are skipped.
        if (node->isTop() || !node->hasValue(colGroupProperties) || node->text(colGroupProperties).empty()) continue;
        const Fields fields = SplitRecord(node->text(colGroupProperties));
        if (fields.size() <= GroupField::Id) continue;
        if (!seen.insert(ToLowerAscii(fields[GroupField::Id])).second) repeated.push_back(node);
    }
    // New identifiers come from the counter, above every identifier in use.
    for (MenuNode* node : repeated) {
        Fields fields = SplitRecord(node->text(colGroupProperties));
        fields[GroupField::Id] = NewId(counter);
        tree.setText(node, colGroupProperties, JoinRecord(fields));
    }
    return repeated;
}

}  // namespace qv
