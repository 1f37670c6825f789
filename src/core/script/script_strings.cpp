#include "core/script/script_strings.h"

#include "core/model/records.h"
#include "core/support/text.h"

namespace qv {

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

static bool StartsWithNoCase(std::string_view text, size_t at, std::string_view lowerWord) {
    if (text.size() - at < lowerWord.size()) return false;
    for (size_t i = 0; i < lowerWord.size(); ++i)
        if (LowerAscii(text[at + i]) != lowerWord[i]) return false;
    return true;
}

std::string ScriptStringBody(std::string_view plain) {
    std::string out;
    out.reserve(plain.size() + plain.size() / 8 + 2);
    for (size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '<':
                // An HTML parser ends (or switches the state of) a script block
                // at these sequences even inside a script string.
                if (StartsWithNoCase(plain, i, "</script")) {
                    out += "<\\/";
                    ++i;  // the "/" is written above
                } else if (StartsWithNoCase(plain, i, "<!--")) {
                    out += "<\\!";
                    ++i;
                } else {
                    out += c;
                }
                break;
            case '\xE2':
                // U+2028 and U+2029 (E2 80 A8/A9) end a line in older script parsers.
                if (i + 2 < plain.size() && plain[i + 1] == '\x80' && (plain[i + 2] == '\xA8' || plain[i + 2] == '\xA9')) {
                    out += plain[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
                    i += 2;
                } else {
                    out += c;
                }
                break;
            default: out += c;
        }
    }
    return out;
}

// The stored escape pairs, decoded as the record rules decode them: an
// unknown pair or a lone trailing backslash keeps its backslash.
std::string ScriptText(std::string_view field) { return ScriptStringBody(UnescapeFieldText(field)); }

std::string HtmlText(std::string_view field) {
    std::string text = ReplaceAll(field, "&", "&amp;");
    text = ReplaceAll(text, "<", "&lt;");
    text = ReplaceAll(text, ">", "&gt;");
    text = ReplaceAll(text, "\\r\\n", "<br/>");
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 's')) {
            decoded += text[i + 1] == 's' ? ',' : '\\';
            ++i;
        } else {
            decoded += text[i];
        }
    }
    return ScriptStringBody(decoded);
}

}  // namespace qv
