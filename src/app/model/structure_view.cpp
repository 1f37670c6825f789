#include "app/model/structure_view.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>

#include "app/model/menu_tree_model.h"

namespace qv {

StructureView::StructureView(QWidget* parent) : QTreeView(parent) {
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // Not InternalMove: the view itself refuses drags that are not its own
    // (ownDrag), and Qt must never move or remove rows on its own.
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

bool StructureView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Refused, the click goes on to select the item alone.
    if (trigger == SelectedClicked && selectionModel() && selectionModel()->selectedRows().size() > 1) return false;
    return QTreeView::edit(index, trigger, event);
}

void StructureView::dropTarget(QModelIndex& target, DropPlace& place) const {
    switch (dropIndicatorPosition()) {
        case AboveItem: place = DropPlace::AboveItem; break;
        case BelowItem: place = DropPlace::BelowItem; break;
        case OnItem: place = DropPlace::OnItem; break;
        case OnViewport:
            // Below the last row: the end of the menu, that is on the top node.
            target = model() ? model()->index(0, 0) : QModelIndex();
            place = DropPlace::OnItem;
            return;
    }
}

bool StructureView::ownDrag(const QDropEvent* event) const {
    auto* tree = qobject_cast<const MenuTreeModel*>(model());
    return tree && tree->isOwnDrag(event->mimeData());
}

void StructureView::dragEnterEvent(QDragEnterEvent* event) {
    if (!ownDrag(event)) {
        event->ignore();
        return;
    }
    QTreeView::dragEnterEvent(event);
}

void StructureView::dragMoveEvent(QDragMoveEvent* event) {
    QTreeView::dragMoveEvent(event);
    if (!ownDrag(event)) {
        event->ignore();
        return;
    }
    QModelIndex target = indexAt(event->position().toPoint());
    DropPlace place = DropPlace::OnItem;
    dropTarget(target, place);
    if (!target.isValid() || (acceptsDrop && !acceptsDrop(target, place))) event->ignore();
}

void StructureView::dropEvent(QDropEvent* event) {
    if (!ownDrag(event)) {
        event->ignore();
        return;
    }
    QModelIndex target = indexAt(event->position().toPoint());
    DropPlace place = DropPlace::OnItem;
    dropTarget(target, place);
    // The owner moves the nodes; Qt must not remove any rows afterwards.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (target.isValid() && onDrop) onDrop(target, place);
}

}  // namespace qv
