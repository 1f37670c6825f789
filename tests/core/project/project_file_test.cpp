/*
 * Tests reading and writing project files. RestoreTreeFromText turns the "[ver]", "[global]" and
 * "[menu]" sections into a MenuTree, its paths and the highest id number, and BuildProjectText
 * writes them back. Menu entries are read by position: the first is the top node's global record
 * and item records become nodes. A group record after an item opens that item's children, and a
 * bare "3" closes them. Further tests cover malformed input, validation and saving to disk.
 */
#include <gtest/gtest.h>

#include "core/model/menu_text_writer.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/tree_structure_commands.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

const std::string kGlobal = DefaultGlobalRecord();

// Builds a default item record with a fixed id; the counter it would advance is thrown away.
std::string Item(const std::string& id, const std::string& caption, const std::string& type = "0") {
    IdCounter unused = 0;
    return SetField(DefaultItemRecord(type, caption, unused), ItemField::Id, id);
}
std::string Group(const std::string& id) {
    IdCounter unused = 0;
    return SetField(DefaultGroupRecord(unused), GroupField::Id, id);
}

// The seven header lines, with the three paths written as given, ending at the "[menu]" line.
std::string Header(const ProjectPaths& p = {}) {
    return "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=" + p.imagePath + "\r\nScriptPath=" + p.scriptPath +
           "\r\nLinkPrefixion=" + p.linkPrefix + "\r\n[menu]\r\n";
}

std::string Menu(const std::vector<std::string>& entries, const ProjectPaths& p = {}) {
    std::string s = Header(p);
    // Entry names are numbered from zero in list order, as the writer numbers them.
    for (size_t i = 0; i < entries.size(); ++i) s += "mi" + std::to_string(i) + "=" + entries[i] + "\r\n";
    return s;
}

struct Loaded {
    MenuTree tree;
    ProjectPaths paths;
    // Starts at -1, so each test sees only the value the reader stored.
    IdCounter counter = -1;
    std::vector<std::string> log;
    explicit Loaded(std::string_view text) {
        RestoreTreeFromText(text, tree, paths, counter, [this](const std::string& m) { log.push_back(m); });
    }
    MenuNode* child(size_t i) const { return tree.top()->children().at(i); }
};

// Shape of a tree as text: caption and icon per node, children in brackets.
std::string Shape(const MenuNode* n) {
    // Image indexes seen in these tests are -1 for the top node, 1 for a plain item and 7 for one
    // with children. Items of type "2", "1" and "3" show 4, 3 and 2.
    std::string s = n->text(colStructure) + ":" + std::to_string(n->imageIndex());
    if (n->hasChildren()) {
        s += "[";
        for (const MenuNode* c : n->children()) s += Shape(c) + " ";
        s += "]";
    }
    return s;
}

TEST(ProjectWriter, NewMenuIsExactlyNineLines) {
    MenuTree tree;
    TreeStructureCommands structure(tree);
    tree.setText(tree.top(), colProperties, kGlobal);
    MenuNode* item = tree.appendChild(tree.top());
    IdCounter counter = 0;
    tree.setText(item, colProperties, DefaultItemRecord("0", "New Menu Item", counter));
    // Seven header lines, the global entry and one item make nine. The counter starting at 0 gives
    // the id "kxe1".
    const std::string want =
        "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n"
        "mi0=0,v,,xy,,250,250,0,0,1,1,2,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,1px Solid "
        "#ACA899,left,#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,Default,Pointer,100%,100,0,\r\n"
        "mi1=2,kxe1,,New Menu Item,,,,,,,0,0,,,Arial,Arial,8pt,8pt,normal,normal,#000000,#FFFFFF,normal,"
        "normal,none,none,#FFFFFF,#60667B,,,1,1,1,1,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid "
        "#FFFFFF,1px "
        "Solid #FFFFFF,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,1px Solid "
        "#3A4057,middle,left,,,,_self,,,0,,,,,0,0,0,\r\n";
    EXPECT_EQ(BuildProjectText(tree, {}, false), want);
}

