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
// Each record is split and its field values interned once. For every
// position and value the index keeps the list of records holding that value
// there, so a search only looks at records that share a field with the one
// searched for. It takes the positions whose lists are shortest first: a
// record not met in the lists taken so far differs in all of those
// positions, which bounds its count, and the search ends as soon as no
// record left unseen can beat (or tie earlier with) the best one found.
// For menus whose items share most fields this looks at a handful of records
// per search; records that share values only with few others have short
// lists. Memory is a few integers per field of the list.
//
// Records are also grouped by their value at the one position that splits
// the list best (in a menu, a field that names the style, such as the font).
// Lists keep each group's records together, and the bound is kept per group:
// a record can only share values whose lists hold records of its group. A
// record of another style shares few values, so a search usually passes over
// every other group without meeting one of its records. The searched
// record's own group comes first; there its closest relatives are.
//
// Every record also keeps a fingerprint: one byte per field whose value
// varies in the list (the low byte of its value's number). Comparing two fingerprints takes a few vector
// instructions and bounds from above how many fields two records share, so
// most records met in the lists are given up on without reading their fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/script/field_value_table.h"

namespace qv {

class ReferenceIndex {
public:
    // records: the normalized texts of one list (groups or items), document order.
    ReferenceIndex(const std::vector<std::string>& records, size_t earlyCount);

    // The reference of the list entry at `index`: an index into the list, or -1.
    long findForEntry(size_t index) const;

    // The reference of any record text (it need not be in the list), or -1.
    long find(std::string_view record) const;

    static constexpr size_t kEarlyChoiceListSize = 1000;
    static constexpr size_t kPrintWidth = 64;  // fields per fingerprint; later ones are read directly
    static constexpr size_t kMaxGroups = 8;
    // Grouping (see ChooseGroups): the least share of records a search is
    // expected to pass over, the fields a record must differ in from a whole
    // group for that, and how many records are sampled to tell.
    static constexpr double kMinSplit = 0.25;
    static constexpr size_t kFieldsApart = 3;
    static constexpr size_t kGroupSample = 256;

private:
    // Candidates are the records before `stop`.
    long search(const std::uint32_t* ids, size_t fieldCount, size_t stop) const;
    long firstIdentical(const std::uint32_t* ids, size_t fieldCount, std::uint64_t hash) const;
    static std::uint64_t hashOf(const std::uint32_t* ids, size_t fieldCount);
    void chooseGroups(const std::vector<std::vector<std::uint32_t>>& frequency);
    std::uint8_t groupOfQuery(const std::uint32_t* ids, size_t fieldCount) const;

    size_t count_ = 0;
    size_t earlyCount_;
    std::vector<std::uint32_t> ids_;      // interned field values, record after record
    std::vector<size_t> offsets_;         // where each record starts in ids_
    std::vector<std::uint32_t> fieldCounts_;
    std::vector<std::uint32_t> firstIdentical_;  // per record: the first record with its very text
    std::unordered_multimap<std::uint64_t, std::uint32_t> byHash_;  // first records of each text
    FieldValueTable values_;              // distinct field texts, numbered per position
    // Per position: the records holding each value, value after value in
    // postings_[p] (lists_[p][id].start up to lists_[p][id + 1].start); each
    // value's list holds its records group after group, each group's part in
    // list order.
    static constexpr std::uint32_t kPartsFrom = 32;  // lists this long keep where their parts start
    static constexpr std::uint32_t kNoParts = 0xFFFFFFFFu;
    struct ValueList {  // read together for every value searched
        std::uint32_t start;
        std::uint32_t first;  // the first record holding the value
    };
    std::vector<std::vector<ValueList>> lists_;  // per position: per value id, and one past the last
    std::vector<std::vector<std::uint32_t>> postings_;
    // With more than one group, per position and value id: the groups holding
    // it (a bit each), and for a long list where its groupCount_ + 1 part
    // offsets start in partStarts_ (else kNoParts).
    std::vector<std::vector<std::uint8_t>> groupMasks_;
    std::vector<std::vector<std::uint32_t>> partsAt_;
    std::vector<std::uint32_t> partStarts_;
    // Records are grouped by their value at one position (see ChooseGroups).
    size_t groupPosition_ = 0;
    size_t groupCount_ = 1;
    std::vector<std::uint8_t> groupOf_;       // per record
    std::vector<std::uint8_t> groupOfValue_;  // per value id at groupPosition_
    // Fingerprints: printWidth_ bytes per record, the low byte of the value id
    // of each position that varies (slot_[p]; kNoSlot for the others).
    static constexpr std::uint8_t kNoSlot = 0xFF;
    std::vector<std::uint8_t> slot_;
    size_t printWidth_ = 0;
    std::vector<std::uint8_t> prints_;
};

}  // namespace qv
