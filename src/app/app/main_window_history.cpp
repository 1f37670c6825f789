// Undo and Redo: the Edit menu and toolbar entries over the document's edit
// history, and the structure tree's drag and drop, which is one undoable move.
#include <QAction>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QTreeView>

#include "app/app/main_window.h"
#include "app/lang/app_messages.h"
#include "app/lang/lang_properties.h"
#include "app/model/item_icons.h"
#include "app/model/menu_tree_model.h"
#include "app/model/structure_view.h"
#include "app/panels/settings_panel_area.h"
#include "core/lang/lang_startup.h"

namespace qv {

void MainWindow::buildHistoryActions() {
    auto* undo = actions_.undo = new QAction(CommandIcon("undo"), "Undo", this);
    undo->setObjectName("btnUndo");
    undo->setProperty(kKeepTextProperty, true);  // names the last step: set from the message table
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    connect(undo, &QAction::triggered, this, &MainWindow::undoCommand);
    auto* redo = actions_.redo = new QAction(CommandIcon("redo"), "Redo", this);
    redo->setObjectName("btnRedo");
    redo->setProperty(kKeepTextProperty, true);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(redo, &QAction::triggered, this, &MainWindow::redoCommand);
    // The toolbar keeps its captions and places: the step goes into the tooltip.
    // Its buttons carry no shortcut of their own (the menu entries have them).
    auto* undoButton = actions_.undoButton = new QAction(CommandIcon("undo"), "Undo", this);
    undoButton->setObjectName("btnUndoTool");
    undoButton->setProperty(kKeepTextProperty, true);  // set from the message table
    connect(undoButton, &QAction::triggered, this, &MainWindow::undoCommand);
    auto* redoButton = actions_.redoButton = new QAction(CommandIcon("redo"), "Redo", this);
    redoButton->setObjectName("btnRedoTool");
    redoButton->setProperty(kKeepTextProperty, true);
    connect(redoButton, &QAction::triggered, this, &MainWindow::redoCommand);
    document_->history().onChanged = [this] {
        updateHistoryActions();
        documentChanged();
    };
    updateHistoryActions();
}

void MainWindow::updateHistoryActions() {
    const EditHistory& history = document_->history();
    struct Entry {
        QAction* a;
        QAction* button;
        Msg verb, verbAndStep;
        bool enabled;
        std::string step;
    } entries[] = {{actions_.undo, actions_.undoButton, Msg::Undo, Msg::UndoStep, history.canUndo(), history.undoName()},
                   {actions_.redo, actions_.redoButton, Msg::Redo, Msg::RedoStep, history.canRedo(), history.redoName()}};
    for (const Entry& e : entries) {
        QAction* a = e.a;
        if (!a) continue;
        QString text = e.step.empty() ? Message(e.verb)
                                      : Message(e.verbAndStep).arg(QString::fromStdString(TranslateText(e.step)));
        a->setText(text);
        const QString tip = text + " (" + a->shortcut().toString(QKeySequence::NativeText) + ")";
        a->setToolTip(tip);
        a->setEnabled(e.enabled);
        if (e.button) {
            e.button->setText(Message(e.verb));
            e.button->setToolTip(tip);
            e.button->setEnabled(e.enabled);
        }
    }
}

void MainWindow::undoCommand() { replayHistoryStep(true); }
void MainWindow::redoCommand() { replayHistoryStep(false); }

void MainWindow::replayHistoryStep(bool undo) {
    // A caption being typed is finished first, as its own step.
    endCaptionEdit(true);
    if (!(undo ? document_->undo() : document_->redo())) return;
    syncViewFromTree();
    // A web path or a record of a selected node may have changed.
    if (panels_) panels_->refreshPanels();
}

void MainWindow::focusStructureTree() {
    if (tvStructure_) tvStructure_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::startCaptionEdit() {
    QModelIndex index = tvStructure_->currentIndex();
    if (!model_->captionEditable(MenuTreeModel::nodeAt(index))) return;
    tvStructure_->scrollTo(index);
    tvStructure_->setFocus(Qt::OtherFocusReason);
    tvStructure_->edit(index);
}

// The drop place as the document takes it: the new parent and the row among
// its children; a drop on an item makes the nodes its last children.
static MenuNode* DropParent(const QModelIndex& target, DropPlace place, int& row) {
    MenuNode* node = MenuTreeModel::nodeAt(target);
    if (!node) return nullptr;
    if (place == DropPlace::OnItem || node->isTop()) {
        row = int(node->childCount());
        if (node->isTop() && place == DropPlace::AboveItem) row = 0;
        return node;
    }
    row = int(node->row()) + (place == DropPlace::BelowItem ? 1 : 0);
    return node->parent();
}

static std::vector<MenuNode*> DraggedNodes(MenuTree& tree) {
    std::vector<MenuNode*> nodes;
    for (MenuNode* n : tree.selection())
        if (!n->isTop()) nodes.push_back(n);
    return nodes;
}

void MainWindow::connectDragAndDrop(StructureView* view) {
    view->acceptsDrop = [this](const QModelIndex& target, DropPlace place) {
        int row = 0;
        MenuNode* parent = DropParent(target, place, row);
        std::vector<MenuNode*> nodes = DraggedNodes(tree());
        return !nodes.empty() && editor().canMoveNodes(nodes, parent);
    };
    view->onDrop = [this](const QModelIndex& target, DropPlace place) {
        int row = 0;
        MenuNode* parent = DropParent(target, place, row);
        if (!parent) return;
        endCaptionEdit(true);
        document_->moveNodes(DraggedNodes(tree()), parent, size_t(row));
        syncViewFromTree();
    };
}

}  // namespace qv
