#pragma once
// Texts of the template chooser and the template commands, kept together
// so they can be translated in one place.
namespace qv {

inline constexpr const char* TplCaption = "New Menu From a Template";
inline constexpr const char* TplListLabel = "&Templates:";
inline constexpr const char* TplPreviewLabel = "Preview:";
inline constexpr const char* TplShowAtStartup = "Show this dialog at startup";
inline constexpr const char* TplOk = "OK";
inline constexpr const char* TplCancel = "Cancel";
inline constexpr const char* TplContextMenuHint = "A context menu: right-click the preview to open it.";
inline constexpr const char* TplFromTemplates = "From Templates...";
inline constexpr const char* TplSaveTemplate = "Save Template";
inline constexpr const char* TplRecentLabel = "&Recent projects:";
inline constexpr const char* TplOpenOther = "&Open Other...";

}  // namespace qv
