#include "core/preview/refresh_cycle.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "core/support/file_io.h"

namespace qv {

RefreshCycle::RefreshCycle(std::string workingFolder) : workingFolder_(std::move(workingFolder)) {}

const std::string& RefreshCycle::tempProjectPath() {
    if (tempPath_.empty()) tempPath_ = workingFolder_ + kTempProjectName;
    return tempPath_;
}

bool RefreshCycle::storeProjectText(const std::string& text, std::string& error) {
    // The working folder may have been removed behind our back.
    ForceFolders(workingFolder_);
    // A scratch copy rewritten at every change: written plainly, without the
    // flush to disk of project files, so a tick never waits for the disk.
    std::ofstream out(tempProjectPath(), std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (out) out.close();
    if (!out) {
        error = "Cannot write file \"" + tempProjectPath() + "\". " + std::strerror(errno);
        return false;
    }
    return true;
}

bool RefreshCycle::sameAsSnapshot(const std::vector<const void*>& selection) const {
    if (selection.size() != snapshot_.size()) return false;
    for (const void* node : selection)
        if (std::find(snapshot_.begin(), snapshot_.end(), node) == snapshot_.end()) return false;
    return true;
}

RefreshStep RefreshCycle::tick(const RefreshTickInput& input, std::string& error) {
    const std::string& path = tempProjectPath();
    selectionChanged_ = !sameAsSnapshot(input.selection);
    if (selectionChanged_) snapshot_ = input.selection;

    const std::string& text = *input.projectText;
    bool differs = false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (!storeProjectText(text, error)) return RefreshStep::None;
    } else {
        std::string stored, readError;
        // A copy that cannot be read counts as different and is rewritten.
        differs = !ReadWholeFile(path, stored, readError) || stored != text;
    }
    if (differs) {
        stale_ = true;
        storeProjectText(text, error);
        return RefreshStep::TextChanged;
    }
    bool wanted = stale_ || (selectionChanged_ && input.designMode);
    if (!wanted || !input.autoRefresh || input.browserBusy) return RefreshStep::None;
    stale_ = false;
    return RefreshStep::RebuildPreview;
}

}  // namespace qv