TEST(ProjectFile, NestedMenuWritesInDisplayOrderAndReadsBack) {
    const std::vector<std::string> entries = {kGlobal,       Item("kxe1", "A"),  Item("kxe2", "B"),
                                              Group("kxe5"), Item("kxe3", "B1"), Item("kxe4", "B2"),
                                              "3",           Item("kxe6", "C")};
    const std::string text = Menu(entries, {"img/", "js/", "http://x/"});
    Loaded l(text);
    // B's children are B1 and B2, the entries between the group record and "3", and C follows back
    // at the top level.
    EXPECT_EQ(Shape(l.tree.top()), "<Top Level Menu>:-1[A:1 B:7[B1:1 B2:1 ] C:1 ]");
    MenuNode* b = l.child(1);
    EXPECT_EQ(b->text(colGroupProperties), Group("kxe5"));
    EXPECT_FALSE(l.child(0)->hasValue(colGroupProperties));
    EXPECT_EQ(l.tree.top()->text(colProperties), kGlobal);
    EXPECT_EQ(l.paths, (ProjectPaths{"img/", "js/", "http://x/"}));
    // The counter is the highest id number read: 6, from "kxe6".
    EXPECT_EQ(l.counter, 6);
    EXPECT_TRUE(l.tree.top()->expanded());
    EXPECT_TRUE(b->expanded());
    // Written again, byte for byte.
    EXPECT_EQ(BuildProjectText(l.tree, l.paths, false), text);
    // The log records the three stages of a restore in order.
    EXPECT_EQ(l.log, (std::vector<std::string>{"begin restore tree...", "tree restored", "generate max id"}));
}

TEST(ProjectReader, LoadingIsAnnouncedAsOneReset) {
    struct Counting : TreeObserver {
        std::vector<std::string> events;
        void treeAboutToBeReset() override { events.push_back("about-reset"); }
        void treeReset() override { events.push_back("reset"); }
        void nodeInserted(MenuNode*) override { events.push_back("inserted"); }
        void cellChanged(MenuNode*, int) override { events.push_back("cell"); }
    } observer;
    MenuTree tree;
    TreeStructureCommands structure(tree);
    tree.addObserver(&observer);
    ProjectPaths paths;
    IdCounter counter = 0;
    RestoreTreeFromText(Menu({kGlobal, Item("kxe1", "A"), Item("kxe2", "B")}), tree, paths, counter);
    // The whole load reaches observers as one reset pair, with no insert or cell event per node.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"about-reset", "reset"}));
    EXPECT_EQ(tree.count(), 3u);
    tree.setText(tree.top(), colStructure, "x");  // notifications flow again afterwards
    EXPECT_EQ(observer.events.back(), "cell");
    tree.removeObserver(&observer);
}

TEST(ProjectReader, EntryNamesIgnoredAndOnlyFirstEqualsSeparates) {
    // The first entry becomes the global record even though it is named "mi5". Lines may end in LF
    // or a lone CR, and only the first "=" of a line splits name from record.
    std::string text = Header() + "mi5=" + kGlobal + "\r\nmi0=" + Item("kxe2", "x=y") +
                       "\nx=" + Item("kxe1", "Second") + "\r";
    Loaded l(text);
    ASSERT_EQ(l.tree.top()->childCount(), 2u);
    EXPECT_EQ(l.child(0)->text(colStructure), "x=y");
    EXPECT_EQ(l.child(1)->text(colStructure), "Second");
    EXPECT_EQ(l.tree.top()->text(colProperties), kGlobal);  // "Duration=0.5" intact
}

TEST(ProjectReader, SeparatorCaptionAndEscapedCaptionsKeptAsStored) {
    Loaded l(Menu({kGlobal, Item("kxe1", "whatever", "2"), Item("kxe2", "A\\sB"), Item("kxe3", "P", "1"),
                   Item("kxe4", "<b>", "3")}));
    // Captions are kept as stored, escapes such as "\s" and markup included. A type "2" item shows
    // a line of dashes whatever its caption.
    EXPECT_EQ(Shape(l.tree.top()), "<Top Level Menu>:-1[----------:4 A\\sB:1 P:3 <b>:2 ]");
}

