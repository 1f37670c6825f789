#include "core/import/import_source.h"

#include <errno.h>
#include <iconv.h>

#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "core/support/text.h"

namespace qv {

bool ReadBoundedFile(const std::string& path, size_t limit, std::string& contents, bool& tooLarge,
                     std::string& error) {
    contents.clear();
    tooLarge = false;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        error = std::string(std::strerror(errno)) + ": " + path;
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file: " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string(std::strerror(errno)) + ": " + path;
        return false;
    }
    // Reads in pieces up to one byte past the limit, so a file that grows
    // after the check is refused just the same.
    std::string buffer(64 * 1024, '\0');
    while (in) {
        in.read(&buffer[0], std::streamsize(buffer.size()));
        contents.append(buffer.data(), size_t(in.gcount()));
        if (contents.size() > limit) {
            contents.clear();
            contents.shrink_to_fit();
            tooLarge = true;
            return true;
        }
    }
    if (in.bad()) {
        error = "read error: " + path;
        return false;
    }
    return true;
}

std::string ByteOrderMarkEncoding(std::string_view bytes) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return "UTF-8";
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") return "UTF-16LE";
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") return "UTF-16BE";
    return {};
}

bool LooksBinary(std::string_view bytes) {
    const std::string bom = ByteOrderMarkEncoding(bytes);
    if (bom == "UTF-16LE" || bom == "UTF-16BE") return false;
    const std::string_view head = bytes.substr(0, 8192);
    size_t controls = 0;
    for (unsigned char c : head) {
        if (c == 0) return true;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') ++controls;
    }
    return controls * 10 > head.size();
}

static std::string Convert(std::string_view bytes, const std::string& from) {
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == iconv_t(-1)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    char buffer[16384];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, size_t(outPtr - buffer));
        if (r == size_t(-1)) {
            if (errno == E2BIG) continue;
            // A byte the encoding does not have (EILSEQ) or a cut-off
            // sequence at the end (EINVAL): dropped, and on with the next.
            ++in;
            --inLeft;
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

std::string PageTextAsUtf8(std::string_view bytes, const std::string& declaredCharset) {
    const std::string bom = ByteOrderMarkEncoding(bytes);
    if (bom == "UTF-8") return std::string(bytes.substr(3));
    if (!bom.empty()) return Convert(bytes.substr(2), bom);
    std::string charset = ToLowerAscii(TrimBlanks(declaredCharset));
    if (charset.empty() || charset == "utf-8" || charset == "utf8" || charset == "unicode-1-1-utf-8")
        return std::string(bytes);
    // Browsers read a page labelled Latin-1 or ASCII as Windows-1252.
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii" || charset == "ascii")
        charset = "windows-1252";
    // A page stored as bytes cannot be UTF-16 without a byte-order mark;
    // browsers then read it as UTF-8 too.
    if (charset.rfind("utf-16", 0) == 0) return std::string(bytes);
    return Convert(bytes, charset);
}

}  // namespace qv
