/*
 * String helpers for ASCII case handling, trimming, replacing, splitting and joining lines, path
 * parts and integer parsing. Case folding touches only A to Z, so results never depend on the
 * locale or change UTF-8 bytes.
 */
#include "core/support/text.h"

#include <cctype>
#include <cstring>

namespace qv {

// Takes text by value and trims that copy; a text made only of c becomes empty.
std::string TrimTrailing(std::string text, char c) {
    while (!text.empty() && text.back() == c) text.pop_back();
    return text;
}

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

std::string TrimBlanks(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return std::string(text.substr(b, e - b));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty from would match at every position without advancing, so the text is returned
    // unchanged.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        // Searching on after the replaced match means "aaa" with "aa" to "b" gives "ba", and text
        // inserted from to is never matched again.
        pos = hit + from.size();
    }
    out.append(text, pos, std::string_view::npos);
    return out;
}

// Line breaks only: memchr finds CR and LF far faster than a byte loop, and
// whole files go through here.
static void SplitAtLineBreaks(std::string_view text, std::vector<std::string_view>& out) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    auto find = [end](const char* from, char c) {
        const void* hit = from < end ? std::memchr(from, c, size_t(end - from)) : nullptr;
        return hit ? static_cast<const char*>(hit) : end;
    };
    const char* start = begin;
    // The next CR and LF positions are cached and searched again only once start has moved past
    // them, so each byte is scanned at most once per character.
    const char* nextCr = find(begin, '\r');
    const char* nextLf = find(begin, '\n');
    while (start < end) {
        if (nextCr < start) nextCr = find(start, '\r');
        if (nextLf < start) nextLf = find(start, '\n');
        const char* brk = nextCr < nextLf ? nextCr : nextLf;
        if (brk == end) break;
        out.emplace_back(start, size_t(brk - start));
        // A CR directly followed by LF is one break; empty lines still give empty views, so
        // "a\n\nb" gives "a", "", "b".
        start = brk + ((*brk == '\r' && brk + 1 < end && brk[1] == '\n') ? 2 : 1);
    }
    if (start < end) out.emplace_back(start, size_t(end - start));
}

void SplitAtBreaks(std::string_view text, bool commaBreaks, std::vector<std::string_view>& out) {
    out.clear();
    if (!commaBreaks) return SplitAtLineBreaks(text, out);
    size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        // A comma right before CR LF gives an empty piece: "a,\r\nb" gives "a", "", "b".
        if (c == '\r' || c == '\n' || c == ',') {
            out.push_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) out.push_back(text.substr(start));
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string_view> views;
    SplitAtBreaks(text, false, views);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    size_t total = 0;
    // Every line, the last one too, gets CR LF, so an empty vector gives "" and each line adds two
    // bytes.
    for (const auto& l : lines) total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::string FileNamePart(std::string_view path) {
    // ':' counts here, so a drive-relative "C:logo.gif" gives "logo.gif"; FolderOfPath does not
    // treat ':' as a separator.
    size_t cut = path.find_last_of("\\/:");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string FolderOfPath(std::string_view path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

bool ParseInt(std::string_view text, long long& value) {
    if (text.empty()) return false;
    size_t i = 0;
    bool neg = false;
    if (text[0] == '+' || text[0] == '-') {
        neg = text[0] == '-';
        i = 1;
    }
    // At most 18 digits: 999,999,999,999,999,999 is below the long long limit of about 9.22e18, so
    // the loop cannot overflow; a lone sign is refused.
    if (i >= text.size() || text.size() - i > 18) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + (text[i] - '0');
    }
    value = neg ? -v : v;
    return true;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // Only one mark is removed.
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

}  // namespace qv
