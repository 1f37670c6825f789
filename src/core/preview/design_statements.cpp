#include "core/preview/design_statements.h"

namespace qv {

// Identifiers come from project files, so they are quoted as JavaScript
// string literals: a quote inside one cannot end the literal.
static std::string QuotedId(const std::string& id) {
    std::string out = "'";
    for (char c : id) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out + "'";
}

std::string SysRemoveStatement(const std::vector<std::string>& ids) {
    std::string list;
    for (const std::string& id : ids) {
        if (!list.empty()) list += ",";
        list += QuotedId(id);
    }
    return "SysRemove([" + list + "])";
}

}  // namespace qv
