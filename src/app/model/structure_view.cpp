#include "app/model/structure_view.h"

#include <QItemSelectionModel>

namespace qv {

bool StructureView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Refused, the click goes on to select the item alone.
    if (trigger == SelectedClicked && selectionModel() && selectionModel()->selectedRows().size() > 1) return false;
    return QTreeView::edit(index, trigger, event);
}

}  // namespace qv
