#include "core/document/document.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/project/project_writer.h"

namespace qv {
namespace {

TEST(Document, NewMenuHasOneItemAndEmptyPaths) {
    Document doc("C:\\Prog\\");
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
    EXPECT_TRUE(doc.writeControl(BuildEditTargets(doc.tree()), "edtTip", {{"edtTip", "a, b"}}).written);
    EXPECT_EQ(GetField(item->text(colProperties), ItemField::Tip), "a\\s b");
    doc.captionEdited(item, "Home");
    EXPECT_EQ(item->text(colStructure), "Home");
    EXPECT_EQ(GetField(item->text(colProperties), ItemField::Content), "Home");
    const std::string record = item->text(colProperties);
    doc.captionTyping(item, "Hom");
    doc.revertCaption(item, "Home", record);
    EXPECT_EQ(item->text(colProperties), record);
}

TEST(Document, OpenOfAMissingFileLeavesTheDocument) {
    Document doc("C:\\Prog\\");
    doc.newMenu();
    const std::string before = BuildProjectText(doc.tree(), doc.paths(), false);
    EXPECT_THROW(doc.open("/nonexistent/folder/menu.qvx"), FileError);
    EXPECT_EQ(BuildProjectText(doc.tree(), doc.paths(), false), before);
}

}  // namespace
}  // namespace qv
