#pragma once
// Small pieces the designer's dialogs share.
class QDialog;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace qv {

// An OK and a Cancel button (named btnOK and btnCancel) wired to the
// dialog's accept and reject; ok receives the OK button when given.
QDialogButtonBox* OkCancelButtons(QDialog* dialog, QPushButton** ok = nullptr);

// The selected row of a single-selection list, or -1 when none is selected
// (a current row that is not selected does not count).
int SelectedListRow(const QListWidget* list);

// Keeps a window inside the available area of its screen (at any scale):
// its minimum size and size are cut to that area and it is moved into it.
void FitToScreen(QWidget* window);

}  // namespace qv