TEST(ProjectReader, SkipsLinesThatAreNotEntries) {
    std::string shortItem = "2,kxe9,,Short,";
    // An empty record, short records such as "7,a,b," and "2,kxe9,,Short,", and lines without "="
    // are skipped. Their ids do not raise the counter, so only "kxe1" counts.
    Loaded l(Menu({kGlobal, "", "7,a,b,", shortItem, Item("kxe1", "A"), "no equals sign"}) + "junk\r\n");
    EXPECT_EQ(Shape(l.tree.top()), "<Top Level Menu>:-1[A:1 ]");
    EXPECT_EQ(l.counter, 1);
}

TEST(ProjectReader, HugeLinesNulBytesAndTruncationAreReadOrSkipped) {
    const std::string huge = "2," + std::string(1 << 20, 'x') + ",";
    std::string nulItem = Item("kxe2", std::string("a\0b", 3));
    const std::string text = Menu({kGlobal, huge, Item("kxe1", "A"), nulItem, std::string(3, '\0')});
    Loaded l(text);
    EXPECT_EQ(l.tree.top()->childCount(), 2u);  // the 1 MB record has two fields: skipped
    // A NUL inside a caption is kept and written back, while the skipped records, including the
    // one of three NUL bytes, vanish on writing.
    EXPECT_EQ(l.child(1)->text(colStructure), std::string("a\0b", 3));
    EXPECT_EQ(BuildProjectText(l.tree, l.paths, false), Menu({kGlobal, Item("kxe1", "A"), nulItem}));
    // Text cut at any of three points still leaves a top node.
    for (size_t cut : {text.size() / 2, text.size() - 5, size_t(30)}) {
        Loaded t(text.substr(0, cut));
        EXPECT_NE(t.tree.top(), nullptr);
    }
}

TEST(ProjectReader, FileWithoutMenuSectionGivesOnlyTopNode) {
    // Entries before any "[menu]" line are not menu entries, so only a top node without a global
    // record exists. The "[global]" paths are still read.
    Loaded l("[ver]\r\nver=1.1\r\n[global]\r\nImagePath=a\r\nmi0=" + Item("kxe1", "A") + "\r\n");
    EXPECT_EQ(l.tree.count(), 1u);
    EXPECT_FALSE(l.tree.top()->hasValue(colProperties));
    EXPECT_EQ(l.paths.imagePath, "a");
    EXPECT_EQ(l.counter, 0);
    Loaded empty("");
    EXPECT_EQ(empty.tree.count(), 1u);
}

TEST(ProjectReader, GroupRecordsNeverLandOnTopNodeAndDeepNestingIsSafe) {
    // A group record with no item before it and a "3" with no open group are ignored, so A and B
    // both stay at the top level.
    Loaded l(Menu({kGlobal, Group("kxe9"), Item("kxe1", "A"), "3", Item("kxe2", "B")}));
    EXPECT_FALSE(l.tree.top()->hasValue(colGroupProperties));
    EXPECT_EQ(Shape(l.tree.top()), "<Top Level Menu>:-1[A:1 B:1 ]");

    // 20000 levels: far deeper than a recursive reader or writer could go.
    std::vector<std::string> deep = {kGlobal};
    for (int i = 0; i < 20000; ++i) {
        deep.push_back(Item("kxe" + std::to_string(2 * i + 1), "n"));
        deep.push_back(Group("kxe" + std::to_string(2 * i + 2)));
    }
    deep.push_back(Item("kxe99999", "leaf"));
    Loaded d(Menu(deep));
    // 20000 items each open a group, then the leaf follows. The top node, 20000 items and the leaf
    // make 20002 nodes, and the leaf's 99999 is the highest id number.
    EXPECT_EQ(d.tree.count(), 20002u);
    EXPECT_EQ(d.counter, 99999);
    const std::string again = BuildProjectText(d.tree, d.paths, false);
    Loaded d2(again);
    EXPECT_EQ(d2.tree.count(), 20002u);
    EXPECT_EQ(BuildProjectText(d2.tree, d2.paths, false), again);
}

