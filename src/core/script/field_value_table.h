#pragma once
// The distinct field values of a list of records, numbered per position:
// the first value met at a position gets 0, the next new one 1, and so on.
//
// One open-addressing table holds every (position, value) pair and one
// buffer holds their texts, so a menu with hundreds of thousands of
// distinct values costs a few allocations instead of one or two per value.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class FieldValueTable {
public:
    static constexpr std::uint32_t kMissing = 0xFFFFFFFFu;

    // The number of `text` at `position`, adding it when it is new.
    std::uint32_t intern(size_t position, std::string_view text);
    // The number of `text` at `position`, or kMissing.
    std::uint32_t find(size_t position, std::string_view text) const;
    // Positions seen so far (one past the highest).
    size_t positions() const { return valuesAt_.size(); }
    // Distinct values at a position.
    std::uint32_t valuesAt(size_t position) const { return position < valuesAt_.size() ? valuesAt_[position] : 0; }

private:
    struct Entry {
        size_t start;  // in texts_
        std::uint32_t length;
        std::uint32_t position;
        std::uint32_t id;
    };
    static std::uint64_t hashOf(size_t position, std::string_view text);
    std::string_view textOf(const Entry& e) const { return std::string_view(texts_).substr(e.start, e.length); }
    // The slot holding the pair, or the empty slot where it belongs.
    size_t slotOf(size_t position, std::string_view text, std::uint64_t hash) const;
    void grow();

    std::string texts_;
    std::vector<Entry> entries_;
    std::vector<std::uint64_t> slots_;  // 0: empty; else hash tag (high 32 bits) and entry index + 1
    std::vector<std::uint32_t> valuesAt_;
};

}  // namespace qv
