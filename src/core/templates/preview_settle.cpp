#include "core/templates/preview_settle.h"

namespace qv {

bool PreviewSettle::tick(int selected) {
    if (selected != lastPreviewed_ && selected >= 0) {
        // A new selection: wait one more period before building anything.
        lastPreviewed_ = selected;
        pending_ = true;
        return false;
    }
    if (selected == lastPreviewed_ && pending_) {
        pending_ = false;
        return true;
    }
    return false;
}

}  // namespace qv
