// The structure tree in the window: its nine commands through buttons,
// keyboard and context menu, their enabled states, the selection kept in
// step with the core tree, and in-place caption editing.
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeView>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/model/menu_tree_model.h"
#include "core/model/records.h"
#include "core/model/tree_editor.h"
#include "designer_harness.h"

using namespace qv;

namespace {
// The tree commands' actions in button order.
QList<QAction*> TreeActions(MainWindow& w) {
    const MainWindowActions& a = TestAccess(w).actions();
    return {a.addItem, a.addSubItem, a.addSeparator, a.deleteItem, a.moveUp, a.moveDown, a.copy, a.cut, a.paste};
}

// The enabled commands as a string of nine 0/1 flags, in button order.
QString Enabled(MainWindow& w) {
    QString flags;
    for (QAction* action : TreeActions(w)) flags += action->isEnabled() ? '1' : '0';
    return flags;
}

void Click(QTreeView* view, const QModelIndex& index, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
}

MenuNode* Caption(MainWindow& w, const std::string& caption) {
    for (MenuNode* n : w.tree().allNodes())
        if (n->text(colStructure) == caption) return n;
    return nullptr;
}
}  // namespace

class TreeCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void enabledStatesFollowFocusAndSelection() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QTreeView* view = TestAccess(w).structureView();
        MenuTreeModel* model = TestAccess(w).treeModel();
        // The only top-level item: no Delete, Cut or moves; Paste is off at start.
        QCOMPARE(Enabled(w), QString("111000100"));
        Click(view, model->index(0, 0));
        QCOMPARE(w.tree().focused(), w.tree().top());
        QCOMPARE(Enabled(w), QString("010000000"));

        w.tree().focusOnly(w.tree().allNodes()[1]);
        TestAccess(w).actions().addItem->trigger();
        TestAccess(w).actions().addItem->trigger();
        MenuNode* middle = w.tree().top()->children()[1];
        Click(view, model->indexOf(middle));
        QCOMPARE(w.tree().focused(), middle);
        QCOMPARE(Enabled(w), QString("111111110"));

        // Two selected nodes: only Delete.
        Click(view, model->indexOf(w.tree().top()->children()[2]), Qt::ControlModifier);
        QCOMPARE(w.tree().selection().size(), size_t(2));
        QCOMPARE(w.tree().selection()[0], middle);  // in the order they were selected
        QCOMPARE(Enabled(w), QString("000100000"));
        // Every top-level item selected: not even Delete.
        Click(view, model->indexOf(w.tree().top()->children()[0]), Qt::ControlModifier);
        QCOMPARE(Enabled(w), QString("000000000"));

        // The context menu offers the same actions with the same states.
        auto* menu = view->findChild<QMenu*>("pmStructure");
        QVERIFY(menu);
        for (QAction* action : TreeActions(w)) QVERIFY(menu->actions().contains(action));
    }

    void keyboardRunsTheCommands() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QTreeView* view = TestAccess(w).structureView();
        view->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        MenuNode* first = w.tree().allNodes()[1];

        QTest::keyClick(view, Qt::Key_Insert);
        QCOMPARE(w.tree().top()->childCount(), size_t(2));
        MenuNode* second = w.tree().focused();
        QCOMPARE(second->row(), size_t(1));

        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(second->row(), size_t(0));
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(second->row(), size_t(1));

        // Copy the first item, paste it as a child of the second (Ctrl+Shift+V):
        // a sub-menu with fresh ids.
        w.tree().focusOnly(first);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(TestAccess(w).actions().paste->isEnabled());
        QVERIFY(TestAccess(w).actions().pasteAsChild->isEnabled());
        w.tree().focusOnly(second);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(second->childCount(), size_t(1));
        QCOMPARE(second->imageIndex(), 7);
        QVERIFY(GetField(second->firstChild()->text(colProperties), ItemField::Id) !=
                GetField(first->text(colProperties), ItemField::Id));

        // Delete the pasted item: the sub-menu goes with it.
        w.tree().focusOnly(second->firstChild());
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(second->childCount(), size_t(0));
        QCOMPARE(second->imageIndex(), 1);
        QVERIFY(!second->hasValue(colGroupProperties));
        // Something stays focused and selected.
        QVERIFY(w.tree().focused());
        QCOMPARE(w.tree().selection().size(), size_t(1));
        QVERIFY(view->selectionModel()->isSelected(TestAccess(w).treeModel()->indexOf(w.tree().focused())));

        // A disabled command's shortcut does nothing: Delete on the only... top node.
        w.tree().focusOnly(w.tree().top());
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(w.tree().top()->childCount(), size_t(2));

        // Alt+Insert adds a sub-item; Ctrl+Insert copies, as everywhere on X11.
        w.tree().focusOnly(first);
        QTest::keyClick(view, Qt::Key_Insert, Qt::AltModifier);
        QCOMPARE(first->childCount(), size_t(1));
        QCOMPARE(w.tree().focused(), first->firstChild());
        QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(first->childCount(), size_t(1));
        const auto& copied = w.editor().copyBuffer().lines();
        QCOMPARE(copied.size(), size_t(1));
        QCOMPARE(copied[0], "mi0=" + first->firstChild()->text(colProperties));
    }

    void separatorButtonsAndIcons() {
        DesignerHarness h;
        MainWindow& w = h.window();
        TestAccess(w).actions().addSeparator->trigger();
        MenuNode* separator = w.tree().focused();
        QCOMPARE(separator->text(colStructure), std::string("----------"));
        QCOMPARE(separator->imageIndex(), 4);
        QVERIFY(!TestAccess(w).actions().addSubItem->isEnabled());
        QVERIFY(!TestAccess(w).actions().pasteAsChild->isEnabled());
    }

    void captionEditing() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTreeView* view = TestAccess(w).structureView();
        view->setFocus();
        MenuNode* item = w.tree().allNodes()[1];
        view->setCurrentIndex(TestAccess(w).treeModel()->indexOf(item));

        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Ho,me");
        // The content follows the typing, so the preview can show it.
        QCOMPARE(GetField(item->text(colProperties), ItemField::Content), std::string("Ho\\sme"));
        // Typing in the middle keeps the caret where it is.
        editor->setCursorPosition(2);
        QTest::keyClicks(editor, "X");
        QCOMPARE(editor->text(), QString("HoX,me"));
        // A typed backslash-r-backslash-n is doubled while typing and kept as a
        // line break once the edit ends.
        QTest::keyClicks(editor, "\\r\\n2");
        QCOMPARE(GetField(item->text(colProperties), ItemField::Content), std::string("HoX\\\\r\\\\n2\\sme"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(item->text(colStructure), std::string("HoX\\r\\n2,me"));
        QCOMPARE(GetField(item->text(colProperties), ItemField::Content), std::string("HoX\\r\\n2\\sme"));

        // Escape puts caption and content back.
        std::string record = item->text(colProperties);
        QTest::keyClick(view, Qt::Key_F2);
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, "zz");
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(item->text(colStructure), std::string("HoX\\r\\n2,me"));
        QCOMPARE(item->text(colProperties), record);

        // The top node opens no editor.
        view->setCurrentIndex(TestAccess(w).treeModel()->index(0, 0));
        QTest::keyClick(view, Qt::Key_F2);
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(w.tree().top()->text(colStructure), std::string("<Top Level Menu>"));

        // New ends an edit in progress, keeping the typed text.
        view->setCurrentIndex(TestAccess(w).treeModel()->indexOf(item));
        QTest::keyClick(view, Qt::Key_F2);
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Kept");
        std::string kept;
        // Look at the item just before New replaces the menu.
        connect(TestAccess(w).treeModel(), &QAbstractItemModel::modelAboutToBeReset, this,
                [&] { kept = item->text(colStructure); });
        // The typed caption is a change: New asks about it first.
        h.prompts.answers = {Answer::No};
        TestAccess(w).actions().newDocument->trigger();
        QCOMPARE(h.prompts.questions.size(), 1);
        QCOMPARE(kept, std::string("Kept"));
        QVERIFY(Caption(w, "New Menu Item"));
    }
};

QV_DESIGNER_TEST_MAIN(TreeCommandsTest)
#include "tree_commands_test.moc"
