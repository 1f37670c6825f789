#include "core/script/reference_index.h"

#include <algorithm>
#include <functional>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/script/field_split.h"

namespace qv {

namespace {

constexpr std::uint32_t kUnknown = FieldValueTable::kMissing;  // matches nothing stored
constexpr size_t kSeeds = 3;  // records counted in full before the lists are walked

// A query's fingerprint and which of its bytes count (1 where a candidate
// may share the field, else 0).
struct QueryPrint {
    alignas(16) std::uint8_t bytes[ReferenceIndex::kPrintWidth] = {};
    alignas(16) std::uint8_t counts[ReferenceIndex::kPrintWidth] = {};
};

// How many counting bytes of a candidate's fingerprint (`width` bytes, a
// multiple of 16) equal the query's. Unrolled by width: this runs for
// nearly every record a search meets.
inline size_t EqualBytes(const QueryPrint& query, const std::uint8_t* candidate, size_t width) {
    static_assert(ReferenceIndex::kPrintWidth == 64, "at most four 16-byte blocks");
#if defined(__SSE2__)
    auto block = [&](size_t k) {
        const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(query.bytes + 16 * k));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(candidate + 16 * k));
        const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(query.counts + 16 * k));
        return _mm_and_si128(_mm_cmpeq_epi8(x, y), c);  // 1 where equal and counting
    };
    __m128i ones = _mm_setzero_si128();
    switch (width / 16) {
    case 4: ones = _mm_add_epi8(ones, block(3)); [[fallthrough]];
    case 3: ones = _mm_add_epi8(ones, block(2)); [[fallthrough]];
    case 2: ones = _mm_add_epi8(ones, block(1)); [[fallthrough]];
    case 1: ones = _mm_add_epi8(ones, block(0)); break;
    default: return 0;
    }
    const __m128i sums = _mm_sad_epu8(ones, _mm_setzero_si128());
    return size_t(_mm_cvtsi128_si32(sums)) + size_t(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
#else
    size_t equal = 0;
    for (size_t p = 0; p < width; ++p) equal += query.counts[p] & (query.bytes[p] == candidate[p]);
    return equal;
#endif
}

// One position's list of records holding the searched value, cut at the stop.
struct Run {
    const std::uint32_t* begin;
    const std::uint32_t* end;
    size_t position;
};

// Scratch of one thread's searches: which records a search has counted.
// Stamps avoid clearing the marks for every search.
struct SearchScratch {
    std::vector<std::uint32_t> seen;
    std::uint32_t stamp = 0;
    std::vector<Run> runs;

    std::uint32_t NextStamp(size_t records) {
        if (seen.size() < records) seen.resize(records, 0);
        if (++stamp == 0) {
            std::fill(seen.begin(), seen.end(), 0);
            stamp = 1;
        }
        return stamp;
    }
};

SearchScratch& Scratch() {
    thread_local SearchScratch scratch;
    return scratch;
}

}  // namespace

