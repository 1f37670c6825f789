// The structure tree: the view kept in step with the core tree's focus and
// selection, the tree commands and their enabled states, caption editing.
#include <QAction>
#include <QItemSelectionModel>
#include <QMetaObject>
#include <QTreeView>
#include <algorithm>

#include "app/app/main_window.h"
#include "app/model/caption_delegate.h"
#include "app/model/menu_tree_model.h"
#include "core/model/tree_editor.h"

namespace qv {

void MainWindow::runTreeCommand(TreeCommand command) {
    try {
        document_->runCommand(command);  // refuses a command that is not available
    } catch (const std::exception& e) {
        // Copy of an item without record: the buffer stays empty.
        env_.prompts->showError(this, QString::fromStdString(e.what()));
    }
    syncViewFromTree();
    // A new item is named by typing right away.
    if (command == TreeCommand::AddItem || command == TreeCommand::AddSubItem) startCaptionEdit();
}

void MainWindow::syncViewFromTree() {
    if (syncing_) return;
    syncing_ = true;
    QItemSelectionModel* selection = tvStructure_->selectionModel();
    MenuNode* focused = tree().focused();
    QItemSelection wanted;
    for (MenuNode* node : tree().selection()) {
        QModelIndex index = model_->indexOf(node);
        wanted.select(index, index);
    }
    if (focused) {
        QModelIndex index = model_->indexOf(focused);
        // Make the focused node visible: expand its ancestors.
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) tvStructure_->expand(p);
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        tvStructure_->scrollTo(index);
    }
    selection->select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
    updateCommandStates();
}

void MainWindow::syncTreeFromView() {
    if (syncing_) return;
    syncing_ = true;
    QItemSelectionModel* selection = tvStructure_->selectionModel();
    MenuNode* current = MenuTreeModel::nodeAt(selection->currentIndex());
    std::vector<MenuNode*> selected;
    for (const QModelIndex& index : selection->selectedRows()) selected.push_back(MenuTreeModel::nodeAt(index));
    // Keep the order in which nodes were selected: earlier ones first.
    std::vector<MenuNode*> ordered;
    for (MenuNode* node : tree().selection())
        if (std::find(selected.begin(), selected.end(), node) != selected.end()) ordered.push_back(node);
    for (MenuNode* node : selected)
        if (std::find(ordered.begin(), ordered.end(), node) == ordered.end()) ordered.push_back(node);
    // A change that leaves nothing selected selects the focused node again.
    if (ordered.empty() && current) {
        ordered.push_back(current);
        selection->select(selection->currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (current != tree().focused()) tree().setFocused(current);
    if (ordered != tree().selection()) tree().setSelection(ordered);
    syncing_ = false;
    updateCommandStates();
}

void MainWindow::updateCommandStates() {
    // In TreeCommand order.
    const MainWindowActions& a = actions_;
    QAction* const commandActions[] = {a.addItem, a.addSubItem, a.addSeparator, a.deleteItem,
                                       a.moveUp,  a.moveDown,   a.copy,         a.cut,
                                       a.pasteAsChild, a.paste, a.duplicate};
    static_assert(std::size(commandActions) == std::size(kAllTreeCommands));
    const TreeCommandSet enabled = editor().enabledCommands();
    for (TreeCommand command : kAllTreeCommands)
        if (QAction* action = commandActions[static_cast<int>(command)]) action->setEnabled(enabled.has(command));
}

void MainWindow::endCaptionEdit(bool keepText) {
    QModelIndex index = tvStructure_->currentIndex();
    QWidget* editor = tvStructure_->indexWidget(index);
    if (!editor) return;
    auto* delegate = qobject_cast<CaptionDelegate*>(tvStructure_->itemDelegate());
    if (keepText) {
        QMetaObject::invokeMethod(tvStructure_, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(tvStructure_, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    } else {
        if (delegate) delegate->revertEdit();
        QMetaObject::invokeMethod(tvStructure_, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
    }
}


}  // namespace qv
