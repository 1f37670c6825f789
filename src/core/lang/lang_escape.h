#pragma once
// How texts with line breaks fit on one line of a language file: the escape
// pairs, applied in this order: "\" to "\\", CR to "\r", LF to "\n".
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// The pairs as character and sequence, in the order they are applied.
const std::vector<std::pair<std::string, std::string>>& LangEscapePairs();

std::string EscapeLangText(std::string_view text);
// Scans left to right: a backslash and the character after it become the
// character one of the three sequences stands for; any other pair stays as it is.
std::string UnescapeLangText(std::string_view text);

}  // namespace qv
