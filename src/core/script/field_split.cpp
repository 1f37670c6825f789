/*
 * Splits records into fields through SplitRecordViews, reusing the caller's view vector, and finds
 * where a record's first fields end without scanning the rest.
 */
#include "core/script/field_split.h"

#include "core/model/records.h"

namespace qv {

void SplitFieldViews(std::string_view record, std::vector<std::string_view>& fields) {
    if (fields.capacity() < 64) fields.reserve(64);  // a whole item record without growing
    SplitRecordViews(record, fields);
}

std::vector<std::string> SplitFields(std::string_view record) {
    // One view vector per thread keeps its capacity between calls; the fields are copied into
    // strings, so the results do not point into the record.
    thread_local std::vector<std::string_view> views;
    SplitFieldViews(record, views);
    return std::vector<std::string>(views.begin(), views.end());
}

}  // namespace qv

namespace qv {

std::string_view LeadingFields(std::string_view record, size_t maxFields) {
    if (maxFields == 0) return record.substr(0, 0);
    size_t fields = 0;
    for (size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c != ',' && c != '\r' && c != '\n') continue;
        if (c == '\r' && i + 1 < record.size() && record[i + 1] == '\n') ++i;  // CR LF is one break
        // Example: "a,b\r\nc" with maxFields 2 counts ',' at 1, then the CR LF at 3–4 as one
        // break, and returns "a,b\r\n".
        if (++fields == maxFields) return record.substr(0, i + 1);
    }
    return record;
}

}  // namespace qv
