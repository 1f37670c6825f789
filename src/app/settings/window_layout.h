#pragma once
// The main window's layout as stored in "WindowState", and the size limits
// that hold both when a layout is restored and when the user drags.
#include <string>

#include "core/settings/settings_store.h"

namespace qv {

enum WindowShowState : int { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

struct WindowLayout {
    int structureWidth = 0;  // pnlStructure: tree panel beside the preview
    int navWidth = 0;        // NavSettings: navigation list of the settings panel
    int settingsHeight = 0;  // pnlSettings: the lower settings panel
    int showState = wsNormal;
    int height = 0;  // outer size
    int width = 0;
    int left = 0;
    int top = 0;
};

// Eight "name=integer" lines, each followed by CR LF.
std::string FormatWindowLayout(const WindowLayout& layout);
// Missing or unparsable numbers read as 0 (which the size limits refuse).
WindowLayout ParseWindowLayout(const std::string& text);

// Reads "WindowState", storing the designed layout on the first run.
WindowLayout ReadWindowLayout(SettingsStore& store, const WindowLayout& designed);
void SaveWindowLayout(SettingsStore& store, const WindowLayout& layout);

inline constexpr int kMinStructureWidth = 225;
inline constexpr int kStructureRightReserve = 125;
inline constexpr int kMinNavWidth = 225;
inline constexpr int kNavRightReserve = 579;
inline constexpr int kMinSettingsHeight = 310;
inline constexpr int kSettingsTopReserve = 125;

// The window takes a new outer size only above 800 x 600.
bool AcceptsWindowSize(int outerWidth, int outerHeight);
// Each limit gives the width or height the panel ends up with when asked for
// `requested` while it has `current`: too small is raised to the minimum
// where there is one, beyond the reserve is refused (current stays).
int LimitStructureWidth(int requested, int current, int clientWidth);
int LimitNavWidth(int requested, int current, int clientWidth);
int LimitSettingsHeight(int requested, int current, int clientHeight);
// Height the settings panel reopens with after being collapsed.
int ReopenedSettingsHeight(int remembered);

}  // namespace qv
