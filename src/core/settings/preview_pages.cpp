/*
 * Holds the Options dialog's rules. It parses and writes the stored "column,line" points, clamps
 * margin text, and keeps preview pages in PreviewPageList. That list holds paths and positions in
 * two parallel vectors indexed by row minus one, because row 0 is the default page. ApplyOptions
 * copies the chosen row into PreviewOptions.
 */
#include "core/settings/preview_pages.h"

#include <climits>

#include "core/lang/messages.h"
#include "core/support/text.h"

namespace qv {

static std::int32_t Int32OrZero(std::string_view text) {
    long long v = 0;
    // Blanks around the number are ignored. Text that is not a whole number, or that does not fit
    // 32 bits, gives 0.
    if (!ParseInt(TrimBlanks(text), v) || v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<std::int32_t>(v);
}

PagePosition ParseFilePos(std::string_view line) {
    size_t comma = line.find(',');
    PagePosition pos;
    pos.column = Int32OrZero(line.substr(0, comma));
    pos.line = comma == std::string_view::npos ? 0 : Int32OrZero(line.substr(comma + 1));
    return pos;
}

std::string FilePosText(const PagePosition& pos) { return std::to_string(pos.column) + "," + std::to_string(pos.line); }

std::string LimitMarginText(std::string_view text) {
    long long v = 0;
    if (!ParseInt(text, v) || v < 0) return "0";
    // For example, "150" gives "100" and "-3" gives "0". Text within range is returned as typed.
    if (v > kMaxMargin) return std::to_string(kMaxMargin);
    return std::string(text);
}

PreviewPageList::PreviewPageList(const std::vector<std::string>& fileList, const std::vector<std::string>& filePos)
    : paths_(fileList) {
    // Every path gets a position, so both vectors keep the same length; add and remove also change
    // them together. Surplus FilePos lines are ignored.
    positions_.reserve(paths_.size());
    for (size_t i = 0; i < paths_.size(); ++i)
        positions_.push_back(i < filePos.size() ? ParseFilePos(filePos[i]) : PagePosition{});
}

std::string PreviewPageList::rowText(int row) const { return row == 0 ? MessageText(Msg::UseDefaultPage) : path(row); }

int PreviewPageList::rowOfPreviewFile(const std::string& previewFile) const {
    if (previewFile.empty()) return 0;
    for (size_t i = 0; i < paths_.size(); ++i)
        if (EqualsNoCase(paths_[i], previewFile)) return int(i) + 1;
    return -1;
}

bool PreviewPageList::contains(const std::string& path) const {
    for (const std::string& p : paths_)
        if (EqualsNoCase(p, path)) return true;
    return false;
}

bool PreviewPageList::add(const std::string& path, PagePosition pos) {
    if (contains(path)) return false;
    paths_.push_back(path);
    positions_.push_back(pos);
    return true;
}

int PreviewPageList::remove(int row) {
    // Row 0, negative rows and rows past the end are returned unchanged and nothing is removed.
    if (!isPageRow(row)) return row;
    paths_.erase(paths_.begin() + (row - 1));
    positions_.erase(positions_.begin() + (row - 1));
    // With three pages (rows 0 to 3), removing row 3 leaves rowCount 3 and returns 2. Removing the
    // only page returns 0, the default row.
    return row < rowCount() ? row : rowCount() - 1;
}

PagePosition PreviewPageList::position(int row) const { return isPageRow(row) ? positions_[size_t(row - 1)] : PagePosition{}; }

void PreviewPageList::setPosition(int row, PagePosition pos) {
    if (isPageRow(row)) positions_[size_t(row - 1)] = pos;
}

std::string PreviewPageList::path(int row) const { return isPageRow(row) ? paths_[size_t(row - 1)] : std::string(); }

std::vector<std::string> PreviewPageList::filePos() const {
    std::vector<std::string> lines;
    lines.reserve(positions_.size());
    for (const PagePosition& p : positions_) lines.push_back(FilePosText(p));
    return lines;
}

void ApplyOptions(PreviewOptions& option, const PreviewPageList& pages, int selectedRow, const std::string& leftMargin,
                  const std::string& topMargin, const std::string& bgColor) {
    option.leftMargin = leftMargin;
    option.topMargin = topMargin;
    option.bgColor = bgColor;
    if (pages.isPageRow(selectedRow)) {
        option.previewFile = pages.path(selectedRow);
        PagePosition pos = pages.position(selectedRow);
        option.posX = pos.column;
        option.posY = pos.line;
    } else {
        option.previewFile.clear();
    }
}

}  // namespace qv
