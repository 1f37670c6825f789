#pragma once
// Width and height of a GIF, PNG or JPEG picture, taken from the file's
// header without decoding the picture.
#include <cstdint>
#include <istream>
#include <string>

namespace qv {

struct ImageSize {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    bool found = false;
};

enum class ImageKind { Gif, Png, Jpeg, Other };

// By the file name's extension, compared in lower case: .gif, .png, .jpg/.jpeg.
ImageKind ImageKindOf(const std::string& path);

// Reads the size from a stream holding a picture of the given kind. Never
// throws; anything unexpected gives found == false and 0 x 0.
ImageSize ReadImageSizeFrom(std::istream& in, ImageKind kind);

// Nothing is read unless the file exists; the reader follows the extension.
ImageSize ReadImageSize(const std::string& path);

}  // namespace qv
