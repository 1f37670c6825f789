/*
 * Tests how image and cursor paths in records are made portable when a project or template is
 * written, and turned back into real paths when it is read. On writing, a file in the
 * installation's res folder becomes a "<res>\" marker and a file below the project folder becomes
 * a path relative to it. On reading, markers resolve into the current installation's res folder
 * and relative paths into the project file's folder. Most tests build a MenuTree, write it with
 * BuildProjectText, restore it with RestoreTreeFromText and then resolve it. Each round trip
 * therefore passes through the writer, the reader and a resolver in that order.
 */
#include "core/model/template_form.h"

#include <gtest/gtest.h>

#include "core/model/records.h"
#include "core/model/tree_structure_commands.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"

namespace qv {
namespace {

// SetField is applied pair by pair, so an out-of-range position throws exactly as a direct
// SetField would.
std::string WithFields(std::string record, const std::vector<std::pair<size_t, std::string>>& changes) {
    for (const auto& [pos, value] : changes) record = SetField(record, pos, value);
    return record;
}

// RelocateRecord keeps only the file name of each non-empty path field and prefixes "<res>\",
// whatever folder the file was in. Which positions count as paths depends on the record kind in
// field 0: 4 and 52 for an item, 18 and 26 for the global record, 14 for a group. Field 3 looks
// like a path but is not treated as one.
TEST(TemplateForm, RelocatesOnlyNonEmptyPathFields) {
    IdCounter c = 0;
    const std::string item =
        WithFields(DefaultItemRecord("0", "A", c),
                   {{4, "C:\\Pics\\a.gif"}, {52, "/srv/img/b c.png"}, {3, "C:\\not\\a\\path"}});
    Fields f = SplitRecord(RelocateRecord(item));
    EXPECT_EQ(f[4], "<res>\\a.gif");
    // Forward slashes count as separators too, and a space in the file name survives.
    EXPECT_EQ(f[52], "<res>\\b c.png");
    EXPECT_EQ(f[3], "C:\\not\\a\\path");
    EXPECT_EQ(f[5], "");

    const std::string global =
        WithFields(DefaultGlobalRecord(), {{18, "D:bg.jpg"}, {26, "C:\\Cur\\hand.cur"}, {27, "pOiNtEr"}});
    Fields g = SplitRecord(RelocateRecord(global));
    // A drive prefix with no separator ("D:bg.jpg") is stripped as well.
    EXPECT_EQ(g[18], "<res>\\bg.jpg");
    EXPECT_EQ(g[26], "<res>\\hand.cur");
    // Position 27 is not a path field and keeps its text, including its case.
    EXPECT_EQ(g[27], "pOiNtEr");
    Fields emptyCursor = SplitRecord(RelocateRecord(WithFields(DefaultGlobalRecord(), {{26, ""}})));
    EXPECT_EQ(emptyCursor[26], "");

    const std::string group = WithFields(DefaultGroupRecord(c), {{14, "x\\y\\z.gif"}});
    EXPECT_EQ(SplitRecord(RelocateRecord(group))[14], "<res>\\z.gif");
    // Records of another kind, short records and the closing line pass unchanged.
    EXPECT_EQ(RelocateRecord("3"), "3");
    EXPECT_EQ(RelocateRecord("9,a\\b,"), "9,a\\b,");
    // This separator record is short, but it has a position 4, so that field is still relocated.
    EXPECT_EQ(RelocateRecord("2,kxe1,,c,p\\q.gif,"), "2,kxe1,,c,<res>\\q.gif,");
}

// With the third argument true, BuildProjectText writes path fields as "<res>\" markers.
// ResolveResourcePaths then joins each marker to installDir plus "res" using the folder's own
// separator style, so "C:\Prog\" gives backslashes and "/opt/..." gives forward slashes.
TEST(TemplateForm, SaveThenLoadResolvesIntoInstallationFolder) {
    IdCounter c = 0;
    MenuTree tree;
    TreeStructureCommands s(tree);
    tree.setText(tree.top(), colProperties, WithFields(DefaultGlobalRecord(), {{26, "C:\\Cur\\hand.cur"}}));
    MenuNode* a = tree.appendChild(tree.top());
    tree.setText(a, colProperties, WithFields(DefaultItemRecord("0", "A", c), {{4, "C:\\Pics\\a.gif"}}));
    // As the designer stores a typed path: "\\s" would stand for a comma.
    tree.setText(a, colGroupProperties,
                 WithFields(DefaultGroupRecord(c), {{14, EscapePathText("C:\\Pics\\sub.gif")}}));
    // The child makes A the owner of a sub-menu, which is why its group record takes part in
    // writing and resolving.
    tree.setText(tree.appendChild(a), colProperties, DefaultItemRecord("0", "A1", c));

    const std::string text = BuildProjectText(tree, {}, true);
    EXPECT_NE(text.find(",<res>\\a.gif,"), std::string::npos);
    // The cursor file is relocated, while position 27 next to it is written as "Pointer".
    EXPECT_NE(text.find(",<res>\\hand.cur,Pointer,"), std::string::npos);

    struct Case {
        std::string installDir, icon, cursor, groupBg;
    };
    const Case cases[] = {
        {"C:\\Prog\\", "C:\\Prog\\res\\a.gif", "C:\\Prog\\res\\hand.cur", "C:\\Prog\\res\\sub.gif"},
        {"/opt/quorvane/", "/opt/quorvane/res/a.gif", "/opt/quorvane/res/hand.cur",
         "/opt/quorvane/res/sub.gif"},
    };
    for (const Case& k : cases) {
        MenuTree loaded;
        ProjectPaths paths;
        IdCounter counter = 0;
        RestoreTreeFromText(text, loaded, paths, counter);
        ResolveResourcePaths(loaded, k.installDir);
        MenuNode* la = loaded.top()->firstChild();
        EXPECT_EQ(GetField(la->text(colProperties), 4), k.icon);
        // The group background was stored escaped, so it is unescaped before comparing.
        EXPECT_EQ(UnescapePathText(GetField(la->text(colGroupProperties), 14)), k.groupBg);
        EXPECT_EQ(GetField(loaded.top()->text(colProperties), 26), k.cursor);
        EXPECT_EQ(GetField(loaded.top()->text(colProperties), 27), "Pointer");
        // An empty icon field stays empty and gets no folder prefix.
        EXPECT_EQ(GetField(la->firstChild()->text(colProperties), 4), "");
    }
}

TEST(TemplateForm, ResolveRedirectsPathsWithoutMarkerToo) {
    IdCounter c = 0;
    MenuTree tree;
    TreeStructureCommands s(tree);
    MenuNode* a = tree.appendChild(tree.top());
    tree.setText(a, colProperties, WithFields(DefaultItemRecord("0", "A", c), {{51, "http://host/pic.gif"}}));
    // A group record on an item without children is left alone.
    tree.setText(a, colGroupProperties, WithFields(DefaultGroupRecord(c), {{14, "C:\\x.gif"}}));
    ResolveResourcePaths(tree, "C:\\Prog\\");
    EXPECT_EQ(GetField(a->text(colProperties), 51), "C:\\Prog\\res\\pic.gif");
    EXPECT_EQ(GetField(a->text(colGroupProperties), 14), "C:\\x.gif");
}

// Only files lying directly in installDir + "res/" are marked. Files in a subfolder, in a folder
// whose name merely begins with "res", outside the installation, or an empty field all keep their
// text.
TEST(TemplateForm, MarksOnlyFilesOfTheInstallationsResFolder) {
    struct Case {
        const char* installDir;
        std::string path, saved;
    } cases[] = {
        {"/opt/quorvane/", "/opt/quorvane/res/chevron-down-light.png", "<res>\\chevron-down-light.png"},
        {"/opt/quorvane/", "/opt/quorvane/res/sub/own.png", "/opt/quorvane/res/sub/own.png"},
        {"/opt/quorvane/", "/opt/quorvane/resources/a.png", "/opt/quorvane/resources/a.png"},
        {"/opt/quorvane/", "/home/u/site/logo.png", "/home/u/site/logo.png"},
        {"/opt/quorvane/", "", ""},
        {"C:\\Prog\\", "C:\\Prog\\res\\arrow.gif", "<res>\\arrow.gif"},
    };
    for (const Case& c : cases) {
        IdCounter ids = 0;
        const std::string item = WithFields(DefaultItemRecord("0", "A", ids), {{ItemField::Arrow, c.path}});
        EXPECT_EQ(GetField(MarkInstalledResources(item, c.installDir), ItemField::Arrow), c.saved) << c.path;
    }
    // A standard cursor name is no path; a cursor file of the installation is.
    const std::string global = WithFields(DefaultGlobalRecord(), {{GlobalField::Cursor, "pointer"},
                                                                  {GlobalField::LinkCursor, "/opt/quorvane/res/hand.cur"}});
    const Fields marked = SplitRecord(MarkInstalledResources(global, "/opt/quorvane/"));
    EXPECT_EQ(marked[GlobalField::Cursor], "pointer");
    EXPECT_EQ(marked[GlobalField::LinkCursor], "<res>\\hand.cur");
}

TEST(TemplateForm, ATemplateSavedOnOneInstallationOpensWithItsImagesOnAnother) {
    MenuTree tree;
    ProjectPaths paths;
    IdCounter counter = 0;
    RestoreTree(std::string(QUORVANE_SOURCE_DIR) + "templates/Midnight Bar.qvx", tree, paths, counter);
    // The template holds markers, so resolving it is expected to report a change.
    ASSERT_TRUE(ResolveMarkedResourcePaths(tree, "/opt/first/"));
    // Passing the installation folder makes the writer turn that folder's res files back into
    // markers, so no "/opt/first/" survives.
    const std::string saved = BuildProjectText(tree, paths, false, "/opt/first/");
    EXPECT_EQ(saved.find("/opt/first/"), std::string::npos);
    EXPECT_NE(saved.find("<res>\\chevron-down-light.png"), std::string::npos);

    MenuTree reopened;
    RestoreTreeFromText(saved, reopened, paths, counter);
    ASSERT_TRUE(ResolveMarkedResourcePaths(reopened, "/usr/lib/second/"));
    size_t arrows = 0;
    for (const MenuNode* n : reopened.allNodes()) {
        // Only nodes below the top that own a sub-menu (that is, have a group record) are checked.
        // Each one's arrow must now point into the second installation.
        if (n->isTop() || !n->hasValue(colGroupProperties)) continue;
        const std::string arrow = GetField(n->text(colProperties), ItemField::Arrow);
        EXPECT_EQ(arrow.rfind("/usr/lib/second/res/chevron-", 0), 0u) << arrow;
        ++arrows;
    }
    // Guards against the loop passing without having checked anything.
    EXPECT_GT(arrows, 0u);
    // Without an installation folder the text is written as the tree holds it.
    EXPECT_NE(BuildProjectText(tree, paths, false).find("/opt/first/res/"), std::string::npos);
}

// MarkProjectRelative rewrites a path below the folder as a relative path with forward slashes.
// The prefix must end at a folder boundary, so "/home/u/sitemap" does not match. Any ".." segment
// keeps the path absolute, but "logo..png" is not such a segment. URLs and empty fields are left
// alone.
TEST(TemplateForm, ImagesBelowTheProjectFolderAreWrittenRelativeToIt) {
    const std::string folder = "/home/u/site/";
    struct Case {
        std::string path, saved;
    } cases[] = {
        {"/home/u/site/logo.png", "logo.png"},
        {"/home/u/site/img/deep/a b#c.png", "img/deep/a b#c.png"},
        {"/home/u/site/img/a,b.png", "img/a,b.png"},  // the comma is escaped and read back
        {"/home/u/sitemap/x.png", "/home/u/sitemap/x.png"},
        {"/home/u/other/x.png", "/home/u/other/x.png"},
        {"/home/u/site/../secret.png", "/home/u/site/../secret.png"},
        {"/home/u/site/img/../../x.png", "/home/u/site/img/../../x.png"},
        {"/home/u/site/logo..png", "logo..png"},
        {"https://cdn.example.com/home/u/site/a.png", "https://cdn.example.com/home/u/site/a.png"},
        {"", ""},
    };
    for (const Case& c : cases) {
        IdCounter ids = 0;
        // The path is stored escaped because it may contain a comma.
        const std::string item = WithFields(DefaultItemRecord("0", "A", ids), {{ItemField::Arrow, EscapePathText(c.path)}});
        EXPECT_EQ(UnescapePathText(GetField(MarkProjectRelative(item, folder), ItemField::Arrow)), c.saved) << c.path;
        // Without a full folder nothing is made relative.
        EXPECT_EQ(MarkProjectRelative(item, "site/"), item);
    }
}

// A relative path must be non-empty and may use either separator. Rooted paths, UNC paths,
// drive-letter paths, URLs, data URIs and "<res>" markers are all treated as other references.
TEST(TemplateForm, TellsRelativePathsFromOtherReferences) {
    struct Case {
        const char* path;
        bool relative;
    } cases[] = {
        {"logo.png", true}, {"img/a.png", true}, {"img\\a.png", true}, {"", false}, {"/srv/a.png", false},
        {"\\\\server\\a.png", false}, {"C:\\Pics\\a.gif", false}, {"http://x/a.png", false},
        {"data:image/png;base64,AAAA", false}, {"<res>\\arrow.gif", false}, {"<res>/arrow.gif", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRelativeFilePath(c.path), c.relative) << c.path;
}

TEST(TemplateForm, AProjectMovedWithItsFolderKeepsItsOwnImagesAndTheInstallationsImages) {
    // Saved in /home/u/site/ on one installation...
    MenuTree tree;
    ProjectPaths paths;
    IdCounter ids = 0;
    tree.createTop("menu");
    tree.setText(tree.top(), colProperties, DefaultGlobalRecord());
    MenuNode* item = tree.appendChild(tree.top());
    tree.setText(item, colProperties,
                 WithFields(DefaultItemRecord("1", "Home", ids), {{ItemField::Arrow, "/opt/first/res/chevron-down-light.png"},
                                                                  {ItemField::Icon, "/home/u/site/img/home.png"},
                                                                  {ItemField::ArrowOver, "/srv/shared/over.png"}}));
    // Writing with both folders turns the installation arrow into a marker and the own icon into
    // "img/home.png", and keeps "/srv/shared/over.png" absolute.
    const std::string saved = BuildProjectText(tree, paths, false, "/opt/first/", "/home/u/site/");
    EXPECT_EQ(saved.find("/opt/first/"), std::string::npos);
    EXPECT_EQ(saved.find("/home/u/site/"), std::string::npos);

    // ...then copied with its folder to /media/stick/site/ and opened on another installation.
    MenuTree moved;
    RestoreTreeFromText(saved, moved, paths, ids);
    // ResolvePortablePaths takes the project file, not its folder; relative paths are resolved
    // against the folder holding that file.
    ASSERT_TRUE(ResolvePortablePaths(moved, "/usr/lib/second/", "/media/stick/site/menu.qvx"));
    const std::string record = moved.allNodes()[1]->text(colProperties);
    EXPECT_EQ(GetField(record, ItemField::Arrow), "/usr/lib/second/res/chevron-down-light.png");
    EXPECT_EQ(GetField(record, ItemField::Icon), "/media/stick/site/img/home.png");
    EXPECT_EQ(GetField(record, ItemField::ArrowOver), "/srv/shared/over.png");
    // Saving it again where it now is gives the same portable text.
    EXPECT_EQ(BuildProjectText(moved, paths, false, "/usr/lib/second/", "/media/stick/site/"), saved);
    // Resolved once, nothing is left to resolve.
    EXPECT_FALSE(ResolvePortablePaths(moved, "/usr/lib/second/", "/media/stick/site/menu.qvx"));
}

// ResolvePortableProjectText rewrites raw project text. In this case only the mi0 record changes:
// the [global] ImagePath value, the line starting with ';', the MI1 record and the closing record
// keep their bytes. The mixed \r\n and \n line ends survive unchanged.
TEST(TemplateForm, AProjectTextIsResolvedFieldByFieldAndKeepsEveryOtherByte) {
    IdCounter ids = 0;
    const std::string item = WithFields(DefaultItemRecord("1", "Home", ids),
                                        {{ItemField::Icon, "img/home.gif"}, {ItemField::Arrow, "<res>\\chevron.png"}});
    const std::string plain = WithFields(DefaultItemRecord("2", "News", ids), {{ItemField::Icon, "/srv/a.gif"}});
    const std::string text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=img/x\r\n[menu]\r\nmi0=" + item +
                             "\r\nMI1=" + plain + "\nmi2=3,\r\n; odd=line,img/home.gif\r\n";
    // The file "/home/u/site/menu.qvx" gives the folder "/home/u/site/", against which
    // "img/home.gif" is resolved.
    const std::string resolved = ResolvePortableProjectText(text, "/opt/q/", "/home/u/site/menu.qvx");
    const std::string want = WithFields(item, {{ItemField::Icon, "/home/u/site/img/home.gif"},
                                               {ItemField::Arrow, "/opt/q/res/chevron.png"}});
    EXPECT_EQ(resolved, "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=img/x\r\n[menu]\r\nmi0=" + want + "\r\nMI1=" + plain +
                            "\nmi2=3,\r\n; odd=line,img/home.gif\r\n");
    // Nothing to resolve: the same bytes.
    const std::string none = "[menu]\r\nmi0=" + plain + "\r\n";
    EXPECT_EQ(ResolvePortableProjectText(none, "/opt/q/", "/home/u/site/menu.qvx"), none);
}

}  // namespace
}  // namespace qv
