// Undo and redo in the window, drag and drop in the structure tree, the
// selection rules however a selection is made, and a tree that is ready for
// the keyboard: focus after start-up and New, naming new items by typing.
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/model/menu_tree_model.h"
#include "app/model/structure_view.h"
#include "core/model/records.h"
#include "core/project/project_writer.h"
#include "designer_harness.h"

using namespace qv;

namespace {

std::string ProjectText(MainWindow& w) { return BuildProjectText(w.tree(), w.paths(), false); }

// Shown and active, so keyboard focus and shortcuts behave as for a user.
bool Show(MainWindow& w) {
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// The in-place caption editor open on the current row, if any.
QLineEdit* CaptionEditor(MainWindow& w) {
    QTreeView* view = TestAccess(w).structureView();
    return qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
}

// Four top-level items, "Item 1" to "Item 4", built as a user would; the
// history is then emptied so each test starts from a clean state.
void FourItems(MainWindow& w) {
    QVERIFY(Show(w));
    for (int i = 1; i <= 3; ++i) {
        w.tree().focusOnly(w.tree().top()->lastChild());
        TestAccess(w).actions().addItem->trigger();
        QLineEdit* editor = CaptionEditor(w);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    int n = 1;
    for (MenuNode* item : w.tree().top()->children())
        w.document().captionEdited(item, "Item " + std::to_string(n++));
    w.document().history().clear();
}

void PressUndo(MainWindow& w) {
    TestAccess(w).structureView()->setFocus();
    QTest::keyClick(TestAccess(w).structureView(), Qt::Key_Z, Qt::ControlModifier);
}

QPoint RowCenter(QTreeView* view, const QModelIndex& index) { return view->visualRect(index).center(); }

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlZAfterDeleteAndRedoAgain() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        FourItems(w);
        QVERIFY(!TestAccess(w).actions().undo->isEnabled());
        QCOMPARE(TestAccess(w).actions().undo->text(), QString("Undo"));
        const std::string before = ProjectText(w);
        MenuNode* second = w.tree().top()->children()[1];
        w.tree().focusOnly(second);
        TestAccess(w).actions().deleteItem->trigger();
        const std::string deleted = ProjectText(w);
        QVERIFY(deleted != before);
        QCOMPARE(TestAccess(w).actions().undo->text(), QString("Undo Delete"));
        PressUndo(w);
        QCOMPARE(ProjectText(w), before);
        QCOMPARE(w.tree().focused(), second);
        QCOMPARE(MenuTreeModel::nodeAt(TestAccess(w).structureView()->currentIndex()), second);
        QVERIFY(!TestAccess(w).actions().undo->isEnabled());
        QCOMPARE(TestAccess(w).actions().redo->text(), QString("Redo Delete"));
        QTest::keyClick(TestAccess(w).structureView(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ProjectText(w), deleted);
        PressUndo(w);
        QTest::keyClick(TestAccess(w).structureView(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ProjectText(w), deleted);
        // A redone step is a change like any other, at once.
        QVERIFY(w.documentModified());
    }

    void ctrlZAfterAPanelEdit() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        FourItems(w);
        const std::string before = ProjectText(w);
        w.tree().focusOnly(w.tree().top()->children()[0]);
        auto* tip = w.findChild<QLineEdit*>("edtTip");
        QVERIFY(tip);
        tip->setFocus();
        QTest::keyClicks(tip, "Tip");
        QCOMPARE(GetField(w.tree().focused()->text(colProperties), ItemField::Tip), std::string("Tip"));
        // Three keystrokes, one step.
        QCOMPARE(TestAccess(w).actions().undo->text(), QString("Undo General Change"));
        TestAccess(w).actions().undo->trigger();
        QCOMPARE(ProjectText(w), before);
        QCOMPARE(tip->text(), QString());  // the panel shows the record again
        QVERIFY(!TestAccess(w).actions().undo->isEnabled());
    }

    void ctrlZAfterADragAndDrop() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.resize(1000, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FourItems(w);
        const std::string before = ProjectText(w);
        QTreeView* view = TestAccess(w).structureView();
        view->expandAll();
        MenuTreeModel* model = TestAccess(w).treeModel();
        MenuNode* first = w.tree().top()->children()[0];
        MenuNode* third = w.tree().top()->children()[2];
        const QModelIndex from = model->indexOf(first);
        const QModelIndex onto = model->indexOf(third);
        w.tree().focusOnly(first);
        // The events a drag of the first row onto the third sends to the view
        // (a real drag runs the platform's own loop, which the test platform lacks).
        std::unique_ptr<QMimeData> data(model->mimeData({from}));
        QVERIFY(data);
        const QPoint target = RowCenter(view, onto);
        QDragEnterEvent enter(RowCenter(view, from), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(target, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(target, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &drop);
        // Data from elsewhere is refused.
        QMimeData foreign;
        foreign.setText("x");
        QDragEnterEvent stranger(target, Qt::MoveAction, &foreign, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &stranger);
        QVERIFY(!stranger.isAccepted());
        QCOMPARE(first->parent(), third);
        QCOMPARE(TestAccess(w).actions().undo->text(), QString("Undo Move"));
        QVERIFY(third->hasValue(colGroupProperties));
        PressUndo(w);
        QCOMPARE(ProjectText(w), before);
        QCOMPARE(first->parent(), w.tree().top());
    }

    void dropsThatWouldBreakTheTreeAreRefused() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        FourItems(w);
        auto* view = qobject_cast<StructureView*>(TestAccess(w).structureView());
        QVERIFY(view && view->acceptsDrop && view->onDrop);
        MenuNode* first = w.tree().top()->children()[0];
        w.tree().focusOnly(first);
        const QModelIndex self = TestAccess(w).treeModel()->indexOf(first);
        QVERIFY(!view->acceptsDrop(self, DropPlace::OnItem));
        QVERIFY(view->acceptsDrop(TestAccess(w).treeModel()->indexOf(w.tree().top()->children()[3]), DropPlace::BelowItem));
        w.tree().focusOnly(w.tree().top());
        QVERIFY(!view->acceptsDrop(self, DropPlace::BelowItem));  // the top node never moves
    }

    void everyTopLevelItemSelectedByDragKeepsDeleteOff() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        FourItems(w);
        QTreeView* view = TestAccess(w).structureView();
        MenuTreeModel* model = TestAccess(w).treeModel();
        const auto& items = w.tree().top()->children();
        w.tree().focusOnly(items.front());
        // A drag over the rows: the selection grows first, the current row follows.
        QItemSelection rows(model->indexOf(items.front()), model->indexOf(items.back()));
        view->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->selectionModel()->setCurrentIndex(model->indexOf(items.back()), QItemSelectionModel::NoUpdate);
        QCOMPARE(w.tree().selection().size(), size_t(4));
        QCOMPARE(w.tree().focused(), items.back());
        QVERIFY(!TestAccess(w).actions().deleteItem->isEnabled());
        // Shift+Up from there leaves three: Delete comes back.
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(w.tree().selection().size() < 4);
        QVERIFY(TestAccess(w).actions().deleteItem->isEnabled());
        // Ctrl+A takes the top node too: Delete stays off.
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!TestAccess(w).actions().deleteItem->isEnabled());
    }

    void treeHasTheKeyboardAfterStartAndNew() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(Show(w));
        QCOMPARE(QApplication::focusWidget(), TestAccess(w).structureView());
        w.findChild<QLineEdit*>("edtTip")->setFocus();
        w.newCommand();
        QCOMPARE(QApplication::focusWidget(), TestAccess(w).structureView());
        // Insert adds an item at once.
        QTest::keyClick(TestAccess(w).structureView(), Qt::Key_Insert);
        QCOMPARE(w.tree().top()->childCount(), size_t(2));
    }

