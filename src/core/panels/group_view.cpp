#include "core/panels/group_view.h"

#include "core/support/text.h"

namespace qv {

Fields GroupViewOfGlobal(const Fields& global) {
    Fields group(kGroupFieldCount);
    for (size_t g = 0; g < kGroupFieldCount; ++g) {
        int m = GroupToGlobalFieldMap(g);
        if (m < 0) continue;
        if (size_t(m) >= global.size()) throw RecordIndexError(size_t(m), global.size());
        group[g] = global[size_t(m)];
    }
    return group;
}

FieldChangeList GroupChangesToGlobal(const FieldChangeList& groupChanges) {
    FieldChangeList out;
    for (const std::string& line : groupChanges) {
        size_t eq = line.find('=');
        long long g = -1;
        if (eq == std::string::npos || !ParseInt(std::string_view(line).substr(0, eq), g) || g < 0) continue;
        int m = GroupToGlobalFieldMap(size_t(g));
        if (m >= 0) out.push_back(std::to_string(m) + line.substr(eq));
    }
    return out;
}

}  // namespace qv
