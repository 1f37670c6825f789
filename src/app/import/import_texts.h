#pragma once
// Texts of the import window and the Import Menu command, kept together so
// they can be translated in one place.
namespace qv {

inline constexpr const char* ImpCaption = "Import Menu";
inline constexpr const char* ImpCommand = "Import Menu...";
inline constexpr const char* ImpMenusLabel = "&Menus found:";
inline constexpr const char* ImpLookLabel = "&Look:";
inline constexpr const char* ImpPreviewLabel = "Preview:";
inline constexpr const char* ImpOk = "OK";
inline constexpr const char* ImpCancel = "Cancel";

}  // namespace qv
