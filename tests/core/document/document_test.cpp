/*
 * Tests Document: starting a new menu, setting web paths, writing panel controls and editing
 * captions, and opens that fail. The text from BuildProjectText serves as a snapshot of the
 * document, so comparing it before and after a call shows whether the call changed the menu or the
 * paths.
 */
#include "core/document/document.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/project/project_writer.h"

namespace qv {
namespace {

TEST(Document, NewMenuHasOneItemAndEmptyPaths) {
    Document doc("C:\\Prog\\");
    // The web path is set before newMenu on purpose: newMenu must reset the paths to empty and the
    // identifier counter to 1, and leave one focused item.
    doc.setWebPath(WebPath::Image, "img/");
    doc.newMenu();
    ASSERT_EQ(doc.tree().top()->childCount(), 1u);
    EXPECT_EQ(doc.tree().focused(), doc.tree().top()->children()[0]);
    EXPECT_EQ(doc.idCounter(), IdCounter(1));
    EXPECT_EQ(doc.paths(), ProjectPaths{});
}

TEST(Document, WebPathsChangeOnlyWhenTheTextDiffers) {
    Document doc("C:\\Prog\\");
    doc.newMenu();
    // setWebPath reports true only when the text changes, so setting the same text again returns
    // false.
    EXPECT_TRUE(doc.setWebPath(WebPath::LinkPrefix, "site/"));
    EXPECT_FALSE(doc.setWebPath(WebPath::LinkPrefix, "site/"));
    EXPECT_EQ(doc.paths().linkPrefix, "site/");
    EXPECT_EQ(doc.webPath(WebPath::LinkPrefix), "site/");
    EXPECT_EQ(doc.paths().imagePath, "");
}

TEST(Document, PanelWritesAndCaptionEditsReachTheRecords) {
    Document doc("C:\\Prog\\");
    doc.newMenu();
    MenuNode* item = doc.tree().focused();
    // The comma in the tip is stored escaped, so "a, b" becomes "a\s b" and the record keeps its
    // field count.
    EXPECT_TRUE(doc.writeControl(BuildEditTargets(doc.tree()), "edtTip", {{"edtTip", "a, b"}}).written);
    EXPECT_EQ(GetField(item->text(colProperties), ItemField::Tip), "a\\s b");
    // A finished caption edit updates both the tree text and the record's Content field.
    doc.captionEdited(item, "Home");
    EXPECT_EQ(item->text(colStructure), "Home");
    EXPECT_EQ(GetField(item->text(colProperties), ItemField::Content), "Home");
    const std::string record = item->text(colProperties);
    doc.captionTyping(item, "Hom");
    // Typing changes the record as it goes; revertCaption restores the caption and the record
    // saved before typing began.
    doc.revertCaption(item, "Home", record);
    EXPECT_EQ(item->text(colProperties), record);
}

TEST(Document, OpenOfAMissingFileLeavesTheDocument) {
    Document doc("C:\\Prog\\");
    doc.newMenu();
    const std::string before = BuildProjectText(doc.tree(), doc.paths(), false);
    // open of a path that does not exist throws FileError, and the document's text stays as
    // before.
    EXPECT_THROW(doc.open("/nonexistent/folder/menu.qvx"), FileError);
    EXPECT_EQ(BuildProjectText(doc.tree(), doc.paths(), false), before);
}

}  // namespace
}  // namespace qv

#include <fstream>

#include "support/temp_folder.h"

namespace qv {
namespace {

TEST(Document, AFailedOpenKeepsTheHistoryAndTheModifiedState) {
    Document doc("C:\\Prog\\");
    doc.newMenu();
    // One AddItem makes the document modified and leaves one undo step; a failed open must keep
    // both.
    doc.runCommand(TreeCommand::AddItem);
    ASSERT_TRUE(doc.modified());
    EXPECT_THROW(doc.open("/nonexistent/folder/menu.qvx"), FileError);
    EXPECT_TRUE(doc.modified());
    EXPECT_TRUE(doc.history().canUndo());
}

TEST(Document, ARecordShiftedByARawCommaIsReportedAndNeverRead) {
    testing::TempFolder folder;
    Document source("C:\\Prog\\");
    source.newMenu();
    std::string text = BuildProjectText(source.tree(), source.paths(), false);
    // The icon field of the item written raw, as an unescaped comma would be.
    const std::string record = source.tree().focused()->text(colProperties);
    // The focused item's Icon becomes "a" and "b.gif" is inserted after it, which gives one field
    // too many, as an unescaped comma in the file would.
    Fields fields = SplitRecord(record);
    fields[ItemField::Icon] = "a";
    fields.insert(fields.begin() + ItemField::Icon + 1, "b.gif");
    const std::string damaged = JoinRecord(fields);
    ASSERT_EQ(SplitRecord(damaged).size(), kItemFieldCount + 1);
    // The damaged record replaces the good one inside the whole project text before it is saved.
    text.replace(text.find(record), record.size(), damaged);
    const std::string path = folder.write("damaged.qvx", text);

    Document doc("C:\\Prog\\");
    doc.newMenu();
    const std::string before = BuildProjectText(doc.tree(), doc.paths(), false);
    try {
        doc.open(path);
        FAIL() << "a damaged record was read";
    } catch (const FileError& e) {
        // The error must name the damaged record and both field counts, and the target document
        // must be left unchanged.
        EXPECT_NE(std::string(e.what()).find("damaged item record"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("59 fields where 58 belong"), std::string::npos) << e.what();
    }
    EXPECT_EQ(BuildProjectText(doc.tree(), doc.paths(), false), before);
}

TEST(Document, SectionNamesInCapitalsOpenTheWholeMenu) {
    testing::TempFolder folder;
    Document source("C:\\Prog\\");
    source.newMenu();
    source.runCommand(TreeCommand::AddItem);
    std::string text = BuildProjectText(source.tree(), source.paths(), false);
    for (const char* section : {"[ver]", "[global]", "[menu]"}) {
        std::string upper = section;
        // Each bracketed section name is put in capitals; text.replace with upper.size() works
        // because the upper-case text has the same length as the name it replaces.
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        text.replace(text.find(section), upper.size(), upper);
    }
    Document doc("C:\\Prog\\");
    doc.open(folder.write("capitals.qvx", text));
    // Both items must load, which shows that section names are matched regardless of case.
    EXPECT_EQ(doc.tree().top()->childCount(), 2u);
}

}  // namespace
}  // namespace qv
