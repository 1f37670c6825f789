/*
 * Scans page and style-sheet text for the file names it refers to, and resolves one reference to a
 * local site path. ReferencesInPage finds attribute names that follow a blank, then runs the
 * style-sheet scan for url( and @import over the whole page. LocalFileOfReference drops references
 * that carry a scheme, another host, or only a query or fragment. It joins the rest to the
 * referring file's folder through SitePath.
 */
#include "core/preview/page_references.h"

#include "core/script/web_paths.h"
#include "core/support/text.h"

namespace qv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
    // Written as a subtraction so that a word near the end cannot read past the text; callers keep
    // at within the text.
    return text.size() - at >= word.size() && EqualsNoCase(text.substr(at, word.size()), word);
}

// A quoted text at `at` (either quote), or an unquoted one ending at white
// space or one of `stops`; `at` moves past it.
std::string ValueAt(std::string_view text, size_t& at, std::string_view stops) {
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        // An unclosed quote takes the rest of the text as the value and leaves at at the end.
        const size_t end = text.find(text[at], at + 1);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        std::string value(text.substr(at + 1, stop - at - 1));
        at = stop == text.size() ? stop : stop + 1;
        return value;
    }
    const size_t begin = at;
    while (at < text.size() && !IsBlank(text[at]) && stops.find(text[at]) == std::string_view::npos) ++at;
    return std::string(text.substr(begin, at - begin));
}

void AddStyleReferences(std::string_view css, std::vector<std::string>& out) {
    // After a match, at is set to where the value ended, and the increment then moves one past
    // that point.
    for (size_t at = 0; at < css.size(); ++at) {
        if (StartsWithNoCase(css, at, "url(")) {
            size_t p = SkipBlanks(css, at + 4);
            std::string value = ValueAt(css, p, ")");
            // A quoted value may hold blanks inside its quotes: url(" a.png ") gives "a.png".
            if (!value.empty()) out.push_back(TrimBlanks(value));
            at = p;
        } else if (StartsWithNoCase(css, at, "@import")) {
            size_t p = SkipBlanks(css, at + 7);
            // "@import url(...)" is found as url( on the next turn.
            if (p < css.size() && (css[p] == '"' || css[p] == '\'')) {
                std::string value = ValueAt(css, p, ";");
                if (!value.empty()) out.push_back(value);
                at = p;
            }
        }
    }
}

// Attributes whose value names a file the page shows or runs.
constexpr std::string_view kAttributes[] = {"src", "href", "poster", "background", "srcset"};

}  // namespace

std::vector<std::string> ReferencesInStyleSheet(std::string_view css) {
    std::vector<std::string> out;
    AddStyleReferences(css, out);
    return out;
}

std::vector<std::string> ReferencesInPage(std::string_view html) {
    std::vector<std::string> out;
    // Starts at 1 because an attribute must follow a blank; a name at the very start of the text
    // is not taken.
    for (size_t at = 1; at < html.size(); ++at) {
        if (!IsBlank(html[at - 1])) continue;
        for (std::string_view name : kAttributes) {
            if (!StartsWithNoCase(html, at, name)) continue;
            size_t p = SkipBlanks(html, at + name.size());
            if (p >= html.size() || html[p] != '=') continue;
            p = SkipBlanks(html, p + 1);
            // An unquoted value stops at a blank or '>': src=a.png> gives "a.png".
            const std::string value = ReplaceAll(ValueAt(html, p, ">"), "&amp;", "&");
            if (name == "srcset") {
                // "a.png 1x, b.png 2x": the first word of each candidate.
                for (std::string candidate : SplitLines(ReplaceAll(value, ",", "\n"))) {
                    candidate = TrimBlanks(candidate);
                    if (!candidate.empty())
                        out.push_back(candidate.substr(0, candidate.find_first_of(" \t")));
                }
            } else if (!value.empty()) {
                out.push_back(value);
            }
            // Each position matches at most one name. The scan resumes at the next character, not
            // after the value, so a name after a blank inside a value, as in title="x src=y", is
            // found too.
            break;
        }
    }
    // Style blocks and style attributes.
    AddStyleReferences(html, out);
    return out;
}

// A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
static bool HasScheme(std::string_view ref) {
    const size_t colon = ref.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    // A drive letter such as "C:/x" has this shape too and counts as a scheme.
    if (!isLetter(ref[0])) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = ref[i];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

std::string LocalFileOfReference(std::string_view reference, std::string_view from) {
    // Cut at the first '?' or '#', so "#top" or "?x=1" become empty and are rejected below.
    std::string_view ref = reference.substr(0, reference.find_first_of("?#"));
    // Surrounding blanks are not part of an address.
    const std::string trimmed = TrimBlanks(ref);
    ref = trimmed;
    if (ref.empty() || ref.substr(0, 2) == "//" || ref.substr(0, 2) == "\\\\" || HasScheme(ref)) return {};
    std::string decoded;
    if (!DecodeUrlPath(ref, decoded)) return {};
    // A leading slash or backslash resolves from the site root, and from is not used.
    if (decoded[0] == '/' || decoded[0] == '\\') return SitePath(decoded);
    // The folder is everything in from up to its last slash or backslash, so "pages/a.htm" gives
    // "pages/".
    const std::string folder = SitePath(from.substr(0, from.find_last_of("/\\") + 1));
    return SitePath(folder + (folder.back() == '/' ? "" : "/") + decoded);
}

}  // namespace qv
