#pragma once
// Texts of the preview's windows and menus: the external browser drop-down,
// the Browser List and Edit Browser windows, and the embedded preview's
// status messages. Kept together so they can be translated in one place.
#include "app/app/button_texts.h"
#include "core/preview/browser_list.h"

namespace qv {

inline constexpr const char* TxtBrowserListTitle = "Browser List";
inline constexpr const char* TxtBrowserGroup = "External Preview Browsers";
inline constexpr const char* TxtInstalledGroup = "Browsers Installed on This Computer";
inline constexpr const char* TxtNoInstalledBrowsers = "No other browsers were found on this computer.";
// %1: the browser's name.
inline constexpr const char* TxtAddInstalled = "Add %1";

inline constexpr const char* TxtBrowserEditTitle = "Edit Browser";
inline constexpr const char* TxtBrowserName = "Name:";
inline constexpr const char* TxtBrowserPath = "File Path:";
inline constexpr const char* MsgProgramFilter = "Programs (*)|*|All Files (*.*)|*.*";
// %1: the chosen file.
inline constexpr const char* MsgNotAProgram = "\"%1\" is not a program that can be started.";

// %1: the link's target.
inline constexpr const char* TxtLinkNotFollowed = "Link (not followed in the preview): %1";
inline constexpr const char* TxtPhone = "Phone";
inline constexpr const char* TxtPhoneHint = "Show the preview at the width of a phone (375 pixels)";

}  // namespace qv
