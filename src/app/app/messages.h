#pragma once
// Message texts of the main window.
#include "core/project/project_paths.h"

namespace qv {

inline constexpr const char* MsgNeedSave = "Content of the menu has changed.\r\nDo you want to save the changes?";
inline constexpr const char* MsgProjectFileFilter = "Project Files (*.qvx)|*.qvx|All Files (*.*)|*.*";
inline constexpr const char* MsgInvalidProjectFile = kInvalidProjectMessage;
inline constexpr const char* MsgDirectoryRemoveFailed = "Directory Remove Failed";
// %1: the file name.
inline constexpr const char* MsgReplaceFile = "%1 already exists.\r\nDo you want to replace it?";
// %1: the document's file name or "Untitled".
inline constexpr const char* MsgRecoverChanges =
    "Quorvane was ended before the changes to \"%1\" were saved.\r\nDo you want to recover them?\r\n\r\n"
    "Yes opens the recovered menu, No deletes it, Cancel keeps it for the next start.";
// %1: the path of the user guide.
inline constexpr const char* MsgHelpMissing = "The user guide \"%1\" was not found.";

}  // namespace qv
