/*
 * Connects the tree's line editor to the model. createEditor saves the node's caption and record,
 * then forwards every keystroke to previewCaption. When the editor closes with RevertModelCache,
 * the saved pair goes to revertCaption. editedNode_ marks an edit in progress and is cleared on
 * every close.
 */
#include "app/model/caption_delegate.h"

#include <QLineEdit>

#include "app/model/menu_tree_model.h"

namespace qv {

CaptionDelegate::CaptionDelegate(MenuTreeModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {
    // A commit leaves what setData wrote; only the revert hint restores the saved texts.
    connect(this, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, EndEditHint hint) {
        if (hint == RevertModelCache) revertEdit();
        editedNode_ = nullptr;
    });
}

QWidget* CaptionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    MenuNode* node = MenuTreeModel::nodeAt(index);
    // Returning no editor refuses the edit for nodes the model will not rename.
    if (!model_->captionEditable(node)) return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    editedNode_ = node;
    recordBeforeEdit_ = node->text(colProperties);
    captionBeforeEdit_ = node->text(colStructure);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        MenuTreeModel* model = model_;
        connect(line, &QLineEdit::textEdited, line, [model, node](const QString& text) { model->previewCaption(node, text); });
    }
    return editor;
}

void CaptionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The model's change notice after each keystroke carries the same text, and skipping the
    // reload keeps the caret where the user left it.
    if (line && line->text() == index.data(Qt::EditRole).toString()) return;
    QStyledItemDelegate::setEditorData(editor, index);
}

void CaptionDelegate::revertEdit() {
    MenuNode* node = editedNode_;
    editedNode_ = nullptr;
    // editedNode_ is cleared before the check, so a second revert for the same edit does nothing.
    if (!node) return;
    model_->revertCaption(node, captionBeforeEdit_, recordBeforeEdit_);
}

}  // namespace qv
