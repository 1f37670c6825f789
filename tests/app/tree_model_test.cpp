// The structure tree model over the core tree: checked by Qt's model tester
// while the tree editor changes the tree every way it can.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "app/model/menu_tree_model.h"
#include "core/model/records.h"
#include "core/document/document.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "designer_harness.h"

using namespace qv;

namespace {
// Every row of the model matches the node it stands for, all the way down.
void CompareWithTree(const MenuTreeModel& model, const QModelIndex& index, const MenuNode* node) {
    // nodeAt maps a row back to its node. The check then compares caption and row count, and
    // recurses so that row i under an index stands for child i of its node.
    QCOMPARE(MenuTreeModel::nodeAt(index), node);
    QCOMPARE(index.data().toString().toStdString(), node->text(colStructure));
    QCOMPARE(model.rowCount(index), int(node->childCount()));
    for (size_t i = 0; i < node->childCount(); ++i)
        CompareWithTree(model, model.index(int(i), 0, index), node->children()[i]);
}
}  // namespace

// init and cleanup give each slot a fresh document and model.
class TreeModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;
    std::unique_ptr<MenuTreeModel> model;
    MenuTree& tree() { return doc->tree(); }

private slots:
    // The model is built over the tree before newMenu, so the new menu reaches it through its
    // change signals rather than at construction.
    void init() {
        doc = std::make_unique<Document>(QUORVANE_BIN_DIR);
        model = std::make_unique<MenuTreeModel>(tree(), doc.get());
        doc->newMenu();
    }
    // The model goes first, so it never outlives the tree it reads.
    void cleanup() {
        model.reset();
        doc.reset();
    }

    void followsEveryEdit() {
        // The tester checks every signal and answer of the model during the edits below, and
        // reports any breach as a QtTest failure.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        MenuNode* first = tree().allNodes()[1];
        tree().focusOnly(first);
        doc->editor().addItem();
        doc->editor().addSubItem();
        doc->editor().addSubItem();
        doc->editor().addSeparator();
        tree().focusOnly(first);
        doc->editor().moveDown();
        doc->editor().moveUp();
        MenuNode* owner = tree().top()->children()[1];
        tree().focusOnly(owner);
        doc->editor().copy();
        tree().focusOnly(first);
        doc->editor().paste();
        // A child of first and a separate top-level item are deleted together, which removes rows
        // from two different parents in one step.
        tree().setSelection({first->firstChild(), owner});
        tree().setFocused(owner);
        doc->editor().deleteSelected();
        CompareWithTree(*model, model->index(0, 0), tree().top());

        // A whole new tree from a project text resets the model.
        std::string text = BuildProjectText(tree(), doc->paths(), false);
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        doc->newMenu();
        ProjectPaths paths;
        IdCounter ids = 0;
        RestoreTreeFromText(text, tree(), paths, ids);
        // Rebuilding the tree from text must reset the model at least once instead of sending
        // row-by-row changes.
        QVERIFY(resets.count() >= 1);
        CompareWithTree(*model, model->index(0, 0), tree().top());
        // One top row, the top node, and nothing at row 1.
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(!model->index(1, 0).isValid());
    }

    void iconsFollowTheItemType() {
        MenuNode* item = tree().allNodes()[1];
        // The top node has no icon, while an item has one.
        QVERIFY(model->index(0, 0).data(Qt::DecorationRole).isNull());  // the top node has none
        QVERIFY(!model->indexOf(item).data(Qt::DecorationRole).isNull());
        QCOMPARE(item->imageIndex(), 1);
        QSignalSpy changes(model.get(), &QAbstractItemModel::dataChanged);
        tree().focusOnly(item);
        doc->editor().addSubItem();
        // Adding a sub-item moves the icon index from 1 to 7.
        QCOMPARE(item->imageIndex(), 7);
        bool iconChanged = false;
        // Looks for a dataChanged whose first index is the item and whose roles include
        // DecorationRole, so the view redraws the new icon.
        for (const auto& args : changes)
            if (args.at(0).toModelIndex() == model->indexOf(item) &&
                args.at(2).value<QList<int>>().contains(Qt::DecorationRole))
                iconChanged = true;
        QVERIFY(iconChanged);
        // The sub-menu variant is drawn differently from the plain one.
        QVERIFY(model->indexOf(item).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage() !=
                model->indexOf(item->firstChild()).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage());
    }

    void captionEditingRules() {
        MenuNode* item = tree().allNodes()[1];
        tree().focusOnly(item);
        doc->editor().addSeparator();
        MenuNode* separator = tree().focused();
        // The top node and separators cannot be edited, and setData on the top node is refused.
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(model->indexOf(separator)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->indexOf(item)) & Qt::ItemIsEditable);
        QVERIFY(!model->setData(model->index(0, 0), "X", Qt::EditRole));

        // The caption is stored as typed. In the content, a comma becomes \s, a typed \r\n stays
        // as it is, and plain text is unchanged.
        struct Case {
            const char* typed;
            const char* content;
        } cases[] = {{"A,B", "A\\sB"}, {"A\\r\\nB", "A\\r\\nB"}, {"Home", "Home"}};
        for (const Case& c : cases) {
            QVERIFY(model->setData(model->indexOf(item), QString(c.typed), Qt::EditRole));
            QCOMPARE(item->text(colStructure), std::string(c.typed));
            QCOMPARE(GetField(item->text(colProperties), ItemField::Content), std::string(c.content));
        }
        // While typing the content follows, escaped.
        model->previewCaption(item, "a\\b");
        QCOMPARE(GetField(item->text(colProperties), ItemField::Content), std::string("a\\\\b"));
    }
};

QV_DESIGNER_TEST_MAIN(TreeModelTest)
#include "tree_model_test.moc"
