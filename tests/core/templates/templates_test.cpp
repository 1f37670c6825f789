#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/records.h"
#include "core/project/project_paths.h"
#include "core/project/project_reader.h"
#include "core/model/template_form.h"
#include "core/templates/template_list.h"
#include "core/templates/template_preview.h"
#include "core/templates/template_save.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using testing::TempFolder;

const std::string kHeader = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n";

TEST(TemplateList, SortedByNameWithOnlyProjectFiles) {
    TempFolder dir;
    for (const char* name : {"Blue.qvx", "Amber.qvx", "notes.txt", "cyan.qvx", "Upper.QVX", ".qvx", "Blue.qvx.bak"})
        dir.write(name, kHeader);
    std::filesystem::create_directory(dir.file("Folder.qvx"));
    EXPECT_EQ(ListTemplates(dir.path()), (std::vector<std::string>{"Amber", "Blue", "cyan"}));
    EXPECT_TRUE(ListTemplates(dir.file("missing/")).empty());
    std::filesystem::create_directory(dir.file("empty"));
    EXPECT_TRUE(ListTemplates(dir.file("empty/")).empty());
}

TEST(TemplateList, FolderAndPathFollowTheInstallationFolder) {
    EXPECT_EQ(TemplatesFolder("C:\\Prog\\"), "C:\\Prog\\templates\\");
    EXPECT_EQ(TemplatesFolder("/opt/q/"), "/opt/q/templates/");
    EXPECT_EQ(TemplatePath(TemplatesFolder("C:\\Prog\\"), "Blue"), "C:\\Prog\\templates\\Blue.qvx");
    EXPECT_EQ(TemplateDisplayName("Amber.qvx"), "Amber");
}

TEST(TemplateList, UsableOnlyWhenReadableProjectFile) {
    TempFolder dir;
    std::string error;
    EXPECT_TRUE(IsUsableTemplate(dir.write("good.qvx", kHeader), error));
    EXPECT_FALSE(IsUsableTemplate(dir.write("bad.qvx", "[ver]\r\n[menu]\r\n"), error));
    EXPECT_EQ(error, kInvalidProjectMessage);
    error.clear();
    EXPECT_FALSE(IsUsableTemplate(dir.file("gone.qvx"), error));
    EXPECT_FALSE(error.empty());
}

std::string GroupWithId(const std::string& id) {
    IdCounter unused = 0;
    return SetField(DefaultGroupRecord(unused), GroupField::Id, id);
}

std::string Item(const std::string& id, const std::string& caption) {
    IdCounter unused = 0;
    return SetField(DefaultItemRecord("0", caption, unused), ItemField::Id, id);
}

TEST(TemplateSave, RepeatedGroupIdentifiersAreRenumberedFirstKept) {
    // A, B and C open sub-menus; B's repeats A's identifier in other letter case.
    const std::string text = kHeader + "mi0=" + DefaultGlobalRecord() + "\r\nmi1=" + Item("kxe1", "A") +
                             "\r\nmi2=" + GroupWithId("kxe4") + "\r\nmi3=" + Item("kxe2", "A1") + "\r\nmi4=3\r\nmi5=" +
                             Item("kxe3", "B") + "\r\nmi6=" + GroupWithId("KXE4") + "\r\nmi7=" + Item("kxe5", "B1") +
                             "\r\nmi8=3\r\nmi9=" + Item("kxe6", "C") + "\r\nmi10=" + GroupWithId("kxe7") +
                             "\r\nmi11=" + Item("kxe8", "C1") + "\r\nmi12=3\r\n";
    MenuTree tree;
    ProjectPaths paths;
    IdCounter counter = 0;
    RestoreTreeFromText(text, tree, paths, counter);
    ASSERT_EQ(counter, 8);
    auto groupId = [](const MenuNode* n) { return GetField(n->text(colGroupProperties), GroupField::Id); };
    const std::vector<MenuNode*> top = {tree.top()->firstChild(), tree.top()->firstChild()->nextSibling(),
                                        tree.top()->firstChild()->nextSibling()->nextSibling()};

    std::vector<MenuNode*> changed = RenumberDuplicateGroupIds(tree, counter);
    EXPECT_EQ(changed, std::vector<MenuNode*>{top[1]});
    EXPECT_EQ(groupId(top[0]), "kxe4");
    EXPECT_EQ(groupId(top[1]), "kxe9");
    EXPECT_EQ(groupId(top[2]), "kxe7");
    EXPECT_EQ(counter, 9);
    // Nothing repeats any more.
    EXPECT_TRUE(RenumberDuplicateGroupIds(tree, counter).empty());
}

