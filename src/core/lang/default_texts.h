#pragma once
// English texts that other parts of the core compare against or store, and
// that the message table offers for translation: defined here, below both.

namespace qv {

inline constexpr const char* kUntitledName = "Untitled";
// English text of the command entry; the list shows its translation (Msg::EditFontList).
inline constexpr const char* kEditFontListEntry = "Edit Font List...";
// English caption of the custom cursor entry; the list shows its translation (Msg::CustomCursor).
inline constexpr const char* kCustomizeCaption = "Customize";
// Texts of the drop-down and the list window.
inline constexpr const char* MsgDefaultBrowser = "Default Browser";
inline constexpr const char* MsgDefaultItem = "Internet Explorer";
inline constexpr const char* MsgAutoDectect = "<Auto Detect>";
inline constexpr const char* MsgEditBrowserList = "Edit Browser List...";
inline constexpr const char* kProjectExtension = ".qvx";
inline constexpr const char* kInvalidProjectMessage = "Invalid file format! Please check the file.";
// The folder text that stands for the web page's own folder.
inline constexpr const char* kSamePathWithPage = "N/A";
// The fixed first entry of the page list: the built-in default page.
inline constexpr const char* kUseDefaultPageEntry = "Use Default Page";
// Shown when a folder for the published files could not be created.
inline constexpr const char* kDirCreateFailMessage = "Failed to create directory. Please check the path name.";

}  // namespace qv