    void newItemsAreNamedByTyping() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(Show(w));
        TestAccess(w).actions().addItem->trigger();
        auto* editor = CaptionEditor(w);
        QCOMPARE(QApplication::focusWidget(), editor);
        QVERIFY(editor);
        QCOMPARE(editor->selectedText(), QString("New Menu Item"));
        QTest::keyClicks(editor, "Contact");
        QTest::keyClick(editor, Qt::Key_Return);
        MenuNode* added = w.tree().focused();
        QCOMPARE(added->text(colStructure), std::string("Contact"));
        QCOMPARE(GetField(added->text(colProperties), ItemField::Content), std::string("Contact"));
        // Escape keeps the default caption.
        TestAccess(w).actions().addSubItem->trigger();
        editor = CaptionEditor(w);
        QVERIFY(editor);
        QTest::keyClicks(editor, "Typed");
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(w.tree().focused()->text(colStructure), std::string("New Menu Item"));
        // The rename is a step of its own after the add.
        TestAccess(w).actions().undo->trigger();
        QCOMPARE(w.tree().focused(), added);
        QCOMPARE(TestAccess(w).actions().undo->text(), QString("Undo Rename"));
        TestAccess(w).actions().undo->trigger();
        QCOMPARE(added->text(colStructure), std::string("New Menu Item"));
    }

    void doubleClickEditsTheCaption() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(Show(w));
        QTreeView* view = TestAccess(w).structureView();
        const QModelIndex item = TestAccess(w).treeModel()->indexOf(w.tree().top()->children()[0]);
        view->expandAll();
        // The second press of a double click arrives as a double-click event.
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(view, item));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(view, item));
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(view, item));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(view, item));
        QVERIFY(CaptionEditor(w));
    }
};

QV_DESIGNER_TEST_MAIN(UndoTest)
#include "undo_test.moc"
