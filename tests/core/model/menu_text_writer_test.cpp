/*
 * Tests MenuTextWriter, which turns a MenuTree into menu text. nodeLines yields a node's item
 * record, its group record, each sub-item's record and a closing 3 line, and nodeText joins lines
 * with CRLF. menuText writes the whole tree. Calling nodeText with true sets relocatePaths, and
 * later menuText calls then write icon folders as <res>.
 */
#include "core/model/menu_text_writer.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/model/tree_structure_commands.h"

namespace qv {
namespace {

// Top node with item A (icon path set) opening a sub-menu with A1.
struct Menu {
    MenuTree tree;
    TreeStructureCommands structure{tree};
    MenuNode* a;
    Menu() {
        IdCounter c = 0;
        tree.setText(tree.top(), colProperties, DefaultGlobalRecord());
        a = tree.appendChild(tree.top());
        // The icon path lives in field 4 of the item record and is what relocation rewrites.
        tree.setText(a, colProperties, SetField(DefaultItemRecord("0", "A", c), 4, "C:\\i\\a.gif"));
        tree.setText(a, colGroupProperties, DefaultGroupRecord(c));
        tree.setText(tree.appendChild(a), colProperties, DefaultItemRecord("0", "A1", c));
    }
};

TEST(MenuText, NodeTextOfSubMenuOwnerEndsWithClosingLine) {
    Menu m;
    MenuTextWriter text(m.tree);
    const std::vector<std::string> lines = text.nodeLines(m.a, false);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], m.a->text(colProperties));
    EXPECT_EQ(lines[1], m.a->text(colGroupProperties));
    EXPECT_EQ(lines[2], m.a->firstChild()->text(colProperties));
    // The sub-menu owner ends with a closing 3 line, while a leaf sub-item gives its record
    // followed by CRLF.
    EXPECT_EQ(lines[3], "3");
    EXPECT_EQ(text.nodeText(m.a->firstChild(), false), m.a->firstChild()->text(colProperties) + "\r\n");
}

TEST(MenuText, TemplateFlagStaysForMenuText) {
    Menu m;
    MenuTextWriter text(m.tree);
    EXPECT_FALSE(text.relocatePaths);
    // Before the flag is set, icon paths appear unchanged.
    EXPECT_EQ(text.menuText().find("<res>"), std::string::npos);
    text.nodeText(m.a, true);
    EXPECT_TRUE(text.relocatePaths);
    const std::string stream = text.menuText();
    EXPECT_EQ(stream.substr(0, 2), "0,");
    EXPECT_NE(stream.find(",<res>\\a.gif,"), std::string::npos);
    // The text starts with a 0 field and ends with the sub-menu's closing line.
    EXPECT_EQ(stream.substr(stream.size() - 5), "\r\n3\r\n");
}

TEST(MenuText, ItemWithoutRecordIsAnInternalError) {
    Menu m;
    // This grandchild gets no record, so writing the menu throws an InternalError.
    m.tree.appendChild(m.a->firstChild());
    MenuTextWriter text(m.tree);
    try {
        text.menuText();
        FAIL();
    } catch (const InternalError& e) {
        EXPECT_STREQ(e.what(), "Internal error");
    }
}

}  // namespace
}  // namespace qv
