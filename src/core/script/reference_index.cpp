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
constexpr size_t kHeapTakes = 8;

// Per group mask: a byte per group, 1 where the mask has the group's bit. The
// lists' masks are summed eight groups at a time this way.
struct ByteSpread {
    std::uint64_t of[256] = {};
    constexpr ByteSpread() {
        for (unsigned m = 0; m < 256; ++m)
            for (unsigned g = 0; g < 8; ++g) of[m] |= std::uint64_t((m >> g) & 1u) << (8 * g);
    }
};
constexpr ByteSpread kByteSpread;
static_assert(ReferenceIndex::kMaxGroups == 8, "a group mask is one byte");  // lists taken one by one from a heap; a search needing more sorts the rest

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
    std::uint8_t groups;  // the groups holding the value
    std::uint32_t id;     // the value
};

// Scratch of one thread's searches: which records a search has counted.
// Stamps avoid clearing the marks for every search.
struct SearchScratch {
    std::vector<std::uint32_t> seen;
    std::uint32_t stamp = 0;
    std::vector<Run> runs;
    std::vector<std::uint64_t> shortest;  // a heap of (length, run) keys
    std::vector<std::uint32_t> taken;     // runs in the order taken, shortest first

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
    std::vector<std::vector<std::uint32_t>> firstHolder;  // per position, per value id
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
                                                                                 : values_.intern(p, fields[p]);
            if (id == frequency[p].size()) {
                frequency[p].push_back(0);
                firstHolder.resize(frequency.size());
                firstHolder[p].push_back(std::uint32_t(r));
            }
            ++frequency[p][id];
            ids_.push_back(id);
        }
        // Identical texts: the same fields, and the same text hash (texts
        // with equal fields can still differ in their separators).
        const std::uint64_t hash = hashOf(&ids_[offsets_[r]], fields.size()) ^ std::hash<std::string_view>{}(records[r]);
        const long first = firstIdentical(&ids_[offsets_[r]], fields.size(), hash);
        if (first < 0) byHash_.emplace(hash, std::uint32_t(r));
        firstIdentical_[r] = first < 0 ? std::uint32_t(r) : std::uint32_t(first);
        previous.swap(fields);
        previousIds.assign(ids_.begin() + long(offsets_[r]), ids_.end());
    }
    chooseGroups(frequency);
    // Records by group, each group in list order: filled in this order, every
    // value's list holds its records group after group, each part in list order.
    std::vector<std::uint32_t> byGroup(count_);
    {
        std::vector<size_t> next(groupCount_ + 1, 0);
        for (size_t r = 0; r < count_; ++r) ++next[groupOf_[r] + 1];
        for (size_t g = 0; g < groupCount_; ++g) next[g + 1] += next[g];
        for (size_t r = 0; r < count_; ++r) byGroup[next[groupOf_[r]]++] = std::uint32_t(r);
    }
    // The lists of records per position and value.
    const size_t positions = values_.positions();
    lists_.resize(positions);
    postings_.resize(positions);
    std::vector<std::vector<std::uint32_t>> fill(positions);
    for (size_t p = 0; p < positions; ++p) {
        const size_t values = frequency[p].size();
        lists_[p].resize(values + 1);
        fill[p].resize(values);
        std::uint32_t start = 0;
        for (size_t id = 0; id < values; ++id) {
            lists_[p][id] = {start, firstHolder[p][id]};
            fill[p][id] = start;
            start += frequency[p][id];
        }
        lists_[p][values] = {start, std::uint32_t(count_)};
        postings_[p].resize(start);
    }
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
            for (size_t k = first; k < last; ++k) {
                const std::uint32_t r = byGroup[k];
                if (p >= fieldCounts_[r]) continue;
                const std::uint32_t id = ids_[offsets_[r] + p];
                list[cursor[id]++] = r;
                if (slot != kNoSlot) prints_[size_t(r) * printWidth_ + slot] = std::uint8_t(id);
            }
        }
    }
    // Where each group's part of a long list starts, so a search finds it at once.
    if (groupCount_ == 1) return;
    partsAt_.resize(positions);
    for (size_t p = 0; p < positions; ++p) {
        partsAt_[p].assign(frequency[p].size(), kNoParts);
        for (size_t id = 0; id < frequency[p].size(); ++id) {
            if (frequency[p][id] < kPartsFrom) continue;
            partsAt_[p][id] = std::uint32_t(partStarts_.size());
            const std::uint32_t* list = postings_[p].data() + lists_[p][id].start;
            std::uint32_t k = 0;
            for (size_t g = 0; g < groupCount_; ++g) {
                partStarts_.push_back(k);
                while (k < frequency[p][id] && groupOf_[list[k]] == g) ++k;
            }
            partStarts_.push_back(k);
        }
    }
}

