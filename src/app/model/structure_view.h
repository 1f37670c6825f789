#pragma once
// The structure tree's view. A slow click on the selected item renames it,
// as usual; but a plain click on one item of a multi-selection must select
// that item alone, or the next settings change would still go to every node
// of the old selection. QTreeView gives such a click to its rename trigger
// and keeps the selection; this view refuses the rename then.
#include <QTreeView>

namespace qv {

class StructureView : public QTreeView {
    Q_OBJECT
public:
    using QTreeView::QTreeView;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

}  // namespace qv
