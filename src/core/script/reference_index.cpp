#include "core/script/reference_index.h"

#include <algorithm>
#include <limits>

#include "core/script/field_split.h"

namespace qv {

namespace {
constexpr std::uint32_t kUnknown = std::numeric_limits<std::uint32_t>::max();  // matches nothing stored
}  // namespace

ReferenceIndex::ReferenceIndex(const std::vector<std::string>& records, size_t earlyCount)
    : count_(records.size()), earlyCount_(earlyCount) {
    std::vector<std::string_view> fields;
    struct LastValue {
        std::string_view text;  // points into values_
        std::uint32_t id = kUnknown;
    };
    std::vector<LastValue> lastValue;
    minFields_ = records.empty() ? 0 : std::numeric_limits<size_t>::max();
    offsets_.resize(count_);
    fieldCounts_.resize(count_);
    hashes_.resize(count_);
    for (size_t r = 0; r < count_; ++r) {
        SplitFieldViews(records[r], fields);
        offsets_[r] = ids_.size();
        fieldCounts_[r] = fields.size();
        minFields_ = std::min(minFields_, fields.size());
        if (valueIds_.size() < fields.size()) {
            valueIds_.resize(fields.size());
            frequency_.resize(fields.size());
            lastValue.resize(fields.size());
        }
        for (size_t p = 0; p < fields.size(); ++p) {
            // Neighbouring records mostly repeat a field: try the last value first.
            std::uint32_t id;
            if (lastValue[p].id != kUnknown && lastValue[p].text == fields[p]) {
                id = lastValue[p].id;
            } else {
                auto& ids = valueIds_[p];
                auto it = ids.find(fields[p]);
                if (it == ids.end()) {
                    values_.emplace_back(fields[p]);
                    it = ids.emplace(values_.back(), std::uint32_t(ids.size())).first;
                    frequency_[p].push_back(0);
                }
                id = it->second;
                lastValue[p] = {it->first, id};
            }
            ++frequency_[p][id];
            ids_.push_back(id);
        }
        hashes_[r] = HashOf(&ids_[offsets_[r]], fieldCounts_[r]);
    }
    // A position every record has, holding one value everywhere, is equal for
    // every pair: count it once instead of comparing it.
    isConstant_.assign(valueIds_.size(), false);
    for (size_t p = 0; p < minFields_; ++p) {
        isConstant_[p] = valueIds_[p].size() == 1;
        (isConstant_[p] ? constant_ : varying_).push_back(p);
    }
    std::stable_sort(varying_.begin(), varying_.end(),
                     [&](size_t a, size_t b) { return valueIds_[a].size() > valueIds_[b].size(); });
}

std::uint64_t ReferenceIndex::HashOf(const std::uint32_t* ids, size_t fieldCount) {
    std::uint64_t h = 1469598103934665603ull ^ fieldCount;
    for (size_t p = 0; p < fieldCount; ++p) h = (h ^ ids[p]) * 1099511628211ull;
    return h;
}

// Equal texts are equal field lists: fields hold no separators.
bool ReferenceIndex::SameRecord(size_t candidate, const Query& q) const {
    if (hashes_[candidate] != q.hash || fieldCounts_[candidate] != q.ids.size()) return false;
    return std::equal(q.ids.begin(), q.ids.end(), ids_.begin() + long(offsets_[candidate]));
}

long ReferenceIndex::FindForEntry(size_t index) const {
    if (index >= count_) return -1;
    Query q;
    const auto row = ids_.begin() + long(offsets_[index]);
    q.ids.assign(row, row + long(fieldCounts_[index]));
    q.hash = hashes_[index];
    q.constantEqual = constant_.size();
    q.maxShared = constant_.size();
    for (size_t p = 0; p < q.ids.size(); ++p)
        if (!isConstant_[p] && frequency_[p][q.ids[p]] > 1)
            ++q.maxShared;
    return Search(q);
}

long ReferenceIndex::Find(std::string_view record) const {
    std::vector<std::string_view> fields;
    SplitFieldViews(record, fields);
    Query q;
    q.ids.assign(fields.size(), kUnknown);
    q.constantEqual = 0;
    q.maxShared = 0;
    for (size_t p = 0; p < fields.size() && p < valueIds_.size(); ++p) {
        auto it = valueIds_[p].find(fields[p]);
        if (it == valueIds_[p].end()) continue;
        q.ids[p] = it->second;
        ++q.maxShared;
    }
    q.hash = HashOf(q.ids.data(), q.ids.size());
    for (size_t p : constant_)
        if (p < q.ids.size() && q.ids[p] == ids_[p]) ++q.constantEqual;  // record 0 holds the one value
    return Search(q);
}

long ReferenceIndex::Search(const Query& q) const {
    const bool earlyChoice = count_ >= kEarlyChoiceListSize;
    const size_t queryFields = q.ids.size();
    size_t best = 0;
    long bestIndex = -1;
    for (size_t j = 0; j < count_; ++j) {
        if (SameRecord(j, q)) break;
        if (best >= q.maxShared) break;  // no later candidate can do better
        const std::uint32_t* candidate = &ids_[offsets_[j]];
        const size_t n = std::min(queryFields, fieldCounts_[j]);
        // The most this candidate can share: the constant positions, the
        // other shared positions, and the positions past them up to n.
        const size_t potential = q.constantEqual + varying_.size() + (n > minFields_ ? n - minFields_ : 0);
        // Equal fields needed to beat the best; with the early choice active
        // the best is always below earlyCount, so beating it is what matters.
        const size_t needed = best + 1;
        if (potential < needed) continue;
        const size_t allowedMismatches = potential - needed;
        size_t mismatches = 0;
        for (size_t p : varying_) {
            if ((p >= n || candidate[p] != q.ids[p]) && ++mismatches > allowedMismatches) break;
        }
        for (size_t p = minFields_; p < n && mismatches <= allowedMismatches; ++p)
            if (candidate[p] != q.ids[p]) ++mismatches;
        if (mismatches > allowedMismatches) continue;
        const size_t equal = potential - mismatches;
        if (earlyChoice && equal >= earlyCount_) return long(j);
        best = equal;
        bestIndex = long(j);
    }
    return bestIndex;
}

}  // namespace qv