// Groups records by their value at one position, the one that splits the
// list best into a few large parts (its commonest values a group each, the
// rest one more). Menus give items a handful of styles, and a style sets
// many fields at once: a record of another style shares few of a record's
// values, so a search can pass over all of that style's records at once
// (see Search). The split is scored by the chance that two records fall in
// different groups, about the share of records a search may pass over;
// below kMinSplit there is too little to gain for the cost of the parts.
// Any choice gives the same answers; a poor one only saves less.
void ReferenceIndex::chooseGroups(const std::vector<std::vector<std::uint32_t>>& frequency) {
    double bestSplit = kMinSplit;
    std::vector<std::uint32_t> top, ids;
    for (size_t p = 0; p < frequency.size(); ++p) {
        // The commonest values, by a running selection (some positions hold a value per record).
        ids.clear();
        for (std::uint32_t id = 0; id < frequency[p].size(); ++id) {
            auto more = [&](std::uint32_t a, std::uint32_t b) { return frequency[p][a] > frequency[p][b]; };
            if (ids.size() == kMaxGroups - 1 && !more(id, ids.back())) continue;
            if (ids.size() < kMaxGroups - 1) ids.push_back(id);
            size_t at = ids.size() - 1;
            for (; at > 0 && more(id, ids[at - 1]); --at) ids[at] = ids[at - 1];
            ids[at] = id;
        }
        // Records without the position fall in the last group, with the other values.
        double same = 0;
        size_t rest = count_;
        auto add = [&](size_t n) { same += double(n) * double(n) / (double(count_) * double(count_)); };
        for (std::uint32_t id : ids) {
            add(frequency[p][id]);
            rest -= frequency[p][id];
        }
        add(rest);
        if (1 - same > bestSplit + 1e-9) {
            bestSplit = 1 - same;
            groupPosition_ = p;
            top = ids;
        }
    }
    groupOf_.assign(count_, 0);
    if (top.empty()) {
        groupCount_ = 1;
        return;
    }
    groupCount_ = top.size() + 1;
    std::vector<std::uint8_t> groupOfValue(frequency[groupPosition_].size(), std::uint8_t(top.size()));
    for (size_t g = 0; g < top.size(); ++g) groupOfValue[top[g]] = std::uint8_t(g);
    for (size_t r = 0; r < count_; ++r)
        groupOf_[r] = fieldCounts_[r] > groupPosition_ ? groupOfValue[ids_[offsets_[r] + groupPosition_]]
                                                       : std::uint8_t(top.size());
    groupOfValue_ = std::move(groupOfValue);

    // The groups holding each value; and whether the groups set records
    // apart. A record can share with a record of another group only the
    // values that group holds: when a sample of records each differ from
    // most of the other groups' records in a few fields by that alone,
    // searches will pass over those groups. Where records share values
    // across groups as much as within them (a field that varies on its
    // own), none would, and the records stay in one group.
    groupMasks_.resize(frequency.size());
    for (size_t p = 0; p < frequency.size(); ++p) groupMasks_[p].assign(frequency[p].size(), 0);
    std::vector<size_t> groupSize(groupCount_, 0);
    for (size_t r = 0; r < count_; ++r) {
        const std::uint32_t* row = &ids_[offsets_[r]];
        const std::uint8_t bit = std::uint8_t(1u << groupOf_[r]);
        for (size_t p = 0; p < fieldCounts_[r]; ++p) groupMasks_[p][row[p]] |= bit;
        ++groupSize[groupOf_[r]];
    }
    const size_t step = std::max<size_t>(1, count_ / kGroupSample);
    double passable = 0;  // of the sampled records, the share of others in groups a search passes over
    size_t sampled = 0;
    for (size_t r = 0; r < count_; r += step, ++sampled) {
        const std::uint32_t* row = &ids_[offsets_[r]];
        // Per group, a byte each: fields whose value the group does not hold.
        // The first 255 fields are enough to tell, and keep the bytes from overflowing.
        std::uint64_t apart = 0;
        const size_t fields = std::min<size_t>(fieldCounts_[r], 255);
        for (size_t p = 0; p < fields; ++p)
            if (frequency[p][row[p]] > 1)  // a value only r holds sets it apart from all alike
                apart += kByteSpread.of[std::uint8_t(~groupMasks_[p][row[p]])];
        for (size_t g = 0; g < groupCount_; ++g)
            if (g != groupOf_[r] && ((apart >> (8 * g)) & 0xFFu) >= kFieldsApart)
                passable += double(groupSize[g]) / double(count_);
    }
    if (passable < kMinSplit * double(sampled)) {
        groupCount_ = 1;
        groupOf_.assign(count_, 0);
        groupOfValue_.clear();
        groupMasks_.clear();
    }
}

