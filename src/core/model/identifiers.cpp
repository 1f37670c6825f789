#include "core/model/identifiers.h"

#include "core/support/text.h"

namespace qv {

std::string NewId(IdCounter& counter) {
    ++counter;
    return CurrentId(counter);
}

std::string CurrentId(IdCounter counter) { return kIdPrefix + std::to_string(counter); }

long long IdNumber(const std::string& id) {
    if (id.size() <= 3) return 0;
    std::string rest = id.substr(3, 255);
    long long v = 0;
    // Only plain digits count; a sign or anything else makes it "not a number".
    if (rest[0] == '+' || rest[0] == '-') return 0;
    return ParseInt(rest, v) ? v : 0;
}

}  // namespace qv
