#include "core/script/field_split.h"

#include "core/model/records.h"

namespace qv {

void SplitFieldViews(std::string_view record, std::vector<std::string_view>& fields) {
    if (fields.capacity() < 64) fields.reserve(64);  // a whole item record without growing
    SplitRecordViews(record, fields);
}

std::vector<std::string> SplitFields(std::string_view record) {
    thread_local std::vector<std::string_view> views;
    SplitFieldViews(record, views);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace qv
