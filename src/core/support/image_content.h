#pragma once
// What kind of picture a file holds, judged by its content's signature, never
// by its name: the images and cursors a menu can show (GIF, PNG, JPEG, WebP,
// SVG, ICO, CUR, BMP). Anything else, a text file named "logo.gif" included,
// is no picture.
#include <string>
#include <string_view>

namespace qv {

// The kind's usual name ("GIF", "PNG", "JPEG", "WebP", "SVG", "ICO", "CUR",
// "BMP"), or "" when the bytes start like none of them.
std::string PictureKindOfContent(std::string_view bytes);

// How many leading bytes PictureKindOfContent needs at most to decide.
inline constexpr size_t kPictureSniffBytes = 4096;

}  // namespace qv
