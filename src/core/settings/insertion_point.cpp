/*
 * Converts between an offset in the page's lines, joined by single breaks, and a (line, column)
 * point. Both functions walk the lines and count each line's EditorLength plus one for its break.
 */
#include "core/settings/insertion_point.h"

#include <algorithm>

namespace qv {

size_t EditorOffsetOfPoint(const PageLines& page, long line, long column) {
    if (page.empty()) return 0;
    const size_t target = size_t(std::clamp<long>(line, 0, long(page.size()) - 1));
    size_t offset = 0;
    for (size_t i = 0; i < target; ++i) offset += EditorLength(page[i]) + 1;  // the break counts as one
    const size_t length = EditorLength(page[target]);
    return offset + std::min(size_t(std::max<long>(column, 0)), length);
}

PagePoint PointOfEditorOffset(const PageLines& page, size_t offset) {
    PagePoint point;
    for (size_t i = 0; i < page.size(); ++i) {
        const size_t length = EditorLength(page[i]);
        point.line = long(i);
        // The last line takes whatever offset remains, clamped to its length. For lines of length
        // 3 and 2, offset 5 gives (1,1) and offset 9 gives (1,2). An empty page returns (0,0).
        if (offset <= length || i + 1 == page.size()) {
            point.column = long(std::min(offset, length));
            return point;
        }
        offset -= length + 1;
    }
    return point;
}

}  // namespace qv
