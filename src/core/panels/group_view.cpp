/*
 * Copies each mapped global field to its group position and leaves negative (unmapped) positions
 * empty. A mapped position past the end of the global record throws RecordIndexError.
 */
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

}  // namespace qv
