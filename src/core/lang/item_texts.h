#pragma once
// How the items of a list control become one translatable text and back:
// drop-down items each followed by "|", list box items each followed by CR LF.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

std::string JoinDropDownItems(const std::vector<std::string>& items);
// "Top|Middle|Bottom|" and "Top|Middle|Bottom" both give three items; a
// final bar does not start another (empty) item.
std::vector<std::string> SplitDropDownItems(std::string_view text);

std::string JoinListItems(const std::vector<std::string>& items);
// Lines ended by CR LF, CR or LF; a final line break starts no further item.
std::vector<std::string> SplitListItems(std::string_view text);

}  // namespace qv
