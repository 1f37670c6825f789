#pragma once
// Choosing the reference record of a group or item: the earlier record of the
// same kind with the most equal fields, so the script can write "_" for them.
//
// The rule: search the list from its start; stop at a candidate whose text
// equals the record's (the record has reached itself, or an identical earlier
// record); count equal fields up to the shorter record's field count; in a
// list of at least 1000 entries a candidate with at least `earlyCount` equal
// fields is taken at once; otherwise the first candidate with the highest
// count wins (ties keep the earlier one), and a count of 0 gives none.
//
// Each record is split and its fields interned once; a candidate is dropped
// as soon as it can no longer beat the best, positions that differ most often
// are compared first, and the search ends when the best count already equals
// the most the record could share with anyone. Records are stored at their
// own length, so one overlong record costs only its own fields.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv {

class ReferenceIndex {
public:
    // records: the normalized texts of one list (groups or items), document order.
    ReferenceIndex(const std::vector<std::string>& records, size_t earlyCount);

    // The reference of the list entry at `index`: an index into the list, or -1.
    long FindForEntry(size_t index) const;

    // The reference of any record text (it need not be in the list), or -1.
    long Find(std::string_view record) const;

    static constexpr size_t kEarlyChoiceListSize = 1000;

private:
    struct Query {
        std::vector<std::uint32_t> ids;  // interned values; kUnknown for values no record holds
        std::uint64_t hash;
        size_t constantEqual;  // equal fields among the positions where every record holds one value
        size_t maxShared;      // most equal fields any other record could have
    };
    long Search(const Query& q) const;
    bool SameRecord(size_t candidate, const Query& q) const;
    static std::uint64_t HashOf(const std::uint32_t* ids, size_t fieldCount);

    size_t count_ = 0;
    size_t minFields_ = 0;  // positions every record has
    size_t earlyCount_;
    std::vector<std::uint32_t> ids_;       // interned field values, record after record
    std::vector<size_t> offsets_;          // where each record starts in ids_
    std::vector<size_t> fieldCounts_;
    std::vector<std::uint64_t> hashes_;    // of each record's field values
    std::vector<size_t> varying_;          // shared positions compared, most diverse first
    std::vector<size_t> constant_;         // shared positions where every record holds one value
    std::vector<bool> isConstant_;         // per position: listed in constant_
    std::deque<std::string> values_;       // distinct field texts, owned
    std::vector<std::unordered_map<std::string_view, std::uint32_t>> valueIds_;  // per position
    std::vector<std::vector<std::uint32_t>> frequency_;                        // per position, per id
};

}  // namespace qv