std::uint8_t ReferenceIndex::groupOfQuery(const std::uint32_t* ids, size_t fieldCount) const {
    if (groupCount_ == 1) return 0;
    const std::uint8_t rest = std::uint8_t(groupCount_ - 1);
    if (fieldCount <= groupPosition_ || ids[groupPosition_] == kUnknown) return rest;
    return groupOfValue_[ids[groupPosition_]];
}

std::uint64_t ReferenceIndex::hashOf(const std::uint32_t* ids, size_t fieldCount) {
    std::uint64_t h = 1469598103934665603ull ^ fieldCount;
    for (size_t p = 0; p < fieldCount; ++p) h = (h ^ ids[p]) * 1099511628211ull;
    return h;
}

long ReferenceIndex::firstIdentical(const std::uint32_t* ids, size_t fieldCount, std::uint64_t hash) const {
    auto range = byHash_.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const size_t r = it->second;
        if (fieldCounts_[r] == fieldCount && std::equal(ids, ids + fieldCount, ids_.begin() + long(offsets_[r])))
            return long(r);
    }
    return -1;
}

long ReferenceIndex::findForEntry(size_t index) const {
    if (index >= count_) return -1;
    // The search ends at the first record with this very text.
    return search(&ids_[offsets_[index]], fieldCounts_[index], firstIdentical_[index]);
}

long ReferenceIndex::find(std::string_view record) const {
    std::vector<std::string_view> fields;
    SplitFieldViews(record, fields);
    std::vector<std::uint32_t> ids(fields.size(), kUnknown);
    bool allKnown = true;
    for (size_t p = 0; p < fields.size(); ++p) {
        ids[p] = values_.find(p, fields[p]);
        allKnown = allKnown && ids[p] != kUnknown;
    }
    long identical = -1;
    if (allKnown)
        identical = firstIdentical(ids.data(), ids.size(), hashOf(ids.data(), ids.size()) ^ std::hash<std::string_view>{}(record));
    return search(ids.data(), ids.size(), identical < 0 ? count_ : size_t(identical));
}

