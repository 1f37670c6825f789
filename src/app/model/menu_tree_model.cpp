/*
 * Adapts the core MenuTree to Qt's item model. Each QModelIndex carries its MenuNode pointer, and
 * the top node is the only row under the invisible root. Structure changes reach views through the
 * TreeObserver callbacks, which wrap each change the tree announces in Qt's matching begin and end
 * calls. Editability, caption previews and committed edits all go through the Document; without
 * one, nothing is editable, draggable or droppable. Drag data holds only a mark of this process
 * and model.
 */
#include "app/model/menu_tree_model.h"

#include "core/lang/lang_startup.h"

#include "app/model/item_icons.h"
#include <QCoreApplication>
#include <QMimeData>

#include "core/document/document.h"

namespace qv {

MenuTreeModel::MenuTreeModel(MenuTree& tree, Document* document, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), document_(document) {
    // The model stays registered until its destructor, so the referenced tree must outlive it.
    tree_.addObserver(this);
}

MenuTreeModel::~MenuTreeModel() { tree_.removeObserver(this); }

MenuNode* MenuTreeModel::nodeAt(const QModelIndex& index) {
    // The internal pointer is the node itself, as set by indexOf and index; an invalid index
    // stands for the invisible root.
    return index.isValid() ? static_cast<MenuNode*>(index.internalPointer()) : nullptr;
}

QModelIndex MenuTreeModel::indexOf(const MenuNode* node) const {
    if (!node) return {};
    // The row is the node's place among its siblings, so a third child gets row 2; the column is
    // 0.
    return createIndex(static_cast<int>(node->row()), 0, const_cast<MenuNode*>(node));
}

QModelIndex MenuTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0) return {};
    // Under the root only row 0 exists, and only while the tree has a top node.
    if (!parent.isValid()) return (row == 0 && !tree_.empty()) ? indexOf(tree_.top()) : QModelIndex();
    MenuNode* p = nodeAt(parent);
    // Rows past the parent's last child give an invalid index instead of reading out of range.
    if (static_cast<size_t>(row) >= p->childCount()) return {};
    return createIndex(row, 0, p->children()[static_cast<size_t>(row)]);
}

QModelIndex MenuTreeModel::parent(const QModelIndex& child) const {
    MenuNode* node = nodeAt(child);
    // A node whose parent() is null maps to the invisible root.
    return node ? indexOf(node->parent()) : QModelIndex();
}

int MenuTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.column() > 0) return 0;
    if (!parent.isValid()) return tree_.empty() ? 0 : 1;
    return static_cast<int>(nodeAt(parent)->childCount());
}

int MenuTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant MenuTreeModel::data(const QModelIndex& index, int role) const {
    MenuNode* node = nodeAt(index);
    if (!node) return {};
    switch (role) {
        case Qt::DisplayRole:
            // The top node's caption is the designer's own text, shown in the interface language.
            if (node->isTop()) return QString::fromStdString(TranslateText(node->text(colStructure)));
            return QString::fromStdString(node->text(colStructure));
        // The editor starts from the stored caption, not the translated text shown for the top
        // node.
        case Qt::EditRole: return QString::fromStdString(node->text(colStructure));
        // A negative image index shows no icon.
        case Qt::DecorationRole: return node->imageIndex() >= 0 ? QVariant(NodeIcon(node->imageIndex())) : QVariant();
        default: return {};
    }
}

QVariant MenuTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("Structure");
    return {};
}

bool MenuTreeModel::captionEditable(const MenuNode* node) const {
    return node && document_ && document_->editor().canEditCaption(node);
}

Qt::ItemFlags MenuTreeModel::flags(const QModelIndex& index) const {
    MenuNode* node = nodeAt(index);
    if (!node) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Drags exclude the top node, and drops exclude separators.
    if (captionEditable(node)) f |= Qt::ItemIsEditable;
    if (document_ && !node->isTop()) f |= Qt::ItemIsDragEnabled;
    if (document_ && !node->isSeparator()) f |= Qt::ItemIsDropEnabled;
    return f;
}

static const char* const kStructureDragFormat = "application/x-quorvane-structure-drag";

