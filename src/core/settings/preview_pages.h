#pragma once
// The Options dialog without its widgets: the margin rule, the list of the
// user's preview pages with their insertion points, and what OK stores.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/preview_options.h"
#include "core/lang/default_texts.h"

namespace qv {

inline constexpr int kMaxMargin = 100;

// Where the menu goes in a page: `column` characters before it in `line` (0-based).
struct PagePosition {
    std::int32_t column = 0;
    std::int32_t line = 0;
};

// "column,line" as stored in FilePos; a part that is not a number reads as 0.
PagePosition ParseFilePos(std::string_view line);
std::string FilePosText(const PagePosition& pos);

// A margin field's text after a change: not a whole number, or negative,
// becomes "0"; above 100 becomes "100"; anything else stays as typed.
std::string LimitMarginText(std::string_view text);

// Row 0 is "Use Default Page"; row i + 1 is page i.
class PreviewPageList {
public:
    PreviewPageList() = default;
    // Missing positions read as 0,0.
    PreviewPageList(const std::vector<std::string>& fileList, const std::vector<std::string>& filePos);

    int rowCount() const { return int(paths_.size()) + 1; }
    std::string rowText(int row) const;
    // The row whose path equals previewFile (letter case ignored); row 0 for
    // an empty previewFile; -1 when the page is not listed.
    int rowOfPreviewFile(const std::string& previewFile) const;
    // Edit and Delete work on page rows only.
    static bool isEditableRow(int row) { return row > 0; }
    bool isPageRow(int row) const { return row > 0 && row < rowCount(); }

    // Letter case ignored.
    bool contains(const std::string& path) const;
    // Appends a page; false (nothing added) when it is listed already.
    bool add(const std::string& path, PagePosition pos);
    // Removes a page row; returns the row to select next: the one now at the
    // same position, or the last row when the removed row was the last.
    int remove(int row);
    PagePosition position(int row) const;
    void setPosition(int row, PagePosition pos);
    std::string path(int row) const;

    // The two stored lists.
    std::vector<std::string> fileList() const { return paths_; }
    std::vector<std::string> filePos() const;

private:
    std::vector<std::string> paths_;
    std::vector<PagePosition> positions_;
};

// OK of the dialog: margins and colour as given; a selected page row makes
// that page the preview page with its point, any other selection (the
// default page, or none) clears PreviewFile and keeps PosX and PosY.
void ApplyOptions(PreviewOptions& option, const PreviewPageList& pages, int selectedRow, const std::string& leftMargin,
                  const std::string& topMargin, const std::string& bgColor);

}  // namespace qv
