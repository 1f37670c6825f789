#pragma once
// In-place caption editing in the structure tree. While the user types, the
// item's content follows each keystroke (so the preview shows it); Escape
// puts the item record back as it was before the edit.
#include <QPointer>
#include <QStyledItemDelegate>

#include "core/model/menu_tree.h"

namespace qv {

class MenuTreeModel;

class CaptionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    CaptionDelegate(MenuTreeModel* model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The tree follows the typing, and its change notice would reset the
    // editor's text and caret: an editor already showing the text is left alone.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Restores the caption and item record saved when the edit began.
    void revertEdit();

private:
    MenuTreeModel* model_;
    mutable MenuNode* editedNode_ = nullptr;
    mutable std::string recordBeforeEdit_;
    mutable std::string captionBeforeEdit_;
};

}  // namespace qv
