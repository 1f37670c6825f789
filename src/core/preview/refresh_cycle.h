#pragma once
// The preview refresh cycle, run on every tick of the main window's 500 ms
// timer. It keeps "Tmp.prj" in the working folder equal to the project text
// as last seen and decides when the preview is rebuilt: a change is only
// stored; the preview follows at the first tick at which the text has stayed
// the same, so a burst of edits builds one preview. Whether the document is
// modified is none of its business: the document's edit history says that.
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* kTempProjectName = "Tmp.prj";
inline constexpr int kRefreshIntervalMs = 500;

enum class RefreshStep {
    None,           // nothing to do this tick
    TextChanged,    // the text changed: stored, the preview follows once it settles
    RebuildPreview  // the text settled: rebuild the preview now
};

struct RefreshTickInput {
    const std::string* projectText = nullptr;  // the current project text
    std::vector<const void*> selection;        // the selected nodes, any order
    bool designMode = false;
    bool autoRefresh = true;
    bool browserBusy = false;
};

class RefreshCycle {
public:
    explicit RefreshCycle(std::string workingFolder);

    // The temporary project file; fixed the first time it is asked for.
    const std::string& tempProjectPath();

    // One timer tick. On a write failure the step is None and error is set.
    RefreshStep tick(const RefreshTickInput& input, std::string& error);

    // Stores the project text as the new "Tmp.prj" (a preview rebuild writes
    // it before running the script writer on it).
    bool storeProjectText(const std::string& text, std::string& error);

    bool stale() const { return stale_; }
    bool selectionChanged() const { return selectionChanged_; }

private:
    bool sameAsSnapshot(const std::vector<const void*>& selection) const;

    std::string workingFolder_;
    std::string tempPath_;
    bool stale_ = false;
    bool selectionChanged_ = false;
    std::vector<const void*> snapshot_;
};

}  // namespace qv
