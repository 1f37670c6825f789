#pragma once
// Texts of the preview's windows and menus: the external browser drop-down,
// the Browser List and Edit Browser windows, and the embedded preview's
// status messages. Kept together so they can be translated in one place.
#include "app/app/button_texts.h"
#include "app/lang/app_messages.h"
#include "core/preview/browser_list.h"

namespace qv {

inline constexpr const char* TxtBrowserListTitle = "Browser List";
inline constexpr const char* TxtBrowserGroup = "External Preview Browsers";
inline constexpr const char* TxtInstalledGroup = "Browsers Installed on This Computer";
inline constexpr const char* TxtNoInstalledBrowsers = "No other browsers were found on this computer.";

inline constexpr const char* TxtBrowserEditTitle = "Edit Browser";
inline constexpr const char* TxtBrowserName = "Name:";
inline constexpr const char* TxtBrowserPath = "File Path:";
// The program filter, the refusal of a file that is no program, "Add %1" and
// the status text of a link are in the message table (app/lang/app_messages.h).
inline constexpr const char* TxtPhone = "Phone";
inline constexpr const char* TxtPhoneHint = "Show the preview at the width of a phone (375 pixels)";

}  // namespace qv