QStringList MenuTreeModel::mimeTypes() const { return {kStructureDragFormat}; }

// The process and this model: rows dragged from another window or program never match.
static QByteArray DragMark(const MenuTreeModel* model) {
    // The mark joins the process id and this model's address, such as "pid/address", so only a
    // drag of these rows compares equal.
    return QByteArray::number(QCoreApplication::applicationPid()) + "/" +
           QByteArray::number(reinterpret_cast<quintptr>(model));
}

QMimeData* MenuTreeModel::mimeData(const QModelIndexList& indexes) const {
    // An empty selection produces no drag data.
    if (indexes.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // The moved nodes are the tree's selection; the data only marks the drag.
    data->setData(kStructureDragFormat, DragMark(this));
    return data;
}

bool MenuTreeModel::isOwnDrag(const QMimeData* data) const {
    return data && data->data(kStructureDragFormat) == DragMark(this);
}

void MenuTreeModel::previewCaption(MenuNode* node, const QString& text) {
    // Nodes that cannot be edited are ignored, and without a document that is every node.
    if (captionEditable(node)) document_->captionTyping(node, text.toStdString());
}

void MenuTreeModel::revertCaption(MenuNode* node, const std::string& caption, const std::string& record) {
    if (document_ && node) document_->revertCaption(node, caption, record);
}

bool MenuTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    MenuNode* node = nodeAt(index);
    // Only edit-role writes to editable nodes are accepted; anything else returns false and
    // changes nothing.
    if (role != Qt::EditRole || !captionEditable(node)) return false;
    std::string caption = value.toString().toStdString();
    // The document takes the caption first, so listeners of captionEdited see the updated node.
    document_->captionEdited(node, caption);
    emit captionEdited(node);
    return true;
}

void MenuTreeModel::nodeAboutToBeInserted(MenuNode* parent, size_t row) {
    // Qt needs the parent index and row before the insert; nodeInserted closes the pair.
    beginInsertRows(indexOf(parent), static_cast<int>(row), static_cast<int>(row));
}
void MenuTreeModel::nodeInserted(MenuNode*) { endInsertRows(); }

void MenuTreeModel::nodeAboutToBeRemoved(MenuNode* node) {
    int row = static_cast<int>(node->row());
    // The row is read while the node is still in place, before the tree removes it.
    beginRemoveRows(indexOf(node->parent()), row, row);
}
void MenuTreeModel::nodeRemoved(MenuNode*, size_t) { endRemoveRows(); }

void MenuTreeModel::nodeAboutToBeMoved(MenuNode* node, MenuNode* newParent, size_t destRow) {
    int row = static_cast<int>(node->row());
    // Qt refuses moves that leave the order as it is; those need no notice.
    moveAnnounced_ = beginMoveRows(indexOf(node->parent()), row, row, indexOf(newParent), static_cast<int>(destRow));
}
void MenuTreeModel::nodeMoved(MenuNode*) {
    // endMoveRows is called only when beginMoveRows accepted; the flag is then reset for the next
    // move.
    if (moveAnnounced_) endMoveRows();
    moveAnnounced_ = false;
}

void MenuTreeModel::cellChanged(MenuNode* node, int column) {
    // Only the structure column feeds this model's single column.
    if (column != colStructure) return;
    QModelIndex i = indexOf(node);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void MenuTreeModel::iconChanged(MenuNode* node) {
    QModelIndex i = indexOf(node);
    emit dataChanged(i, i, {Qt::DecorationRole});
}

void MenuTreeModel::expandedChanged(MenuNode* node) { emit nodeExpandedChanged(indexOf(node), node->expanded()); }

// beginResetModel and endResetModel bracket a whole-tree rebuild, so views drop every index they
// hold.
void MenuTreeModel::treeAboutToBeReset() { beginResetModel(); }
void MenuTreeModel::treeReset() { endResetModel(); }
void MenuTreeModel::focusChanged(MenuNode*) { emit treeFocusChanged(); }
void MenuTreeModel::selectionChanged() { emit treeSelectionChanged(); }

}  // namespace qv
