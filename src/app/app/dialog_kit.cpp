#include "app/app/dialog_kit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>

#include "app/app/button_texts.h"

namespace qv {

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
    return item && item->isSelected() ? list->row(item) : -1;
}

}  // namespace qv
