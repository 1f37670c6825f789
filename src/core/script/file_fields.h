#pragma once
// Which record fields name files: they are mapped to web references in the
// menu data script and make up the resources a published menu needs.
#include <string_view>
#include <vector>

namespace qv {

// Record kind: the first character of a record as a decimal digit; -1 otherwise.
int RecordKind(std::string_view record);

// The standard cursor names ("default", "pointer", ...), compared without
// regard to letter case. Such a cursor field names no file.
bool IsCursorKeyword(std::string_view text);

// File fields of a record of the given kind (0 global, 1 group, 2 item), in
// field order. The global cursor fields 26 and 27 are among them; callers
// skip them when they hold a cursor keyword.
const std::vector<size_t>& FileFieldsOfKind(int kind);

// Whether `position` is one of the file fields of a record of `kind`.
bool IsFileField(int kind, size_t position);

// Whether field `position` of a record of `kind` holding `text` names a file.
bool NamesFile(int kind, size_t position, std::string_view text);

}  // namespace qv
