/*
 * Converts item lists to and from single strings: drop-down items with each item followed by a
 * bar, list items as lines.
 */
#include "core/lang/item_texts.h"

#include "core/support/text.h"

namespace qv {

std::string JoinDropDownItems(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += item + "|";
    return out;
}

// Splitting "a|b|" gives "a" and "b", since the closing bar adds no empty item, while "a||b" keeps
// the empty item between the bars.
std::vector<std::string> SplitDropDownItems(std::string_view text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        items.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return items;
}

std::string JoinListItems(const std::vector<std::string>& items) { return JoinLinesCrLf(items); }

std::vector<std::string> SplitListItems(std::string_view text) { return SplitLines(text); }

}  // namespace qv