ReferenceIndex::ReferenceIndex(const std::vector<std::string>& records, size_t earlyCount)
    : count_(records.size()), earlyCount_(earlyCount) {
    std::vector<std::string_view> fields, previous;
    std::vector<std::uint32_t> previousIds;
    std::vector<std::vector<std::uint32_t>> frequency;  // per position, per value id
    offsets_.resize(count_);
    fieldCounts_.resize(count_);
    firstIdentical_.resize(count_);
    for (size_t r = 0; r < count_; ++r) {
        SplitFieldViews(records[r], fields);
        offsets_[r] = ids_.size();
        fieldCounts_[r] = std::uint32_t(fields.size());
        if (frequency.size() < fields.size()) frequency.resize(fields.size());
        for (size_t p = 0; p < fields.size(); ++p) {
            // Neighbouring records mostly repeat a field: try the previous record's value first.
            const std::uint32_t id = p < previous.size() && previous[p] == fields[p] ? previousIds[p]
                                                                                 : values_.Intern(p, fields[p]);
            if (id == frequency[p].size()) frequency[p].push_back(0);
            ++frequency[p][id];
            ids_.push_back(id);
        }
        // Identical texts: the same fields, and the same text hash (texts
        // with equal fields can still differ in their separators).
        const std::uint64_t hash = HashOf(&ids_[offsets_[r]], fields.size()) ^ std::hash<std::string_view>{}(records[r]);
        const long first = FirstIdentical(&ids_[offsets_[r]], fields.size(), hash);
        if (first < 0) byHash_.emplace(hash, std::uint32_t(r));
        firstIdentical_[r] = first < 0 ? std::uint32_t(r) : std::uint32_t(first);
        previous.swap(fields);
        previousIds.assign(ids_.begin() + long(offsets_[r]), ids_.end());
    }
    // The lists of records per position and value, in list order.
    const size_t positions = values_.Positions();
    postingStart_.resize(positions);
    postings_.resize(positions);
    for (size_t p = 0; p < positions; ++p) {
        std::vector<std::uint32_t>& start = postingStart_[p];
        start.assign(frequency[p].size() + 1, 0);
        for (size_t id = 0; id < frequency[p].size(); ++id) start[id + 1] = start[id] + frequency[p][id];
        postings_[p].resize(start.back());
    }
    std::vector<std::vector<std::uint32_t>> fill(postingStart_);
    // Fingerprints cover the positions whose value varies, as far as they
    // fit; every record shares a constant one with any query holding its value.
    slot_.assign(positions, kNoSlot);
    size_t slots = 0;
    for (size_t p = 0; p < positions; ++p) {
        const bool constant = frequency[p].size() == 1 && frequency[p][0] == count_;
        if (!constant && slots < kPrintWidth) slot_[p] = std::uint8_t(slots++);
    }
    printWidth_ = (slots + 15) / 16 * 16;
    prints_.assign(count_ * printWidth_, 0);
    // Filled a block of records at a time, position by position: the
    // block's fields stay in cache while each position's lists are written
    // in a few streams, instead of every record writing to all of them.
    constexpr size_t kBlock = 512;
    for (size_t first = 0; first < count_; first += kBlock) {
        const size_t last = std::min(count_, first + kBlock);
        for (size_t p = 0; p < positions; ++p) {
            std::uint32_t* cursor = fill[p].data();
            std::uint32_t* list = postings_[p].data();
            const std::uint8_t slot = slot_[p];
            for (size_t r = first; r < last; ++r) {
                if (p >= fieldCounts_[r]) continue;
                const std::uint32_t id = ids_[offsets_[r] + p];
                list[cursor[id]++] = std::uint32_t(r);
                if (slot != kNoSlot) prints_[r * printWidth_ + slot] = std::uint8_t(id);
            }
        }
    }
}

std::uint64_t ReferenceIndex::HashOf(const std::uint32_t* ids, size_t fieldCount) {
    std::uint64_t h = 1469598103934665603ull ^ fieldCount;
    for (size_t p = 0; p < fieldCount; ++p) h = (h ^ ids[p]) * 1099511628211ull;
    return h;
}

long ReferenceIndex::FirstIdentical(const std::uint32_t* ids, size_t fieldCount, std::uint64_t hash) const {
    auto range = byHash_.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const size_t r = it->second;
        if (fieldCounts_[r] == fieldCount && std::equal(ids, ids + fieldCount, ids_.begin() + long(offsets_[r])))
            return long(r);
    }
    return -1;
}

long ReferenceIndex::FindForEntry(size_t index) const {
    if (index >= count_) return -1;
    // The search ends at the first record with this very text.
    return Search(&ids_[offsets_[index]], fieldCounts_[index], firstIdentical_[index]);
}

long ReferenceIndex::Find(std::string_view record) const {
    std::vector<std::string_view> fields;
    SplitFieldViews(record, fields);
    std::vector<std::uint32_t> ids(fields.size(), kUnknown);
    bool allKnown = true;
    for (size_t p = 0; p < fields.size(); ++p) {
        ids[p] = values_.Find(p, fields[p]);
        allKnown = allKnown && ids[p] != kUnknown;
    }
    long identical = -1;
    if (allKnown)
        identical = FirstIdentical(ids.data(), ids.size(), HashOf(ids.data(), ids.size()) ^ std::hash<std::string_view>{}(record));
    return Search(ids.data(), ids.size(), identical < 0 ? count_ : size_t(identical));
}

