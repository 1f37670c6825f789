#pragma once
// Tiny picture headers made byte by byte, enough for the size reader.
#include <cstdint>
#include <string>

namespace qv::testing {

inline std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(v);
    return s;
}

// A GIF whose global colour table has 2^(tableBits+1) entries, then one image.
inline std::string GifBytes(std::uint16_t width, std::uint16_t height, int tableBits = 2) {
    std::string s =
        "GIF89a" + Bytes({width & 0xFF, width >> 8, height & 0xFF, height >> 8, 0x80 | tableBits, 0, 0});
    // Colour table entries may hold 44 (the separator byte); it must be skipped.
    s += std::string(size_t(3) << (tableBits + 1), char(44));
    s += Bytes(
        {44, 0, 0, 0, 0, width & 0xFF, width >> 8, height & 0xFF, height >> 8, 0, 2, 2, 0x4C, 0x01, 0, 0x3B});
    return s;
}

inline std::string PngBytes(std::uint32_t width, std::uint32_t height) {
    std::string s = Bytes({137, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}) + "IHDR";
    for (std::uint32_t v : {width, height})
        s += Bytes({int(v >> 24), int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)});
    return s + Bytes({8, 2, 0, 0, 0, 0, 0, 0, 0});
}

// A JPEG with an APP0 segment, a restart marker, fill bytes and a start of frame of the given kind.
inline std::string JpegBytes(std::uint16_t width, std::uint16_t height, int frameMarker = 192) {
    std::string s =
        Bytes({255,           216,        255,          224, 0,   6,           'J', 'F', 'I', 'F',
               255,           208,        255,          255, 255, frameMarker, 0,   11,  8,   height >> 8,
               height & 0xFF, width >> 8, width & 0xFF, 1,   1,   0x11,        0});
    return s + Bytes({255, 217});
}

}  // namespace qv::testing
