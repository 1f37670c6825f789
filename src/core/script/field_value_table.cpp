/*
 * Numbers (position, text) pairs in one open-addressing table. hashOf mixes the position into the
 * text's hash. slotOf probes slot by slot, and the stored text is compared only when the 32-bit
 * tag matches. intern appends each new text to one shared buffer and gives it the next number at
 * its position. grow doubles the slot array and re-places every entry.
 */
#include "core/script/field_value_table.h"

#include <cstring>
#include <functional>
#include <stdexcept>

namespace qv {

std::uint64_t FieldValueTable::hashOf(size_t position, std::string_view text) {
    std::uint64_t h = std::hash<std::string_view>{}(text) ^ (std::uint64_t(position + 1) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 32);
}

size_t FieldValueTable::slotOf(size_t position, std::string_view text, std::uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    const std::uint64_t tag = hash >> 32;
    // This loop ends because intern keeps the table at most half full, so an empty slot is always
    // reached.
    for (size_t s = size_t(hash) & mask;; s = (s + 1) & mask) {
        const std::uint64_t slot = slots_[s];
        if (slot == 0) return s;
        if ((slot >> 32) != tag) continue;
        const Entry& e = entries_[(slot & 0xFFFFFFFFu) - 1];
        if (e.position == position && textOf(e) == text) return s;
    }
}

void FieldValueTable::grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    // The first table has 1024 slots and each growth doubles it, so the size stays a power of two
    // and the mask works.
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    for (std::uint64_t slot : old) {
        if (slot == 0) continue;
        const Entry& e = entries_[(slot & 0xFFFFFFFFu) - 1];
        size_t s = size_t(hashOf(e.position, textOf(e))) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = slot;
    }
}

std::uint32_t FieldValueTable::intern(size_t position, std::string_view text) {
    // Growth runs before the lookup, so the slot that slotOf returns is still valid when the new
    // entry is written into it.
    if ((entries_.size() + 1) * 2 > slots_.size()) grow();  // at most half full
    const std::uint64_t hash = hashOf(position, text);
    const size_t s = slotOf(position, text, hash);
    if (slots_[s] != 0) return entries_[(slots_[s] & 0xFFFFFFFFu) - 1].id;
    // An entry index plus one and a text length must each fit in the slot's and the entry's 32
    // bits.
    if (entries_.size() >= 0xFFFFFFFEu || text.size() > 0xFFFFFFFFu) throw std::length_error("too many field values");
    if (valuesAt_.size() <= position) valuesAt_.resize(position + 1, 0);
    // Example: the first value seen at position 3 resizes the per-position counts to 4 and gets id
    // 0, and the next new value there gets 1.
    const std::uint32_t id = valuesAt_[position]++;
    entries_.push_back({texts_.size(), std::uint32_t(text.size()), std::uint32_t(position), id});
    texts_.append(text.data(), text.size());
    slots_[s] = (hash >> 32 << 32) | std::uint64_t(entries_.size());
    return id;
}

std::uint32_t FieldValueTable::find(size_t position, std::string_view text) const {
    // slotOf needs at least one slot to mask with, and a table that has never grown holds nothing.
    if (slots_.empty()) return kMissing;
    const size_t s = slotOf(position, text, hashOf(position, text));
    return slots_[s] == 0 ? kMissing : entries_[(slots_[s] & 0xFFFFFFFFu) - 1].id;
}

}  // namespace qv