TEST(TemplatePreview, PublishFormWithTheResourceAddressAsImageFolder) {
    // Addresses on the preview's own site.
    EXPECT_EQ(ResourceAddress("C:\\Apps\\X\\"), "/C:/Apps/X/res/");
    EXPECT_EQ(ResourceAddress("/opt/q/"), "/opt/q/res/");
    EXPECT_EQ(ResourceAddress("/opt/my q#2/"), "/opt/my%20q%232/res/");

    TempFolder dir;
    // A picture named outside res is looked for in res all the same.
    const std::string item = SetField(SetField(Item("kxe1", "Home"), ItemField::Arrow, "<res>\\chevron-right-dark.png"),
                                      ItemField::Icon, "/home/someone/private.png");
    const std::string path = dir.write("t.qvx", kHeader + "mi0=" + DefaultGlobalRecord() + "\r\nmi1=" + item + "\r\n");
    std::string error;
    std::vector<std::string> lines = TemplatePreviewScript(path, "/opt/q/", error);
    EXPECT_TRUE(error.empty()) << error;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("'/opt/q/res/chevron-right-dark.png'"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("'/opt/q/res/blank.gif'"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("'/opt/q/res/private.png'"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[1].find("/home/someone"), std::string::npos) << lines[1];
    EXPECT_EQ(lines.back(), "HideDiv();");

    EXPECT_FALSE(IsContextMenuTemplate(path));
    const std::string context = SetField(DefaultGlobalRecord(), GlobalField::MenuType, "2");
    EXPECT_TRUE(IsContextMenuTemplate(dir.write("c.qvx", kHeader + "mi0=" + context + "\r\nmi1=" + item + "\r\n")));
    EXPECT_FALSE(IsContextMenuTemplate(dir.file("gone.qvx")));

    lines = TemplatePreviewScript(dir.file("gone.qvx"), "/opt/q/", error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"HideDiv();"});
}

TEST(TemplateForm, OnlyMarkedReferencesPointIntoTheShippedFolder) {
    std::string item = Item("kxe1", "Products");
    item = SetField(item, ItemField::Arrow, "<res>\\chevron-right-dark.png");
    item = SetField(item, ItemField::ArrowOver, "<res>/chevron-right-light.png");
    item = SetField(item, ItemField::Icon, "pics\\home.gif");
    const std::string text = kHeader + "mi0=" + DefaultGlobalRecord() + "\r\nmi1=" + item + "\r\n";
    MenuTree tree;
    ProjectPaths paths;
    IdCounter counter = 0;
    RestoreTreeFromText(text, tree, paths, counter);
    EXPECT_TRUE(ResolveMarkedResourcePaths(tree, "/opt/q/"));
    const Fields f = SplitRecord(tree.top()->firstChild()->text(colProperties));
    EXPECT_EQ(f[ItemField::Arrow], "/opt/q/res/chevron-right-dark.png");
    EXPECT_EQ(f[ItemField::ArrowOver], "/opt/q/res/chevron-right-light.png");
    EXPECT_EQ(f[ItemField::Icon], "pics\\home.gif");
    EXPECT_FALSE(ResolveMarkedResourcePaths(tree, "/opt/q/"));
}

TEST(TemplatePreview, DefaultPageInsteadOfTheUsersPage) {
    PreviewOptions option;
    option.bgColor = "#EEEEEE";
    option.previewFile = "/home/u/site/index.htm";
    option.posY = 4;
    PreviewOptions shown = TemplatePreviewOption(option);
    EXPECT_EQ(shown.previewFile, "");
    EXPECT_EQ(shown.bgColor, "#EEEEEE");
    EXPECT_EQ(shown.posY, 4);
}

}  // namespace
}  // namespace qv
