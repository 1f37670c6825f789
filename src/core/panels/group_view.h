#pragma once
// The top-level bar keeps its sub-menu settings inside the global record, at
// the positions GroupToGlobalFieldMap names. These helpers let the group
// pages read and write them in group positions.
#include "core/model/records.h"

namespace qv {

// A group-layout field list holding the global record's top-level bar
// settings at their group positions; unmapped positions are empty.
Fields GroupViewOfGlobal(const Fields& global);

// Group-position change lines translated to global positions; lines for
// positions without a counterpart are dropped.
FieldChangeList GroupChangesToGlobal(const FieldChangeList& groupChanges);

}  // namespace qv
