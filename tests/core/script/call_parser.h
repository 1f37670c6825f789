#pragma once
// Reads back a line of the menu data script: the function name and its
// arguments as written (quoted strings with their quotes, or the bare "_").
#include <optional>
#include <string>
#include <vector>

namespace qv::testing {

struct ParsedCall {
    std::string function;
    std::vector<std::string> args;
};

// nullopt when the line is not NAME(ARG,...) with single-quoted strings whose
// backslash escapes stay inside the string, or bare "_" arguments.
inline std::optional<ParsedCall> ParseCall(const std::string& line) {
    ParsedCall call;
    size_t open = line.find('(');
    if (open == std::string::npos || line.empty() || line.back() != ')') return std::nullopt;
    call.function = line.substr(0, open);
    size_t i = open + 1;
    const size_t end = line.size() - 1;
    if (i == end) return call;
    while (true) {
        if (i >= end) return std::nullopt;
        size_t start = i;
        if (line[i] == '_') {
            ++i;
        } else if (line[i] == '\'') {
            ++i;
            while (i < end && line[i] != '\'') i += line[i] == '\\' ? 2 : 1;
            if (i >= end) return std::nullopt;
            ++i;
        } else {
            return std::nullopt;
        }
        call.args.push_back(line.substr(start, i - start));
        if (i == end) return call;
        if (line[i] != ',') return std::nullopt;
        ++i;
    }
}

}  // namespace qv::testing
