/*
 * Tests NodeRecordsOfTree, which lists a MenuTree's record texts. The top node's properties come
 * first, then each node in order of creation rather than display. A node's group properties follow
 * it only when it has children.
 */
#include "core/publish/tree_records.h"

#include <gtest/gtest.h>

#include "core/model/menu_tree.h"

namespace qv {
namespace {

TEST(TreeRecords, CreationOrderWithGroupRecordsOnlyForNodesWithChildren) {
    MenuTree tree;
    // The top node is created only if the tree starts empty, so its text can then be set.
    if (tree.empty()) tree.createTop("<Top Level Menu>");
    tree.setText(tree.top(), colProperties, "global");
    MenuNode* a = tree.appendChild(tree.top());
    tree.setText(a, colProperties, "itemA");
    tree.setText(a, colGroupProperties, "groupA-unused");  // no children: not read
    MenuNode* b = tree.appendChild(tree.top());
    tree.setText(b, colProperties, "itemB");
    tree.setText(b, colGroupProperties, "groupB");
    // C is created after B but inserted at index 0. Its record still follows B's group record, so
    // creation order decides.
    MenuNode* c = tree.insertChild(tree.top(), 0);  // created after B, shown first
    tree.setText(c, colProperties, "itemC");
    MenuNode* b1 = tree.appendChild(b);
    tree.setText(b1, colProperties, "itemB1");

    EXPECT_EQ(NodeRecordsOfTree(tree),
              (std::vector<std::string>{"global", "itemA", "itemB", "groupB", "itemC", "itemB1"}));
}

}  // namespace
}  // namespace qv
