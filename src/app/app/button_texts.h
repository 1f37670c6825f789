#pragma once
// Captions of the buttons that several windows share.
namespace qv {

inline constexpr const char* TxtOk = "OK";
inline constexpr const char* TxtCancel = "Cancel";
inline constexpr const char* TxtAdd = "&Add...";
inline constexpr const char* TxtEdit = "&Edit...";
inline constexpr const char* TxtDelete = "&Delete";
inline constexpr const char* TxtUp = "&Up";
inline constexpr const char* TxtDown = "Do&wn";
inline constexpr const char* TxtBrowse = "&Browse...";

}  // namespace qv
