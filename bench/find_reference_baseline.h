#pragma once
// The straightforward reference search, kept as the yardstick for the indexed
// one (in the benchmarks and, as the oracle, in the reference index tests):
// every candidate is split anew and compared field by field as text.
#include <string>
#include <vector>

#include "core/model/records.h"

namespace qv::baseline {

inline size_t CountEqualFields(const Fields& a, const Fields& b) {
    size_t n = std::min(a.size(), b.size()), equal = 0;
    for (size_t i = 0; i < n; ++i)
        if (a[i] == b[i]) ++equal;
    return equal;
}

// Index of the reference of `record` in `list`, or -1.
inline long FindReference(const std::vector<std::string>& list, const std::string& record, size_t earlyCount) {
    const Fields mine = SplitRecord(record);
    size_t best = 0;
    long bestIndex = -1;
    for (size_t j = 0; j < list.size(); ++j) {
        if (list[j] == record) break;
        size_t count = CountEqualFields(SplitRecord(list[j]), mine);
        if (list.size() >= 1000 && count >= earlyCount) return long(j);
        if (count > best) {
            best = count;
            bestIndex = long(j);
        }
    }
    return bestIndex;
}

// The same search over records split beforehand (the yardstick for lists too
// large to split every candidate anew): identical texts end the search.
inline long FindReferenceSplit(const std::vector<std::string>& list, const std::vector<Fields>& split,
                               size_t index, size_t earlyCount) {
    const Fields& mine = split[index];
    size_t best = 0;
    long bestIndex = -1;
    for (size_t j = 0; j < list.size(); ++j) {
        if (list[j] == list[index]) break;
        size_t count = CountEqualFields(split[j], mine);
        if (list.size() >= 1000 && count >= earlyCount) return long(j);
        if (count > best) {
            best = count;
            bestIndex = long(j);
        }
    }
    return bestIndex;
}

}  // namespace qv::baseline
