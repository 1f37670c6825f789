/*
 * Tests TMenuTree3, which turns a MenuTree into menu text. NodeLines gives a node's item record,
 * its group record, its sub-items' records and a closing 3 line, and NodeText joins lines with
 * CRLF. BuildMenuStream writes the whole tree. Passing true to NodeText sets RelocatePaths, and
 * BuildMenuStream then writes icon folders as <res>.
 */
#include "core/model/menu_text.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/model/tree_structure.h"

namespace qv {
namespace {

// Top node with item A (icon path set) opening a sub-menu with A1.
struct Menu {
    MenuTree tree;
    TTreeListStructure structure{tree};
    MenuNode* a;
    Menu() {
        IdCounter c = 0;
        tree.setText(tree.top(), colProperties, DefaultGlobalRecord());
        a = tree.appendChild(tree.top());
        // Field 4 of the item record holds the icon path, which the relocated output rewrites.
        tree.setText(a, colProperties, SetField(DefaultItemRecord("0", "A", c), 4, "C:\\i\\a.gif"));
        tree.setText(a, colGroupProperties, DefaultGroupRecord(c));
        tree.setText(tree.appendChild(a), colProperties, DefaultItemRecord("0", "A1", c));
    }
};

TEST(MenuText, NodeTextOfSubMenuOwnerEndsWithClosingLine) {
    Menu m;
    TMenuTree3 text(m.tree);
    const std::vector<std::string> lines = text.NodeLines(m.a, false);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], m.a->text(colProperties));
    EXPECT_EQ(lines[1], m.a->text(colGroupProperties));
    EXPECT_EQ(lines[2], m.a->firstChild()->text(colProperties));
    // A node that owns a sub-menu ends with a closing 3 line, while a plain sub-item gives its
    // record and one CRLF.
    EXPECT_EQ(lines[3], "3");
    EXPECT_EQ(text.NodeText(m.a->firstChild(), false), m.a->firstChild()->text(colProperties) + "\r\n");
}

TEST(MenuText, TemplateFlagStaysForBuildMenuStream) {
    Menu m;
    TMenuTree3 text(m.tree);
    EXPECT_FALSE(text.RelocatePaths);
    // Without the flag no path is rewritten, and the argument does not change that.
    EXPECT_EQ(text.BuildMenuStream("ignored").find("<res>"), std::string::npos);
    text.NodeText(m.a, true);
    EXPECT_TRUE(text.RelocatePaths);
    const std::string stream = text.BuildMenuStream("");
    EXPECT_EQ(stream.substr(0, 2), "0,");
    EXPECT_NE(stream.find(",<res>\\a.gif,"), std::string::npos);
    // The stream begins with a 0 field and ends with the sub-menu's closing line.
    EXPECT_EQ(stream.substr(stream.size() - 5), "\r\n3\r\n");
}

TEST(MenuText, ItemWithoutRecordIsAnInternalError) {
    Menu m;
    // A sub-item is added with no record written, and BuildMenuStream reports that as an
    // InternalError.
    m.tree.appendChild(m.a->firstChild());
    TMenuTree3 text(m.tree);
    try {
        text.BuildMenuStream("");
        FAIL();
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "Internal error");
    }
}

}  // namespace
}  // namespace qv
