#pragma once
// The structure tree's view. A slow click on the selected item renames it,
// as usual; but a plain click on one item of a multi-selection must select
// that item alone, or the next settings change would still go to every node
// of the old selection. QTreeView gives such a click to its rename trigger
// and keeps the selection; this view refuses the rename then.
//
// Items are dragged within the view only; the view asks its owner whether a
// place takes the drop and hands the drop over instead of letting Qt move rows.
#include <QTreeView>
#include <functional>

namespace qv {

enum class DropPlace { OnItem, AboveItem, BelowItem };

class StructureView : public QTreeView {
    Q_OBJECT
public:
    explicit StructureView(QWidget* parent = nullptr);

    std::function<bool(const QModelIndex& target, DropPlace place)> acceptsDrop;
    std::function<void(const QModelIndex& target, DropPlace place)> onDrop;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool ownDrag(const QDropEvent* event) const;
    // Where a drop on target (the item under the pointer) would land; below
    // the last row it goes to the end of the menu, that is onto the top node.
    void dropTarget(QModelIndex& target, DropPlace& place) const;
};

}  // namespace qv
