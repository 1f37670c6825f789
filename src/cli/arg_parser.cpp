/*
 * Splits a command's arguments in one left-to-right pass into positional arguments, option values
 * and seen flags; has() and value() only read what this pass filled.
 */
#include "cli/arg_parser.h"

namespace qv::cli {

// Parsing stops at the first error, leaving error_ set and the rest unread. A value option takes
// the next argument whatever it is, so "-o --" stores "--" as the value, and a repeated value
// option keeps its last value.
ArgParser::ArgParser(const std::vector<std::string>& args, std::set<std::string> valueOptions,
                     std::set<std::string> flags) {
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded) {
            positional_.push_back(a);
        } else if (a == "--") {
            // The usual end of the options: a file named "-x.qvx" can follow.
            optionsEnded = true;
        } else if (valueOptions.count(a)) {
            if (i + 1 >= args.size()) {
                error_ = "option " + a + " needs a value";
                return;
            }
            values_[a] = args[++i];
        } else if (flags.count(a)) {
            flagsSeen_.insert(a);
        } else if (a.size() > 1 && a[0] == '-') {
            error_ = "unknown option " + a;
            return;
        } else {
            positional_.push_back(a);
        }
    }
}

bool ArgParser::has(const std::string& name) const {
    // True for either kind, so a value option given as "" still counts as present.
    return flagsSeen_.count(name) > 0 || values_.count(name) > 0;
}

// The fallback applies only when the option was absent; "-o" followed by "" returns "".
std::string ArgParser::value(const std::string& name, const std::string& fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace qv::cli
