/*
 * Flattens a menu tree into record strings by walking its all-nodes list, giving each node's
 * properties text first.
 */
#include "core/publish/tree_records.h"

#include "core/model/menu_tree.h"

namespace qv {

std::vector<std::string> NodeRecordsOfTree(const MenuTree& tree) {
    std::vector<std::string> records;
    for (const MenuNode* node : tree.allNodes()) {
        records.push_back(node->text(colProperties));
        // A group record is added only for a node below the top that has children and a stored
        // group value.
        if (!node->isTop() && node->hasChildren() && node->hasValue(colGroupProperties))
            records.push_back(node->text(colGroupProperties));
    }
    return records;
}

}  // namespace qv