TEST(ProjectReader, ValidationLooksForThreeSectionLines) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The three section lines may come in any order and case, among other lines. A leading space,
    // a missing section or a NUL inside a line makes the text invalid.
    const Case cases[] = {
        {"[ver]\r\n[global]\r\n[menu]\r\n", true},
        {"[MENU]\n[Ver]\n[GLOBAL]", true},
        {"[menu]\r\nmi0=x\r\n[global]\r\nother\r\n[ver]\r\n", true},
        {"[ver]\r\n[global]\r\n [menu]\r\n", false},
        {"[ver]\r\n[menu]\r\n", false},
        {"", false},
        {std::string("[ver]\0\r\n[global]\r\n[menu]", 24), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsProjectText(c.text), c.valid) << c.text;
}

TEST(ProjectFile, ElevenEntriesNumberedWithoutGapsOrLeadingZeros) {
    MenuTree tree;
    TreeStructureCommands structure(tree);
    tree.setText(tree.top(), colProperties, kGlobal);
    for (int i = 1; i <= 10; ++i)
        tree.setText(tree.appendChild(tree.top()), colProperties, Item("kxe" + std::to_string(i), "i"));
    // The global record and ten items make eleven entries, mi0 to mi10, without zero padding.
    const std::string text = BuildProjectText(tree, {}, false);
    EXPECT_NE(text.find("\r\nmi10=2,kxe10,"), std::string::npos);
    EXPECT_EQ(text.find("mi01"), std::string::npos);
}

TEST(ProjectWriter, ItemWithoutRecordStopsSaveAndKeepsOldFile) {
    TempFolder dir;
    const std::string path = dir.write("menu.qvx", "previous");
    MenuTree tree;
    TreeStructureCommands structure(tree);
    tree.setText(tree.top(), colProperties, kGlobal);
    tree.appendChild(tree.top());  // no item record
    // The save fails before touching the target, so the old contents remain.
    EXPECT_THROW(SaveProjectTo(path, tree, {}, false), InternalError);
    EXPECT_EQ(dir.read("menu.qvx"), "previous");
    // A top node without record simply writes no "0" line.
    MenuTree bare;
    TreeStructureCommands s2(bare);
    EXPECT_EQ(BuildProjectText(bare, {}, false), Header());
}

TEST(ProjectFile, SaveCreatesWorkingFolderAndReportsUnwritableTarget) {
    TempFolder dir;
    MenuTree tree;
    TreeStructureCommands structure(tree);
    tree.setText(tree.top(), colProperties, kGlobal);
    // The last argument is a working folder, which the save creates first.
    SaveProjectTo(dir.file("work/Tmp.prj"), tree, {}, false, dir.file("work/"));
    EXPECT_EQ(dir.read("work/Tmp.prj"), BuildProjectText(tree, {}, false));
    try {
        SaveProjectTo(dir.file("missing/x.qvx"), tree, {}, false);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The error text carries the system's reason for the failed open.
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
    }
}

TEST(ProjectReader, MissingFileRaisesSystemReasonAndKeepsTree) {
    TempFolder dir;
    MenuTree tree;
    TreeStructureCommands structure(tree);
    tree.appendChild(tree.top());
    ProjectPaths paths;
    IdCounter counter = 7;
    // Reading and validating a missing file both throw FileError. The tree keeps its two nodes and
    // the counter stays 7.
    EXPECT_THROW(RestoreTree(dir.file("none.qvx"), tree, paths, counter), FileError);
    EXPECT_THROW(IsProjectFile(dir.file("none.qvx")), FileError);
    EXPECT_EQ(tree.count(), 2u);
    EXPECT_EQ(counter, 7);
}

}  // namespace
}  // namespace qv
