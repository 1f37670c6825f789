#pragma once
// Message texts of the main window.
namespace qv {

inline constexpr const char* MsgNeedSave = "Content of the menu has changed.\r\nDo you want to save the changes?";
inline constexpr const char* MsgProjectFileFilter = "Project Files (*.qvx)|*.qvx|All Files (*.*)|*.*";
inline constexpr const char* MsgInvalidProjectFile = "Invalid file format! Please check the file.";
inline constexpr const char* MsgDirectoryRemoveFailed = "Directory Remove Failed";
// %1: the file name.
inline constexpr const char* MsgReplaceFile = "%1 already exists.\r\nDo you want to replace it?";

}  // namespace qv
