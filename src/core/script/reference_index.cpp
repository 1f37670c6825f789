#include "core/script/reference_index.h"

#include <algorithm>
#include <limits>

#include "core/model/records.h"

namespace qv {

namespace {
constexpr std::uint32_t kStoredPadding = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kQueryPadding = kStoredPadding - 1;
constexpr std::uint32_t kUnknownValue = kStoredPadding - 2;  // matches nothing stored
}  // namespace

ReferenceIndex::ReferenceIndex(const std::vector<std::string>& records, size_t earlyCount)
    : count_(records.size()), earlyCount_(earlyCount) {
    std::vector<Fields> split;
    split.reserve(records.size());
    size_t minFields = records.empty() ? 0 : std::numeric_limits<size_t>::max();
    for (const std::string& r : records) {
        split.push_back(SplitRecord(r));
        stride_ = std::max(stride_, split.back().size());
        minFields = std::min(minFields, split.back().size());
    }
    valueIds_.resize(stride_);
    frequency_.resize(stride_);
    ids_.assign(count_ * stride_, kStoredPadding);
    textIds_.reserve(count_);
    for (size_t r = 0; r < count_; ++r) {
        for (size_t p = 0; p < split[r].size(); ++p) {
            auto [it, added] = valueIds_[p].emplace(split[r][p], std::uint32_t(valueIds_[p].size()));
            if (added) frequency_[p].push_back(0);
            ++frequency_[p][it->second];
            ids_[r * stride_ + p] = it->second;
        }
        auto [it, added] = textIdOf_.emplace(records[r], std::uint32_t(textIdOf_.size()));
        textIds_.push_back(it->second);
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

ReferenceIndex::Query ReferenceIndex::MakeQuery(size_t index) const {
    Query q;
    q.ids.assign(ids_.begin() + long(index * stride_), ids_.begin() + long((index + 1) * stride_));
    q.textId = textIds_[index];
    q.constantEqual = constant_.size();
    q.maxShared = constant_.size();
    for (size_t p : varying_) {
        std::uint32_t id = q.ids[p];
        if (id == kStoredPadding)
            q.ids[p] = kQueryPadding;
        else if (frequency_[p][id] > 1)
            ++q.maxShared;
    }
    return q;
}

long ReferenceIndex::FindForEntry(size_t index) const {
    if (index >= count_) return -1;
    return Search(MakeQuery(index));
}

long ReferenceIndex::Find(std::string_view record) const {
    Fields fields = SplitRecord(record);
    Query q;
    q.ids.assign(stride_, kQueryPadding);
    auto text = textIdOf_.find(std::string(record));
    q.textId = text == textIdOf_.end() ? kUnknownValue : text->second;
    q.constantEqual = 0;
    q.maxShared = 0;
    for (size_t p = 0; p < stride_ && p < fields.size(); ++p) {
        auto it = valueIds_[p].find(fields[p]);
        q.ids[p] = it == valueIds_[p].end() ? kUnknownValue : it->second;
        if (q.ids[p] != kUnknownValue) ++q.maxShared;
    }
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
        if (textIds_[j] == q.textId) break;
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
