/*
 * Turns a text into one line of a language file and back, using the three escape pairs.
 * Backslashes are replaced first, so the backslashes that the CR and LF sequences add are not
 * doubled again; unescaping reads the pairs left to right in one pass.
 */
#include "core/lang/lang_escape.h"

#include "core/support/text.h"

namespace qv {

const std::vector<std::pair<std::string, std::string>>& LangEscapePairs() {
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"\\", "\\\\"}, {"\r", "\\r"}, {"\n", "\\n"}};
    return pairs;
}

std::string EscapeLangText(std::string_view text) {
    std::string out(text);
    for (const auto& [character, sequence] : LangEscapePairs()) out = ReplaceAll(out, character, sequence);
    return out;
}

std::string UnescapeLangText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        std::string_view pair = text.substr(i, 2);
        bool replaced = false;
        for (const auto& [character, sequence] : LangEscapePairs()) {
            if (pair == sequence) {
                out += character;
                replaced = true;
                break;
            }
        }
        // A pair that stands for nothing, such as "\t", is copied as both characters, and ++i
        // skips its second character either way, so "\\n" gives a backslash followed by n, not a
        // line break.
        if (!replaced) out += pair;
        ++i;
    }
    return out;
}

}  // namespace qv
