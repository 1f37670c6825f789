#pragma once
// The internal copy buffer: lines "mi" + index + "=" + one entry of the text
// form of the copied subtree. It outlives documents (kept across New and
// Open); the system clipboard is not involved.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class CopyBuffer {
public:
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Replaces the contents with one numbered line per entry, from mi0.
    void fill(const std::vector<std::string>& entries);
    // The text after the first "=" of a line ("" when there is none).
    static std::string_view entryOf(std::string_view line);
    // Replaces the entry of line i, keeping its name.
    void setEntry(size_t i, const std::string& entry);

private:
    std::vector<std::string> lines_;
};

}  // namespace qv
