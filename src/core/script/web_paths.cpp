/*
 * Converts local paths to file addresses, site addresses and web folders. Backslashes become
 * slashes, and EncodeUrlPath percent-encodes every byte that an address cannot hold as it stands.
 * FileUrl and SiteAddress build on EncodeUrlPath, and DecodeUrlPath reverses it. The "." and ".."
 * steps are resolved with std::filesystem's lexical functions, so no path is looked up on disk.
 */
#include "core/script/web_paths.h"

#include <filesystem>

#include "core/support/text.h"

namespace qv {

std::string WebFolder(std::string_view text) {
    if (text.empty()) return {};
    std::string folder = ReplaceAll(text, "\\", "/");
    // The folder cannot be empty here because the text was not, so back() is defined.
    if (folder.back() != '/') folder += '/';
    return folder;
}

// Gives the value of one hexadecimal digit in either letter case, and -1 for any other character;
// the encode and decode checks both use it.
static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

static bool IsHexDigit(char c) { return HexValue(c) >= 0; }

std::string EncodeUrlPath(std::string_view text, bool keepEscapes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A kept "%" needs both digits inside the text, so a "%4" at the end is encoded as "%254".
        const bool keptEscape =
            c == '%' && keepEscapes && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]);
        // The byte is compared unsigned, so each UTF-8 byte of a non-ASCII character is at least
        // 0x80; "é" (C3 A9) becomes "%C3%A9".
        if (c <= 0x20 || c >= 0x7F || ((c == '#' || c == '?' || c == '%' || c == '(' || c == ')' || c == '\'') &&
                                       !keptEscape)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        } else {
            out += char(c);
        }
    }
    return out;
}

bool DecodeUrlPath(std::string_view text, std::string& decoded) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0') return false;
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // A "%" must have two more characters after it, so a "%4" at the end fails.
        if (i + 2 >= text.size()) return false;
        const int h = HexValue(text[i + 1]), l = HexValue(text[i + 2]);
        // An escaped NUL ("%00") fails like a raw one. On every failure the caller's string is
        // left unchanged, because out is moved into decoded only at the end.
        if (h < 0 || l < 0 || (h == 0 && l == 0)) return false;
        out += char(h * 16 + l);
        i += 2;
    }
    decoded = std::move(out);
    return true;
}

std::string FileUrl(std::string_view path, bool barForColon) {
    std::string url = EncodeUrlPath(ReplaceAll(path, "\\", "/"));
    if (barForColon) {
        size_t colon = url.find(':');
        // Only the first colon is replaced.
        if (colon != std::string::npos) url[colon] = '|';
    }
    if (!url.empty() && url[0] == '/') url.erase(0, 1);
    return "file:///" + url;
}

std::string SitePath(std::string_view path) {
    std::string text = ReplaceAll(path, "\\", "/");
    // Rooting a relative path gives "img/a.gif" -> "/img/a.gif". It also means lexically_normal
    // cannot climb above the root: "/.." normalizes to "/".
    if (text.empty() || text[0] != '/') text.insert(0, 1, '/');
    return std::filesystem::path(text).lexically_normal().generic_string();
}

std::string SiteAddress(std::string_view path) { return EncodeUrlPath(SitePath(path)); }

std::string SuggestFolder(std::string_view rootFolder, std::string_view webPath) {
    std::string root = ReplaceAll(rootFolder, "\\", "/");
    std::string web = ReplaceAll(webPath, "\\", "/");
    if (root.empty() || web.empty()) return {};
    std::string name = TrimBlanks(web);
    // A name that holds a separator or a wildcard character is not a single folder name, so the
    // root is returned unchanged.
    if (name.empty() || name.find_first_of("\\/:*?\"<>|") != std::string::npos) return root;
    std::filesystem::path joined = std::filesystem::path(root) / name;
    std::string normal = joined.lexically_normal().string();
    return normal.empty() ? root : normal;
}

}  // namespace qv
