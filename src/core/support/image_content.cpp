#include "core/support/image_content.h"

#include <cstdint>


namespace qv {

namespace {

bool StartsWith(std::string_view bytes, std::string_view head) { return bytes.substr(0, head.size()) == head; }

std::uint32_t Le16(std::string_view b, size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t Le32(std::string_view b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

// ICO and CUR share a header: reserved 0, type 1 (icon) or 2 (cursor), then
// a count of pictures; every directory entry's reserved byte is 0.
std::string IconKind(std::string_view b) {
    if (b.size() < 22 || b[0] != 0 || b[1] != 0 || b[3] != 0) return {};
    const std::uint32_t type = std::uint8_t(b[2]);
    if (type != 1 && type != 2) return {};
    const std::uint32_t count = Le16(b, 4);
    if (count == 0 || b[6 + 3] != 0) return {};
    return type == 1 ? "ICO" : "CUR";
}

// "BM" then a header whose size is one of the known DIB header sizes, so a
// text that happens to start with "BM" is not taken for a bitmap.
bool IsBitmap(std::string_view b) {
    if (b.size() < 26 || !StartsWith(b, "BM")) return false;
    const std::uint32_t dib = Le32(b, 14);
    return dib == 12 || dib == 40 || dib == 52 || dib == 56 || dib == 64 || dib == 108 || dib == 124;
}

// An SVG document: after an optional byte order mark, white space, an XML
// declaration, processing instructions, comments and a doctype, the first
// element is <svg.
bool IsSvg(std::string_view b) {
    size_t i = StartsWith(b, "\xEF\xBB\xBF") ? 3 : 0;
    auto skipBlanks = [&] {
        while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\r' || b[i] == '\n')) ++i;
    };
    auto skipPast = [&](std::string_view end) {
        size_t at = b.find(end, i);
        if (at == std::string_view::npos) return false;
        i = at + end.size();
        return true;
    };
    for (;;) {
        skipBlanks();
        std::string_view rest = b.substr(i);
        if (StartsWith(rest, "<?")) {
            if (!skipPast("?>")) return false;
        } else if (StartsWith(rest, "<!--")) {
            if (!skipPast("-->")) return false;
        } else if (StartsWith(rest, "<!DOCTYPE") || StartsWith(rest, "<!doctype")) {
            // A doctype may carry an internal subset in brackets.
            size_t close = b.find('>', i);
            size_t open = b.find('[', i);
            if (open != std::string_view::npos && (close == std::string_view::npos || open < close)) {
                i = open;
                if (!skipPast("]")) return false;
            }
            if (!skipPast(">")) return false;
        } else {
            if (!StartsWith(rest, "<svg") || rest.size() < 5) return false;
            const char next = rest[4];
            return next == ' ' || next == '\t' || next == '\r' || next == '\n' || next == '>' || next == '/';
        }
    }
}

}  // namespace

std::string PictureKindOfContent(std::string_view bytes) {
    std::string_view b = bytes.substr(0, kPictureSniffBytes);
    if (StartsWith(b, "GIF87a") || StartsWith(b, "GIF89a")) return "GIF";
    if (StartsWith(b, "\x89PNG\r\n\x1A\n")) return "PNG";
    if (StartsWith(b, "\xFF\xD8\xFF")) return "JPEG";
    if (b.size() >= 16 && StartsWith(b, "RIFF") && b.substr(8, 4) == "WEBP") return "WebP";
    if (IsBitmap(b)) return "BMP";
    std::string icon = IconKind(b);
    if (!icon.empty()) return icon;
    if (IsSvg(b)) return "SVG";
    return {};
}

}  // namespace qv
