#include "core/script/script_strings.h"

#include "core/support/text.h"

namespace qv {

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

static bool StartsWithNoCase(std::string_view text, size_t at, std::string_view lowerWord) {
    if (text.size() - at < lowerWord.size()) return false;
    for (size_t i = 0; i < lowerWord.size(); ++i)
        if (LowerAscii(text[at + i]) != lowerWord[i]) return false;
    return true;
}

// Breaks up "</script" and "<!--": an HTML parser ends (or switches the state
// of) a script block at these sequences even inside a script string.
static std::string GuardScriptBlock(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && StartsWithNoCase(text, i, "</script")) {
            out += "<\\/";
            ++i;  // the "/" is written above
        } else if (text[i] == '<' && StartsWithNoCase(text, i, "<!--")) {
            out += "<\\!";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ScriptText(std::string_view field) {
    std::string decoded;
    decoded.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 1 < field.size()) {
            if (field[i + 1] == 's') {
                decoded += ',';
            } else {
                decoded += field[i];
                decoded += field[i + 1];
            }
            ++i;
        } else {
            decoded += field[i];
        }
    }
    return GuardScriptBlock(ReplaceAll(decoded, "'", "\\'"));
}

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
    return ReplaceAll(ReplaceAll(decoded, "\\", "\\\\"), "'", "\\'");
}

}  // namespace qv
