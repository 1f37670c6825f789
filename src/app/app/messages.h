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

}  // namespace qv
