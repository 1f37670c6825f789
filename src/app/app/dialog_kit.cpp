/*
 * Small helpers shared by the dialogs: an OK and Cancel button box wired to accept and reject, the
 * row of a list's selected current item, and shrinking and moving a window so it fits its screen.
 */
#include "app/app/dialog_kit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include "app/app/button_texts.h"

namespace qv {

// The ok out-parameter is optional and is left alone when it is null. The box is created as a
// child of the dialog.
QDialogButtonBox* OkCancelButtons(QDialog* dialog, QPushButton** ok) {
    auto* box = new QDialogButtonBox(dialog);
    QPushButton* okButton = box->addButton(TxtOk, QDialogButtonBox::AcceptRole);
    okButton->setObjectName("btnOK");
    box->addButton(TxtCancel, QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    if (ok) *ok = okButton;
    return box;
}

int SelectedListRow(const QListWidget* list) {
    QListWidgetItem* item = list->currentItem();
    // A current item that is not selected also gives -1.
    return item && item->isSelected() ? list->row(item) : -1;
}

void FitToScreen(QWidget* window) {
    // Falls back to the primary screen, and leaves the window unchanged when there is no screen at
    // all.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Room for the window manager's frame and title bar.
    const QSize room(qMax(200, area.width() - 16), qMax(150, area.height() - 48));
    // The minimum size is lowered first; otherwise the resize below it would be clamped back up.
    window->setMinimumSize(window->minimumSize().boundedTo(room));
    window->resize(window->size().boundedTo(room));
    // Only a top-level window whose frame sticks out is moved. It is centred, with offsets floored
    // at 0 so an oversized window keeps its top-left corner on screen.
    if (window->isWindow() && !area.contains(window->frameGeometry()))
        window->move(area.topLeft() + QPoint(qMax(0, (area.width() - window->width()) / 2),
                                             qMax(0, (area.height() - window->height()) / 2)));
}

}  // namespace qv
