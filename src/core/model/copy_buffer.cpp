/*
 * Keeps the copy buffer as numbered "name=entry" lines: fill renumbers everything from mi0, and
 * setEntry swaps only the text after a line's first "=".
 */
#include "core/model/copy_buffer.h"

namespace qv {

void CopyBuffer::fill(const std::vector<std::string>& entries) {
    lines_.clear();
    lines_.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) lines_.push_back("mi" + std::to_string(i) + "=" + entries[i]);
}

std::string_view CopyBuffer::entryOf(std::string_view line) {
    size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

void CopyBuffer::setEntry(size_t i, const std::string& entry) {
    std::string& line = lines_.at(i);
    size_t eq = line.find('=');
    // A bad index makes at() throw std::out_of_range. "mi2=old" with entry "new" becomes
    // "mi2=new"; a line with no "=" gets one appended before the entry.
    line = (eq == std::string::npos ? line + "=" : line.substr(0, eq + 1)) + entry;
}

}  // namespace qv
