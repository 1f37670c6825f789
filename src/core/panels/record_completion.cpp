/*
 * Pads short records of the tree with empty fields: the top node's global record, and each other
 * node's item and group records. CompleteCell sets a cell only when padding changes its text, and
 * counts that as one.
 */
#include "core/panels/record_completion.h"

#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv {

std::string CompleteRecord(const std::string& record, size_t count) {
    if (record.empty()) return record;
    Fields fields = SplitRecord(record);
    if (fields.size() >= count) return record;
    // Example: a record of 20 fields with count 23 gains three empty fields at its end before it
    // is joined again.
    fields.resize(count);
    return JoinRecord(fields);
}

namespace {
bool CompleteCell(MenuTree& tree, MenuNode* node, int column, size_t count) {
    if (!node->hasValue(column)) return false;
    const std::string& record = node->text(column);
    std::string completed = CompleteRecord(record, count);
    if (completed == record) return false;
    tree.setText(node, column, completed);
    return true;
}
}  // namespace

size_t CompleteShortRecords(MenuTree& tree) {
    size_t changed = 0;
    for (MenuNode* node : tree.allNodes()) {
        if (node->isTop()) {
            changed += CompleteCell(tree, node, colProperties, kGlobalFieldCount);
            continue;
        }
        changed += CompleteCell(tree, node, colProperties, kItemFieldCount);
        changed += CompleteCell(tree, node, colGroupProperties, kGroupFieldCount);
    }
    return changed;
}

}  // namespace qv