// Candidates are the records before `stop`. A record not yet counted holds
// none of the values of the positions taken so far, so it has at most
// fieldCount - taken equal fields: once the best count found exceeds that,
// nothing unseen can win; when it equals it, only an earlier record could
// (a tie keeps the earlier one).
long ReferenceIndex::Search(const std::uint32_t* ids, size_t fieldCount, size_t stop) const {
    if (stop == 0) return -1;
    const bool earlyChoice = count_ >= kEarlyChoiceListSize;
    if (earlyChoice && earlyCount_ == 0) return 0;  // every candidate is close enough

    SearchScratch& scratch = Scratch();
    std::vector<Run>& runs = scratch.runs;
    runs.clear();
    const size_t width = std::min(fieldCount, values_.Positions());
    for (size_t p = 0; p < width; ++p) {
        if (ids[p] == kUnknown) continue;
        const std::uint32_t* all = postings_[p].data();
        const std::uint32_t* begin = all + postingStart_[p][ids[p]];
        const std::uint32_t* end = all + postingStart_[p][ids[p] + 1];
        if (begin != end && *begin < stop) runs.push_back({begin, end, p});
    }
    // Shortest lists first. A list is cut at the stop only when it is
    // walked: most are never walked, and their whole lengths order them
    // about as well.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.end - a.begin < b.end - b.begin; });
    auto cut = [&](Run& run) { run.end = std::lower_bound(run.begin, run.end, std::uint32_t(stop)); };
    size_t taken = fieldCount - runs.size();  // positions no candidate shares

    // The query's fingerprint over the positions some candidate shares (only
    // those can count); constant positions are shared by every candidate,
    // and positions past the fingerprint are assumed shared by the bound.
    QueryPrint print;
    size_t alwaysShared = 0;
    for (const Run& run : runs) {
        const size_t p = run.position;
        if (slot_[p] != kNoSlot) {
            print.bytes[slot_[p]] = std::uint8_t(ids[p]);
            print.counts[slot_[p]] = 1;
        } else {
            ++alwaysShared;
        }
    }

    const std::uint32_t stamp = scratch.NextStamp(count_);
    std::vector<std::uint32_t>& seen = scratch.seen;
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    size_t best = 0, bestIndex = kNone;
    // Counts the equal fields of record j unless its fingerprint shows it
    // cannot reach `need` (then 0; it never will, since what a record must
    // reach only grows) or it was counted already (then 0 too: counting it
    // again would change nothing). The fingerprint comes first because
    // nearly every record met fails it.
    const std::uint8_t* const prints = prints_.data();
    const size_t printWidth = printWidth_;
    auto count = [&](std::uint32_t j, size_t need) -> size_t {
        const size_t bound = EqualBytes(print, prints + size_t(j) * printWidth, printWidth) + alwaysShared;
        if (bound < need || seen[j] == stamp) return 0;
        seen[j] = stamp;
        const std::uint32_t* row = &ids_[offsets_[j]];
        const size_t n = std::min<size_t>(fieldCount, fieldCounts_[j]);
        size_t equal = 0;
        for (size_t p = 0; p < n; ++p) equal += row[p] == ids[p];
        if (equal > best || (equal == best && j < bestIndex)) {
            best = equal;
            bestIndex = j;
        }
        return equal;
    };
    // The count a record at j must reach to matter: beat the best, or tie it from before it.
    auto needed = [&](std::uint32_t j) { return best == 0 ? size_t(1) : j < bestIndex ? best : best + 1; };

    // A good count early makes every later record cheap to give up on: count
    // in full the first record of each of the longest lists (the records
    // holding the most common values, likely the closest relatives).
    size_t earliest = kNone;
    for (size_t k = runs.size(); k > 0 && k + kSeeds > runs.size(); --k) {
        const std::uint32_t j = *runs[k - 1].begin;
        if (seen[j] == stamp) continue;
        if (count(j, 0) >= earlyCount_ && j < earliest) earliest = j;
    }

    size_t r = 0;
    if (earlyChoice) {
        // The first record with earlyCount equal fields: it differs in at most
        // fieldCount - earlyCount positions, so it is in one of the lists
        // taken while an unseen record could still reach earlyCount.
        for (; r < runs.size() && fieldCount - taken >= earlyCount_; ++r, ++taken) {
            cut(runs[r]);
            for (const std::uint32_t* j = runs[r].begin; j != runs[r].end && *j < earliest; ++j)
                if (count(*j, std::min(needed(*j), earlyCount_)) >= earlyCount_) earliest = *j;
        }
        if (earliest != kNone) return long(earliest);
    }
    for (; r < runs.size(); ++r, ++taken) {
        const size_t bound = fieldCount - taken;  // the most an unseen record shares
        if (best > bound) break;
        cut(runs[r]);
        for (const std::uint32_t* j = runs[r].begin; j != runs[r].end; ++j) {
            if (best == bound && *j >= bestIndex) break;  // later records can only tie
            count(*j, needed(*j));
        }
    }
    return bestIndex == kNone ? -1 : long(bestIndex);
}

}  // namespace qv
