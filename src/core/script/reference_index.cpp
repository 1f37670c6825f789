#include "core/script/reference_index.h"

#include <algorithm>
#include <limits>

#include "core/script/field_split.h"

namespace qv {

namespace {
constexpr std::uint32_t kStoredPadding = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kQueryPadding = kStoredPadding - 1;
constexpr std::uint32_t kUnknownValue = kStoredPadding - 2;  // matches nothing stored
}  // namespace

ReferenceIndex::ReferenceIndex(const std::vector<std::string>& records, size_t earlyCount)
    : count_(records.size()), earlyCount_(earlyCount) {
    std::vector<std::vector<std::string_view>> split(count_);
    size_t minFields = records.empty() ? 0 : std::numeric_limits<size_t>::max();
    for (size_t r = 0; r < count_; ++r) {
        SplitFieldViews(records[r], split[r]);
        stride_ = std::max(stride_, split[r].size());
        minFields = std::min(minFields, split[r].size());
    }
    valueIds_.resize(stride_);
    frequency_.resize(stride_);
    ids_.assign(count_ * stride_, kStoredPadding);
    fieldCounts_.resize(count_);
    hashes_.resize(count_);
    for (size_t r = 0; r < count_; ++r) {
        std::uint32_t* row = &ids_[r * stride_];
        for (size_t p = 0; p < split[r].size(); ++p) {
            auto& ids = valueIds_[p];
            auto it = ids.find(split[r][p]);
            if (it == ids.end()) {
                values_.emplace_back(split[r][p]);
                it = ids.emplace(values_.back(), std::uint32_t(ids.size())).first;
                frequency_[p].push_back(0);
            }
            ++frequency_[p][it->second];
            row[p] = it->second;
        }
        fieldCounts_[r] = split[r].size();
        hashes_[r] = HashOf(row, fieldCounts_[r]);
    }
    // A position every record has, holding one value everywhere, is equal for
    // every pair: count it once instead of comparing it.
    for (size_t p = 0; p < stride_; ++p) {
        if (p < minFields && valueIds_[p].size() == 1)
            constant_.push_back(p);
        else
            varying_.push_back(p);
    }
    std::stable_sort(varying_.begin(), varying_.end(),
                     [&](size_t a, size_t b) { return valueIds_[a].size() > valueIds_[b].size(); });
}

std::uint64_t ReferenceIndex::HashOf(const std::uint32_t* ids, size_t fieldCount) const {
    std::uint64_t h = 1469598103934665603ull ^ fieldCount;
    for (size_t p = 0; p < fieldCount; ++p) h = (h ^ ids[p]) * 1099511628211ull;
    return h;
}

// Equal texts are equal field lists: fields hold no separators.
bool ReferenceIndex::SameRecord(size_t candidate, const Query& q) const {
    if (hashes_[candidate] != q.hash || fieldCounts_[candidate] != q.fieldCount) return false;
    return std::equal(q.ids.begin(), q.ids.begin() + long(q.fieldCount), ids_.begin() + long(candidate * stride_));
}

long ReferenceIndex::FindForEntry(size_t index) const {
    if (index >= count_) return -1;
    Query q;
    q.ids.assign(ids_.begin() + long(index * stride_), ids_.begin() + long((index + 1) * stride_));
    q.fieldCount = fieldCounts_[index];
    q.hash = hashes_[index];
    q.constantEqual = constant_.size();
    q.maxShared = constant_.size();
    for (size_t p : varying_) {
        std::uint32_t id = q.ids[p];
        if (id == kStoredPadding)
            q.ids[p] = kQueryPadding;
        else if (frequency_[p][id] > 1)
            ++q.maxShared;
    }
    return Search(q);
}

long ReferenceIndex::Find(std::string_view record) const {
    std::vector<std::string_view> fields;
    SplitFieldViews(record, fields);
    Query q;
    q.ids.assign(std::max(stride_, fields.size()), kQueryPadding);
    q.fieldCount = fields.size();
    q.constantEqual = 0;
    q.maxShared = 0;
    for (size_t p = 0; p < fields.size(); ++p) {
        if (p >= stride_) {
            q.ids[p] = kUnknownValue;
            continue;
        }
        auto it = valueIds_[p].find(fields[p]);
        q.ids[p] = it == valueIds_[p].end() ? kUnknownValue : it->second;
        if (q.ids[p] != kUnknownValue) ++q.maxShared;
    }
    q.hash = HashOf(q.ids.data(), q.fieldCount);
    for (size_t p : constant_)
        if (q.ids[p] == ids_[p]) ++q.constantEqual;  // record 0 holds the one value
    return Search(q);
}

long ReferenceIndex::Search(const Query& q) const {
    const bool earlyChoice = count_ >= kEarlyChoiceListSize;
    const size_t varyingCount = varying_.size();
    size_t best = 0;
    long bestIndex = -1;
    for (size_t j = 0; j < count_; ++j) {
        if (SameRecord(j, q)) break;
        if (best >= q.maxShared) break;  // no later candidate can do better
        const std::uint32_t* candidate = &ids_[j * stride_];
        // Equal fields needed to beat the best; with the early choice active
        // the best is always below earlyCount, so beating it is what matters.
        const size_t needed = best + 1;
        if (q.constantEqual + varyingCount < needed) continue;
        const size_t allowedMismatches = q.constantEqual + varyingCount - needed;
        size_t mismatches = 0;
        bool dropped = false;
        for (size_t p : varying_) {
            if (candidate[p] != q.ids[p] && ++mismatches > allowedMismatches) {
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        const size_t equal = q.constantEqual + varyingCount - mismatches;
        if (earlyChoice && equal >= earlyCount_) return long(j);
        best = equal;
        bestIndex = long(j);
    }
    return bestIndex;
}

}  // namespace qv
