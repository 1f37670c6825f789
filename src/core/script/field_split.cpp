#include "core/script/field_split.h"

namespace qv {

void SplitFieldViews(std::string_view record, std::vector<std::string_view>& fields) {
    fields.clear();
    size_t start = 0, i = 0;
    while (i < record.size()) {
        const char c = record[i];
        if (c == ',' || c == '\n' || c == '\r') {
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
    std::vector<std::string_view> views;
    SplitFieldViews(record, views);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace qv
