#include "core/model/node_identity.h"

#include <algorithm>

#include "core/model/records.h"

namespace qv {

int ItemIcon(const std::string& itemType, bool hasSubItems) {
    int base = -1;
    if (itemType == kItemTypeText)
        base = 1;
    else if (itemType == kItemTypeHtml)
        base = 2;
    else if (itemType == kItemTypeImage)
        base = 3;
    else if (itemType == kItemTypeSeparator)
        base = 4;
    if (base < 0) return -1;
    return hasSubItems ? base + kSubMenuIconOffset : base;
}

std::string FieldOrEmpty(const std::string& record, size_t position) {
    // Scans only up to the field asked for: loading reads the identifier of
    // every record, and splitting whole records dominated the load.
    size_t start = 0, field = 0;
    for (size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c != ',' && c != '\r' && c != '\n') continue;
        if (field == position) return record.substr(start, i - start);
        if (c == '\r' && i + 1 < record.size() && record[i + 1] == '\n') ++i;
        start = i + 1;
        ++field;
    }
    // A last field without its closing comma still counts.
    return (field == position && start < record.size()) ? record.substr(start) : std::string();
}

IdCounter RecomputeIdCounter(const MenuTree& tree) {
    IdCounter highest = 0;
    const auto& all = tree.allNodes();
    for (size_t i = 1; i < all.size(); ++i) {
        const MenuNode* n = all[i];
        std::string itemId = n->hasValue(colProperties) ? FieldOrEmpty(n->text(colProperties), 1) : "0";
        highest = std::max(highest, IdNumber(itemId));
        if (n->hasValue(colGroupProperties))
            highest = std::max(highest, IdNumber(FieldOrEmpty(n->text(colGroupProperties), 1)));
    }
    return highest;
}

}  // namespace qv
