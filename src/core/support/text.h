#pragma once
// Small text helpers used across the core.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Removes trailing copies of one character ("a//" with '/' gives "a").
std::string TrimTrailing(std::string text, char c);

// ASCII-only case-insensitive comparison (names, tags, section lines).
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);

// Removes blanks (space, tab) at both ends.
std::string TrimBlanks(std::string_view text);

// Replaces every occurrence of `from` by `to`, left to right, without rescanning.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Cuts text into pieces at break characters: CR and LF always, and ',' too
// when commaBreaks. A CR LF pair counts as one break; a final break does not
// start another (empty) piece. The views point into text.
void SplitAtBreaks(std::string_view text, bool commaBreaks, std::vector<std::string_view>& out);

// Cuts text into lines: a line ends at CR, LF or CR LF; a final line break
// does not start another (empty) line.
std::vector<std::string> SplitLines(std::string_view text);

// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// The file name part of a path: the text after the last "\", "/" or ":".
std::string FileNamePart(std::string_view path);

// The folder part of a file path including its last "/" or "\"; "" when none.
std::string FolderOfPath(std::string_view path);

// Parses a decimal integer (optional sign, digits only); false when the text is not one.
bool ParseInt(std::string_view text, long long& value);

// The text without a leading UTF-8 byte-order mark, which some editors put
// in front of files they save.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace qv
