#pragma once
// The structure tree as a Qt item model: a view of the core MenuTree, kept
// in step by the tree's change notifications (never by rescanning). One
// column, the caption; the top node is the single root row.
#include <QAbstractItemModel>

#include "core/model/menu_tree.h"

namespace qv {

class Document;

class MenuTreeModel : public QAbstractItemModel, private TreeObserver {
    Q_OBJECT
public:
    // Caption edits go through the document; without one the tree is read-only.
    MenuTreeModel(MenuTree& tree, Document* document, QObject* parent = nullptr);
    ~MenuTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Every node but the top node can be dragged; the top node and items take drops.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // Drag data carries a mark of this model, so a drop can tell a drag of
    // its own rows from data dragged in from elsewhere.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool isOwnDrag(const QMimeData* data) const;
    // Ends a caption edit: the caption and the item's content take the text.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QModelIndex indexOf(const MenuNode* node) const;
    static MenuNode* nodeAt(const QModelIndex& index);
    // Top node and separators keep their captions.
    bool captionEditable(const MenuNode* node) const;
    // Writes a caption being typed into the item's content, so the preview
    // follows the typing; the caption cell changes when the edit ends.
    void previewCaption(MenuNode* node, const QString& text);
    // Puts back the caption and item record an abandoned edit started from.
    void revertCaption(MenuNode* node, const std::string& caption, const std::string& record);

    MenuTree& tree() { return tree_; }

signals:
    void nodeExpandedChanged(const QModelIndex& index, bool expanded);
    void treeFocusChanged();
    void treeSelectionChanged();
    void captionEdited(MenuNode* node);

private:
    void nodeAboutToBeInserted(MenuNode* parent, size_t row) override;
    void nodeInserted(MenuNode* node) override;
    void nodeAboutToBeRemoved(MenuNode* node) override;
    void nodeRemoved(MenuNode* parent, size_t row) override;
    void nodeAboutToBeMoved(MenuNode* node, MenuNode* newParent, size_t destRow) override;
    void nodeMoved(MenuNode* node) override;
    void cellChanged(MenuNode* node, int column) override;
    void iconChanged(MenuNode* node) override;
    void expandedChanged(MenuNode* node) override;
    void treeAboutToBeReset() override;
    void treeReset() override;
    void focusChanged(MenuNode* node) override;
    void selectionChanged() override;

    MenuTree& tree_;
    Document* document_;
    bool moveAnnounced_ = false;
};

}  // namespace qv
