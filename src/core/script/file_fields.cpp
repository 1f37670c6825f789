/*
 * Decides which record fields name files. A record's leading digit gives its kind, each kind has a
 * fixed list of file-field positions, and the two global cursor fields name no file when they hold
 * a standard cursor name.
 */
#include "core/script/file_fields.h"

#include "core/model/records.h"
#include "core/support/text.h"

namespace qv {

int RecordKind(std::string_view record) {
    // Example: "2,…" gives 2; an empty record or one that starts with a non-digit gives -1.
    if (record.empty() || record[0] < '0' || record[0] > '9') return -1;
    return record[0] - '0';
}

bool IsCursorKeyword(std::string_view text) {
    static const char* const keywords[] = {"default", "pointer", "crosshair", "help", "text", "move", "wait"};
    for (const char* k : keywords)
        if (EqualsNoCase(text, k)) return true;
    return false;
}

const std::vector<size_t>& FileFieldsOfKind(int kind) {
    // Built once from the field tables on the first call, and the same vector is returned
    // afterwards.
    static const std::vector<size_t> global(std::begin(kGlobalPathFields), std::end(kGlobalPathFields));
    static const std::vector<size_t> group(std::begin(kGroupPathFields), std::end(kGroupPathFields));
    static const std::vector<size_t> item(std::begin(kItemPathFields), std::end(kItemPathFields));
    static const std::vector<size_t> none;
    switch (kind) {
        case 0: return global;
        case 1: return group;
        case 2: return item;
        // The end-of-group kind 3 and any unknown kind have no file fields.
        default: return none;
    }
}

bool IsFileField(int kind, size_t position) {
    for (size_t p : FileFieldsOfKind(kind))
        if (p == position) return true;
    return false;
}

bool NamesFile(int kind, size_t position, std::string_view text) {
    // An empty field names no file, even at a file-field position.
    if (text.empty() || !IsFileField(kind, position)) return false;
    return !(kind == 0 && (position == GlobalField::Cursor || position == GlobalField::LinkCursor) &&
             IsCursorKeyword(text));
}

}  // namespace qv