// Candidates are the records before `stop`. The search takes the lists of
// the searched values shortest first, group by group (the searched record's
// own group first). A record of group g not met in the lists taken so far
// holds none of their values, so it has at most as many equal fields as
// there are lists left that hold records of g: once the best count found
// exceeds that, nothing unseen in g can win; when it equals it, only an
// earlier record could (a tie keeps the earlier one). Records of another
// style share few values, so most groups are done before their first list.
long ReferenceIndex::search(const std::uint32_t* ids, size_t fieldCount, size_t stop) const {
    if (stop == 0) return -1;
    const bool earlyChoice = count_ >= kEarlyChoiceListSize;
    if (earlyChoice && earlyCount_ == 0) return 0;  // every candidate is close enough

    SearchScratch& scratch = Scratch();
    std::vector<Run>& runs = scratch.runs;
    runs.clear();
    const size_t width = std::min(fieldCount, values_.positions());
    for (size_t p = 0; p < width; ++p) {
        const std::uint32_t id = ids[p];
        if (id == kUnknown) continue;
        const ValueList& list = lists_[p][id];
        if (list.first >= stop) continue;  // no candidate holds it
        const std::uint32_t* all = postings_[p].data();
        runs.push_back({all + list.start, all + (&list)[1].start, p, std::uint8_t(groupCount_ > 1 ? groupMasks_[p][id] : 1), id});
    }
    // Lists are taken shortest first (their whole lengths order them about
    // as well as their lengths before the stop). A search takes only a few,
    // so they are ordered as they are taken.
    std::vector<std::uint64_t>& shortest = scratch.shortest;
    std::vector<std::uint32_t>& taken = scratch.taken;
    shortest.clear();
    taken.clear();
    for (size_t k = 0; k < runs.size(); ++k)
        shortest.push_back(std::uint64_t(runs[k].end - runs[k].begin) << 32 | k);  // both below 2^32
    std::make_heap(shortest.begin(), shortest.end(), std::greater<>());
    auto run = [&](size_t r) -> const Run& {
        while (taken.size() <= r) {
            if (taken.size() == kHeapTakes) {  // a long search: order the rest at once
                std::sort(shortest.begin(), shortest.end());
                for (std::uint64_t key : shortest) taken.push_back(std::uint32_t(key));
                shortest.clear();
                break;
            }
            std::pop_heap(shortest.begin(), shortest.end(), std::greater<>());
            taken.push_back(std::uint32_t(shortest.back()));
            shortest.pop_back();
        }
        return runs[taken[r]];
    };

    // The query's fingerprint over the positions some candidate shares (only
    // those can count); constant positions are shared by every candidate,
    // and positions past the fingerprint are assumed shared by the bound.
    QueryPrint print;
    size_t alwaysShared = 0;
    // Per group: how many lists hold records of it (the most an unseen record of it can share).
    size_t left[kMaxGroups] = {};
    std::uint64_t summed = 0;  // a byte per group, emptied into left before it can overflow
    size_t inSum = 0;
    auto empty = [&] {
        for (size_t g = 0; g < kMaxGroups; ++g) left[g] += (summed >> (8 * g)) & 0xFFu;
        summed = 0;
        inSum = 0;
    };
    for (const Run& run : runs) {
        const size_t p = run.position;
        if (slot_[p] != kNoSlot) {
            print.bytes[slot_[p]] = std::uint8_t(ids[p]);
            print.counts[slot_[p]] = 1;
        } else {
            ++alwaysShared;
        }
        summed += kByteSpread.of[run.groups];
        if (++inSum == 255) empty();
    }
    empty();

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
    auto count = [&](std::uint32_t j, size_t need) __attribute__((always_inline)) -> size_t {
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
    // The records of group g in a list (a walk ends at the stop).
    auto part = [&](const Run& run, size_t g) {
        if (groupCount_ == 1) return std::make_pair(run.begin, run.end);
        const std::uint32_t parts = partsAt_[run.position][run.id];
        if (parts != kNoParts) {
            const std::uint32_t* starts = &partStarts_[parts];
            return std::make_pair(run.begin + starts[g], run.begin + starts[g + 1]);
        }
        const std::uint32_t* begin = std::partition_point(run.begin, run.end, [&](std::uint32_t j) { return groupOf_[j] < g; });
        return std::make_pair(begin, std::partition_point(begin, run.end, [&](std::uint32_t j) { return groupOf_[j] == g; }));
    };

    // The searched record's own group first: its close relatives are there.
    size_t order[kMaxGroups];
    const size_t own = groupOfQuery(ids, fieldCount);
    order[0] = own;
    for (size_t g = 0, k = 1; g < groupCount_; ++g)
        if (g != own) order[k++] = g;
    size_t next[kMaxGroups] = {};  // per group: the first list not yet taken

    // A good count early makes every later record cheap to give up on: count
    // in full the first record of the group in each of the longest lists
    // (the records holding the most common values, likely close relatives).
    size_t earliest = kNone;
    size_t seeds[kSeeds];
    size_t seedCount = 0;
    auto longer = [&](size_t a, size_t b) { return runs[a].end - runs[a].begin > runs[b].end - runs[b].begin; };
    for (size_t k = 0; k < runs.size(); ++k) {
        if (seedCount == kSeeds && !longer(k, seeds[kSeeds - 1])) continue;
        size_t at = seedCount < kSeeds ? seedCount++ : kSeeds - 1;
        for (; at > 0 && longer(k, seeds[at - 1]); --at) seeds[at] = seeds[at - 1];
        seeds[at] = k;
    }
    for (size_t k = 0; k < seedCount; ++k) {
        const auto [begin, end] = part(runs[seeds[k]], own);
        if (begin != end && *begin < stop && count(*begin, 0) >= earlyCount_ && *begin < earliest) earliest = *begin;
    }

    if (earlyChoice) {
        // The first record with earlyCount equal fields: it is in one of the
        // lists taken while an unseen record of its group could still reach earlyCount.
        for (size_t k = 0; k < groupCount_; ++k) {
            const size_t g = order[k];
            for (size_t& r = next[g]; r < runs.size() && left[g] >= earlyCount_; ++r) {
                if (!((run(r).groups >> g) & 1u)) continue;
                const auto [begin, end] = part(run(r), g);
                for (const std::uint32_t* j = begin; j != end && *j < earliest && *j < stop; ++j)
                    if (count(*j, std::min(needed(*j), earlyCount_)) >= earlyCount_) earliest = *j;
                --left[g];
            }
        }
        if (earliest != kNone) return long(earliest);
    }
    for (size_t k = 0; k < groupCount_; ++k) {
        const size_t g = order[k];
        for (size_t& r = next[g]; r < runs.size() && left[g] != 0 && best <= left[g]; ++r) {
            if (!((run(r).groups >> g) & 1u)) continue;
            const auto [begin, end] = part(run(r), g);
            for (const std::uint32_t* j = begin; j != end && *j < stop; ++j) {
                if (best > left[g] || (best == left[g] && *j >= bestIndex)) break;  // later records can only tie
                count(*j, needed(*j));
            }
            --left[g];
        }
    }
    return bestIndex == kNone ? -1 : long(bestIndex);
}

}  // namespace qv
