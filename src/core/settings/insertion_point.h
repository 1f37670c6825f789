#pragma once
// The insertion-point picker shows a page's lines joined by single line
// breaks; these convert between an offset in that text and the (line,
// column) point the page insertion uses, counting characters the way the
// insertion does (editor units, see EditorLength).
#include <cstddef>

#include "core/publish/page_lines.h"

namespace qv {

struct PagePoint {
    long line = 0;
    long column = 0;
};

// The offset of a point. A line past the end goes to the last line, a
// column past the end of its line to the line's end, negatives to 0.
size_t EditorOffsetOfPoint(const PageLines& page, long line, long column);

// The point of an offset (past the end: the end of the last line).
PagePoint PointOfEditorOffset(const PageLines& page, size_t offset);

}  // namespace qv
