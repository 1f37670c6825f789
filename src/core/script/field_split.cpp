#include "core/script/field_split.h"

namespace qv {

namespace {
// Characters that end a field; a table keeps the scan to one load per byte.
struct SeparatorTable {
    bool ends[256] = {};
    SeparatorTable() { ends[size_t(',')] = ends[size_t('\n')] = ends[size_t('\r')] = true; }
};
const SeparatorTable kSeparators;
}  // namespace

void SplitFieldViews(std::string_view record, std::vector<std::string_view>& fields) {
    fields.clear();
    if (fields.capacity() < 64) fields.reserve(64);  // a whole item record without growing
    size_t start = 0, i = 0;
    while (i < record.size()) {
        const char c = record[i];
        if (kSeparators.ends[static_cast<unsigned char>(c)]) {
            fields.push_back(record.substr(start, i - start));
            if (c == '\r' && i + 1 < record.size() && (record[i + 1] == '\n' || record[i + 1] == ',')) ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < record.size()) fields.push_back(record.substr(start));
}

std::vector<std::string> SplitFields(std::string_view record) {
    thread_local std::vector<std::string_view> views;
    SplitFieldViews(record, views);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace qv
