#pragma once
// The top-level bar keeps its sub-menu settings inside the global record, at
// the positions GroupToGlobalFieldMap names. This view lets the group pages
// read them in group positions; they write them through
// GroupChangesForGlobalRecord (records.h).
#include "core/model/records.h"

namespace qv {

// A group-layout field list holding the global record's top-level bar
// settings at their group positions; unmapped positions are empty.
Fields GroupViewOfGlobal(const Fields& global);

}  // namespace qv
