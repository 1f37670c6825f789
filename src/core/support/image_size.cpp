/*
 * Reads the pixel size of a GIF, PNG or JPEG picture by parsing only the bytes in front of the
 * image data. ImageKindOf picks the format from the file name, ReadImageSize opens the file, and
 * ReadImageSizeFrom hands the stream to one per-format reader. Each reader returns a default
 * ImageSize (found false, 0 x 0) at the first byte it does not expect.
 */
#include "core/support/image_size.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/support/text.h"

namespace qv {

ImageKind ImageKindOf(const std::string& path) {
    // Only the name after the last separator is searched, so a dot in a folder name such as
    // "pics.old/logo" still gives Other, while "Logo.JPEG" gives ".jpeg" and so Jpeg.
    const std::string name = FileNamePart(path);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return ImageKind::Other;
    const std::string ext = ToLowerAscii(name.substr(dot));
    if (ext == ".gif") return ImageKind::Gif;
    if (ext == ".png") return ImageKind::Png;
    if (ext == ".jpg" || ext == ".jpeg") return ImageKind::Jpeg;
    return ImageKind::Other;
}

namespace {

// Reads exactly n bytes; false at the end of the stream.
bool ReadBytes(std::istream& in, unsigned char* out, size_t n) {
    in.read(reinterpret_cast<char*>(out), std::streamsize(n));
    return size_t(in.gcount()) == n;
}

int ReadByte(std::istream& in) {
    unsigned char b;
    return ReadBytes(in, &b, 1) ? b : -1;
}

std::uint16_t LittleEndian16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint16_t BigEndian16(const unsigned char* p) { return std::uint16_t((p[0] << 8) | p[1]); }

ImageSize Found(std::uint16_t w, std::uint16_t h) { return {w, h, true}; }

ImageSize ReadGif(std::istream& in) {
    unsigned char header[13];
    if (!ReadBytes(in, header, sizeof header)) return {};
    if (header[0] != 'G' || header[1] != 'I' || header[2] != 'F') return {};
    const unsigned char packed = header[10];
    // Bit 7 flags a global colour table of 3 * 2^(n+1) bytes, n being the low three bits; with n =
    // 7 the seek skips 3 << 8 = 768 bytes.
    if (packed & 0x80) in.seekg(std::streamoff(3) << ((packed & 7) + 1), std::ios::cur);
    // Byte by byte up to the first image separator; its descriptor follows.
    for (int b; (b = ReadByte(in)) >= 0;) {
        // 44 is the ',' image separator; the descriptor after it holds left, top, width and height
        // as 16-bit little-endian values, hence offsets 4 and 6.
        if (b != 44) continue;
        unsigned char descriptor[10];
        if (!ReadBytes(in, descriptor, sizeof descriptor)) return {};
        return Found(LittleEndian16(descriptor + 4), LittleEndian16(descriptor + 6));
    }
    return {};
}

ImageSize ReadPng(std::istream& in) {
    static const unsigned char kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    unsigned char head[24];
    // 8 signature bytes, then the IHDR chunk's length and type (4 bytes each), then the width at
    // 16 and the height at 20, both big-endian.
    if (!ReadBytes(in, head, sizeof head)) return {};
    for (size_t i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return {};
    // Low halves of the header chunk's 32-bit width and height.
    return Found(BigEndian16(head + 18), BigEndian16(head + 22));
}

ImageSize ReadJpeg(std::istream& in) {
    unsigned char soi[2];
    if (!ReadBytes(in, soi, 2) || soi[0] != 255 || soi[1] != 216) return {};
    for (;;) {
        int b = ReadByte(in);
        if (b != 255) return {};  // a marker was expected
        int marker;
        do marker = ReadByte(in);
        while (marker == 255);  // fill bytes
        if (marker < 0) return {};
        // Markers 192 and 193 start a frame whose header is length (2), precision (1), height (2),
        // width (2), so the width is at offset 5 and the height at 3.
        if (marker == 192 || marker == 193) {
            unsigned char frame[7];
            if (!ReadBytes(in, frame, sizeof frame)) return {};
            return Found(BigEndian16(frame + 5), BigEndian16(frame + 3));
        }
        // These markers stand alone without a length field, so the next marker follows at once.
        if (marker == 1 || (marker >= 208 && marker <= 215)) continue;
        unsigned char len[2];
        if (!ReadBytes(in, len, 2)) return {};
        const std::uint16_t length = BigEndian16(len);
        // The length counts its own two bytes; anything shorter cannot move on.
        if (length < 2) return {};
        in.seekg(length - 2, std::ios::cur);
        if (!in) return {};
    }
}

}  // namespace

ImageSize ReadImageSizeFrom(std::istream& in, ImageKind kind) {
    // Any std::exception from a reader, such as one thrown by a stream with exceptions enabled,
    // becomes the not-found result.
    try {
        switch (kind) {
            case ImageKind::Gif:
                return ReadGif(in);
            case ImageKind::Png:
                return ReadPng(in);
            case ImageKind::Jpeg:
                return ReadJpeg(in);
            case ImageKind::Other:
                return {};
        }
    } catch (const std::exception&) {
    }
    return {};
}

ImageSize ReadImageSize(const std::string& path) {
    const ImageKind kind = ImageKindOf(path);
    std::error_code ec;
    // The extension is checked first, so an Other name costs no file system call; the error_code
    // form keeps a missing path from throwing.
    if (kind == ImageKind::Other || !std::filesystem::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return ReadImageSizeFrom(in, kind);
}

}  // namespace qv
