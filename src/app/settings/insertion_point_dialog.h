#pragma once
// The insertion-point picker ("Insert Menu"): a page's source, read-only,
// with the caret where the menu goes. OK takes the caret's line and column.
#include <QDialog>

#include "core/publish/page_lines.h"
#include "core/settings/preview_pages.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qv {

class InsertionPointDialog : public QDialog {
    Q_OBJECT
public:
    // Loads the page (an empty view when it cannot be read) with the caret at pos.
    InsertionPointDialog(const QString& page, PagePosition pos, QWidget* parent = nullptr);

    // The caret's point, counted as the page insertion counts.
    PagePosition caretPoint() const;
    // Moves the caret to a point (clamped to the page).
    void setCaretPoint(PagePosition pos);
    bool pageFound() const { return found_; }
    QPlainTextEdit* sourceView() const { return edtSource_; }

protected:
    // Translates the window the first time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void showCaret();

    PageLines lines_;
    bool found_ = false;
    QPlainTextEdit* edtSource_ = nullptr;
    QLabel* lblCaret_ = nullptr;
    QPushButton* btnOk_ = nullptr;
};

// Shows the picker; true with pos set to the new point when confirmed.
bool PickInsertionPoint(QWidget* parent, const QString& page, PagePosition& pos);

}  // namespace qv
