// The settings panel area inside the main window: the pages offered for what
// is selected in the structure tree, changes written to every selected node
// and carried into the preview, item type changes, filling that writes
// nothing, projects with short records, and the navigation list's width kept
// across a restart.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTreeView>
#include <QTreeWidget>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/model/item_icons.h"
#include "app/model/menu_tree_model.h"
#include "app/panels/control_registry.h"
#include "app/panels/settings_panel_area.h"
#include "app/panels/spin_edit.h"
#include "core/model/records.h"
#include "core/project/project_writer.h"
#include "app/settings/window_layout.h"
#include "designer_harness.h"

using namespace qv;

namespace I = ItemField;
namespace G = GroupField;
namespace L = GlobalField;

namespace {

SettingsPanelArea& Panels(MainWindow& w) { return *w.findChild<SettingsPanelArea*>(); }
QWidget* Control(MainWindow& w, const char* name) { return Panels(w).controls().control(name); }
QString Shown(MainWindow& w, const char* name) { return Panels(w).controls().value(name); }
// The Web Path page's edits hold document settings, not record fields.
QLineEdit* PathEdit(MainWindow& w, const char* name) { return Panels(w).findChild<QLineEdit*>(name); }

std::string Item(const MenuNode* n, size_t p) { return GetField(n->text(colProperties), p); }
std::string Group(const MenuNode* n, size_t p) { return GetField(n->text(colGroupProperties), p); }
std::string Global(MainWindow& w, size_t p) { return GetField(w.tree().top()->text(colProperties), p); }

MenuNode* Caption(MainWindow& w, const std::string& caption) {
    for (MenuNode* n : w.tree().allNodes())
        if (n->text(colStructure) == caption) return n;
    return nullptr;
}

// A click on a node's row in the structure tree, as the user selects it.
void ClickNode(MainWindow& w, MenuNode* node, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTreeView* view = TestAccess(w).structureView();
    QModelIndex index = TestAccess(w).treeModel()->indexOf(node);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
}

bool CaptionEditorOpen(MainWindow& w) {
    for (QLineEdit* editor : TestAccess(w).structureView()->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible()) return true;
    return false;
}

QTreeWidget* Navigation(MainWindow& w) { return w.findChild<QTreeWidget*>("NavSettings"); }

// A click on the navigation entry of a page.
void ChooseEntry(MainWindow& w, PageId page) {
    QTreeWidget* nav = Navigation(w);
    QTreeWidgetItemIterator it(nav);
    for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole) == QVariant(int(PageIndex(page)))) break;
    QVERIFY2(*it && !(*it)->isHidden(), NavEntryOf(page).caption);
    nav->scrollToItem(*it);
    QTest::mouseClick(nav->viewport(), Qt::LeftButton, {}, nav->visualItemRect(*it).center());
    QCOMPARE(Panels(w).activePage(), page);
}

// The navigation list as the user sees it: "Group: Entry, Entry | Group: ...".
QString VisibleEntries(MainWindow& w) {
    QTreeWidget* nav = Navigation(w);
    QStringList groups;
    for (int g = 0; g < nav->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = nav->topLevelItem(g);
        if (group->isHidden()) continue;
        QStringList entries;
        for (int c = 0; c < group->childCount(); ++c)
            if (!group->child(c)->isHidden()) entries << group->child(c)->text(0);
        groups << group->text(0) + ": " + entries.join(", ");
    }
    return groups.join(" | ");
}

// The page widget the user sees below the panel title.
QString VisiblePage(MainWindow& w) {
    for (const NavEntry& e : NavEntries)
        if (QWidget* page = Panels(w).findChild<QWidget*>(e.pageName); page && page->isVisible()) return e.pageName;
    return {};
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
void TypeInto(QWidget* control, const QString& text) {
    if (auto* spin = qobject_cast<SpinEdit*>(control)) return TypeInto(spin->lineEdit(), text);
    TypeInto(qobject_cast<QLineEdit*>(control), text);
}

void ClickButton(MainWindow& w, const char* name) {
    auto* button = qobject_cast<QAbstractButton*>(Control(w, name));
    QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
    // Radio buttons and check boxes take clicks on their mark and caption
    // only, which start at their left edge.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(8, button->width() / 2), button->height() / 2));
}

QString ReadFile(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The line of the preview page's data script that starts with `start`.
QString ScriptLine(const QString& page, const QString& start) {
    for (const QString& line : page.split('\n'))
        if (line.startsWith(start)) return line;
    return {};
}

// A record cut to its first `count` fields, as older projects store them.
std::string Cut(const std::string& record, size_t count) {
    Fields fields = SplitRecord(record);
    fields.resize(count);
    return JoinRecord(fields);
}

// A project with a text item "Products" opening a sub-menu with "Desktop",
// an HTML item "News", an image item "Logo" and a separator, its records
// cut to the given field counts (0 keeps them whole).
QString SampleProject(size_t globalFields = 0, size_t itemFields = 0, size_t groupFields = 0) {
    IdCounter ids = 0;
    auto cut = [](const std::string& r, size_t n) { return n ? Cut(r, n) : r; };
    std::vector<std::string> records = {
        cut(DefaultGlobalRecord(), globalFields),
        cut(DefaultItemRecord(kItemTypeText, "Products", ids), itemFields),
        cut(DefaultGroupRecord(ids), groupFields),
        cut(DefaultItemRecord(kItemTypeText, "Desktop", ids), itemFields),
        kEndGroupLine,
        cut(DefaultItemRecord(kItemTypeHtml, "News", ids), itemFields),
        cut(DefaultItemRecord(kItemTypeImage, "Logo", ids), itemFields),
        cut(DefaultItemRecord(kItemTypeSeparator, "", ids), itemFields),
    };
    QString text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n";
    for (size_t i = 0; i < records.size(); ++i)
        text += QString("mi%1=%2\r\n").arg(i).arg(QString::fromStdString(records[i]));
    return text;
}

// Writes the project and opens it through File > Open.
bool OpenSample(DesignerHarness& h, const QString& text) {
    QString path = h.tempPath("sample.qvx");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(text.toUtf8());
    f.close();
    h.prompts.openNames.push_back(path);
    TestAccess(h.window()).actions().open->trigger();
    return h.window().documentFileName() == path.toStdString();
}

// Shows the window and opens the project, every sub-menu expanded.
bool ShowProject(DesignerHarness& h, const QString& text = SampleProject()) {
    h.window().show();
    if (!QTest::qWaitForWindowActive(&h.window()) || !OpenSample(h, text)) return false;
    h.window().tree().setExpanded(h.window().tree().top(), true, true);
    return true;
}

// Counts record and icon changes, to prove that something wrote nothing.
struct TreeWrites : TreeObserver {
    int cells = 0;
    int icons = 0;
    void cellChanged(MenuNode*, int) override { ++cells; }
    void iconChanged(MenuNode*) override { ++icons; }
};

// Navigation groups as VisibleEntries shows them.
const QString kTextEntries = "Menu Item: General, Font, Icon, Background, Border";
const QString kImageEntries = "Menu Item: General, Image, Icon, Background, Border";
const QString kSeparatorEntries = "Separator: General, Image";
const QString kGroupEntries = "Menu Group: General, Popup Direction, Background, Border, Arrow, Effect";
const QString kTopGroupEntries = "Menu Group: General, Background, Border, Effect";
const QString kGlobalEntries = "Global: General, Menu Type, Web Path, Cursor";
QString Entries(std::initializer_list<QString> groups) { return QStringList(groups).join(" | "); }

}  // namespace

class SettingsPanelsTest : public QObject {
    Q_OBJECT
private slots:
    void pagesFollowTheTreeSelection_data() {
        QTest::addColumn<QStringList>("captions");  // clicked in order, Ctrl held after the first
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("page");  // the page shown, General being active before
        QTest::newRow("text item with a sub-menu")
            << QStringList{"Products"} << Entries({kTextEntries, kGroupEntries, kGlobalEntries}) << "tbGeneral";
        QTest::newRow("text item") << QStringList{"Desktop"} << Entries({kTextEntries, kGlobalEntries}) << "tbGeneral";
        QTest::newRow("HTML item") << QStringList{"News"} << Entries({kTextEntries, kGlobalEntries}) << "tbGeneral";
        QTest::newRow("image item") << QStringList{"Logo"} << Entries({kImageEntries, kGlobalEntries}) << "tbGeneral";
        QTest::newRow("separator") << QStringList{kSeparatorCaption} << Entries({kSeparatorEntries, kGlobalEntries})
                                   << "tbSeperatorGeneral";
        QTest::newRow("top node") << QStringList{kTopNodeCaption} << Entries({kTopGroupEntries, kGlobalEntries})
                                  << "tbGroupGeneral";
        QTest::newRow("text and image items")
            << QStringList{"News", "Logo"}
            << Entries({"Menu Item: General, Font, Image, Icon, Background, Border", kGlobalEntries}) << "tbGeneral";
        QTest::newRow("item and separator") << QStringList{"Desktop", kSeparatorCaption}
                                            << Entries({kTextEntries, kSeparatorEntries, kGlobalEntries})
                                            << "tbGeneral";
    }
    void pagesFollowTheTreeSelection() {
        QFETCH(QStringList, captions);
        QFETCH(QString, entries);
        QFETCH(QString, page);
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h));
        for (int i = 0; i < captions.size(); ++i) {
            MenuNode* node = Caption(w, captions[i].toStdString());
            QVERIFY2(node, qPrintable(captions[i]));
            ClickNode(w, node, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        }
        QCOMPARE(int(w.tree().selection().size()), captions.size());
        QCOMPARE(VisibleEntries(w), entries);
        QCOMPARE(VisiblePage(w), page);
        QCOMPARE(Panels(w).panelTitle(),
                 QString::fromStdString(EditedPageTitle(Panels(w).editTargets(), Panels(w).activePage())));
        QVERIFY(h.prompts.errors.isEmpty());
    }

    void shownValuesFollowTheClickedNode() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h));
        ClickNode(w, Caption(w, "News"));
        ChooseEntry(w, PageId::General);
        QCOMPARE(Shown(w, "rdoHTML"), QString("1"));
        QCOMPARE(Shown(w, "mmoContent"), QString("News"));
        QVERIFY(Control(w, "mmoContent")->isEnabled());
        ClickNode(w, Caption(w, "Logo"));
        QCOMPARE(Shown(w, "rdoImage"), QString("1"));
        QVERIFY(!Control(w, "mmoContent")->isEnabled());  // an image item's content is its caption
        ClickNode(w, Caption(w, "Products"));
        QCOMPARE(Shown(w, "rdoText"), QString("1"));
        QCOMPARE(Shown(w, "mmoContent"), QString("Products"));

        // The top node's group pages show the top-level bar's settings of the global record.
        std::string global = SetField(w.tree().top()->text(colProperties), L::Spacing, "6");
        w.tree().setText(w.tree().top(), colProperties, global);
        std::string group = SetField(Caption(w, "Products")->text(colGroupProperties), G::Spacing, "9");
        w.tree().setText(Caption(w, "Products"), colGroupProperties, group);
        ClickNode(w, w.tree().top());
        QCOMPARE(Shown(w, "edtSpacing"), QString("6"));
        ClickNode(w, Caption(w, "Products"));
        ChooseEntry(w, PageId::GroupGeneral);
        QCOMPARE(Shown(w, "edtSpacing"), QString("9"));
    }

    void aChangeReachesEverySelectedNodeAndThePreview() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h));
        QVERIFY(h.waitForPreview());
        MenuNode* products = Caption(w, "Products");
        MenuNode* news = Caption(w, "News");
        MenuNode* desktop = Caption(w, "Desktop");
        ClickNode(w, products);
        ClickNode(w, news, Qt::ControlModifier);
        ChooseEntry(w, PageId::Font);
        int builds = TestAccess(w).previewBuildCount();
        QVERIFY(!ReadFile(TestAccess(w).previewPagePath()).contains("#1A2B3C"));

        TypeInto(Control(w, "edtFontColorOver"), "#1A2B3C");
        QCOMPARE(Item(products, I::FontColorOver), std::string("#1A2B3C"));
        QCOMPARE(Item(news, I::FontColorOver), std::string("#1A2B3C"));
        QCOMPARE(Item(desktop, I::FontColorOver), std::string("#FFFFFF"));
        ClickButton(w, "btnBold");
        QCOMPARE(Item(products, I::FontWeight), std::string("bold"));
        QCOMPARE(Item(news, I::FontWeight), std::string("bold"));
        QCOMPARE(Item(news, I::FontWeightOver), std::string("normal"));

        // The document is modified at once; the next ticks rebuild the preview.
        QVERIFY(w.documentModified());
        h.settle();
        QVERIFY(h.waitForPreview());
        TestAccess(w).refreshTick();
        QVERIFY(TestAccess(w).previewBuildCount() > builds);
        QVERIFY(h.waitForPreview());
        QString project = ReadFile(h.workingFolder().toStdString() + "Tmp.prj");
        QCOMPARE(project.count("#1A2B3C"), 2);
        QCOMPARE(project.count(",bold,"), 2);
        // The data script writes Products in full; News names Products as
        // its reference (equal values are written "_"); Desktop differs again.
        QString page = ReadFile(TestAccess(w).previewPagePath());
        QVERIFY(ScriptLine(page, "SwapDiv('kxe1','','Products',").contains("'#000000','#1A2B3C','bold','normal'"));
        QString newsLine = ScriptLine(page, "SwapDiv('kxe4','kxe1','News',");
        QVERIFY(!newsLine.isEmpty() && !newsLine.contains("'#"));  // every colour as Products
        QVERIFY(ScriptLine(page, "SwapDiv('kxe3','kxe1','Desktop',").contains(",'#FFFFFF','normal',"));

        // A sub-menu setting of the top node lands in the global record and the preview.
        ClickNode(w, w.tree().top());
        ChooseEntry(w, PageId::GroupGeneral);
        TypeInto(Control(w, "edtPadding"), "17");
        QCOMPARE(Global(w, L::Padding), std::string("17"));
        QCOMPARE(Group(products, G::Padding), std::string("1"));
        h.settle();
        QVERIFY(h.waitForPreview());
        TestAccess(w).refreshTick();
        QVERIFY(h.waitForPreview());
        QVERIFY(ReadFile(TestAccess(w).previewPagePath()).contains("BuildLayer('v','','','','250','250','','','','17','2',"));
    }

    // A plain click on a node inside a multi-selection selects that node
    // alone, so the next panel change edits only what was clicked.
    void aPlainClickInsideASelectionSelectsOneNode() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h));
        MenuNode* products = Caption(w, "Products");
        MenuNode* news = Caption(w, "News");
        ClickNode(w, products);
        ClickNode(w, news, Qt::ControlModifier);
        QCOMPARE(w.tree().selection().size(), size_t(2));
        ClickNode(w, news);
        QCOMPARE(w.tree().selection(), std::vector<MenuNode*>{news});
        QCOMPARE(TestAccess(w).structureView()->selectionModel()->selectedRows().size(), 1);
        // No caption edit starts from such a click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        QVERIFY(!CaptionEditorOpen(w));
        ChooseEntry(w, PageId::General);
        TypeInto(Control(w, "edtLink"), "news.htm");
        QCOMPARE(Item(news, I::Link), std::string("news.htm"));
        QCOMPARE(Item(products, I::Link), std::string(""));

        // A click on the only selected node still starts its caption edit.
        ClickNode(w, news);
        QTRY_VERIFY(CaptionEditorOpen(w));
    }

    // Tree commands and caption edits that change the selected nodes' records
    // show their result in the panels at once.
    void treeChangesRefillThePanels() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h));
        MenuNode* news = Caption(w, "News");
        ClickNode(w, news);
        ChooseEntry(w, PageId::General);
        QCOMPARE(Shown(w, "mmoContent"), QString("News"));

        // Paste as Child makes the focused item open a sub-menu: the group pages appear.
        ClickNode(w, Caption(w, "Desktop"));
        TestAccess(w).actions().copy->trigger();
        ClickNode(w, news);
        TestAccess(w).actions().pasteAsChild->trigger();
        QCOMPARE(w.tree().focused(), news);
        QVERIFY(news->hasValue(colGroupProperties));
        QCOMPARE(VisibleEntries(w), Entries({kTextEntries, kGroupEntries, kGlobalEntries}));

        // Add Separator focuses the new separator: its pages replace the item's.
        ChooseEntry(w, PageId::Font);
        TestAccess(w).actions().addSeparator->trigger();
        MenuNode* separator = w.tree().focused();
        QVERIFY(separator->isSeparator());
        QCOMPARE(VisibleEntries(w), Entries({kSeparatorEntries, kGlobalEntries}));
        QCOMPARE(VisiblePage(w), QString("tbSeperatorGeneral"));
        TypeInto(Control(w, "edtSepSize"), "3");
        QCOMPARE(Item(separator, I::Height), std::string("3"));
        QCOMPARE(Item(separator, I::Width), std::string("3"));

        // Deleting the only item of a sub-menu closes it: the group pages go.
        MenuNode* products = Caption(w, "Products");
        ClickNode(w, Caption(w, "Desktop"));
        ChooseEntry(w, PageId::Border);
        TestAccess(w).actions().deleteItem->trigger();
        QCOMPARE(w.tree().focused(), products);
        QVERIFY(!products->hasValue(colGroupProperties));
        QCOMPARE(VisibleEntries(w), Entries({kTextEntries, kGlobalEntries}));
        QCOMPARE(VisiblePage(w), QString("tbBorder"));

        // A caption typed in the tree is the content the General page shows.
        ClickNode(w, news);
        ChooseEntry(w, PageId::General);
        QTreeView* view = TestAccess(w).structureView();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Latest");
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(Item(news, I::Content), std::string("Latest"));
        QTRY_COMPARE(Shown(w, "mmoContent"), QString("Latest"));
        // So typing on in the content edit keeps the new caption.
        auto* content = qobject_cast<QPlainTextEdit*>(Control(w, "mmoContent"));
        content->setFocus();
        content->moveCursor(QTextCursor::End);
        QTest::keyClicks(content, "!");
        QCOMPARE(Item(news, I::Content), std::string("Latest!"));
        QCOMPARE(news->text(colStructure), std::string("Latest!"));
        QVERIFY(h.prompts.errors.isEmpty());
    }

    void typeChangesSwitchPagesAndIcons_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("entries");
        const QString text = Entries({kTextEntries, kGlobalEntries});
        const QString image = Entries({kImageEntries, kGlobalEntries});
        QTest::newRow("text to image") << "Desktop" << "rdoImage" << "1" << 3 << image;
        QTest::newRow("text to HTML") << "Desktop" << "rdoHTML" << "3" << 2 << text;
        QTest::newRow("image to text") << "Logo" << "rdoText" << "0" << 1 << text;
        QTest::newRow("HTML to image") << "News" << "rdoImage" << "1" << 3 << image;
        QTest::newRow("sub-menu owner to image")
            << "Products" << "rdoImage" << "1" << 9 << Entries({kImageEntries, kGroupEntries, kGlobalEntries});
    }
    void typeChangesSwitchPagesAndIcons() {
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QString, type);
        QFETCH(int, icon);
        QFETCH(QString, entries);
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h));
        MenuNode* node = Caption(w, caption.toStdString());
        ClickNode(w, node);
        ChooseEntry(w, PageId::General);
        ClickButton(w, qPrintable(button));
        QCOMPARE(Item(node, I::ItemType), type.toStdString());
        QCOMPARE(node->imageIndex(), icon);
        QCOMPARE(VisibleEntries(w), entries);
        QCOMPARE(VisiblePage(w), QString("tbGeneral"));
        QCOMPARE(Shown(w, qPrintable(button)), QString("1"));
        // The tree shows the new icon.
        QIcon shown = qvariant_cast<QIcon>(TestAccess(w).treeModel()->indexOf(node).data(Qt::DecorationRole));
        QCOMPARE(shown.pixmap(16).toImage(), NodeIcon(icon).pixmap(16).toImage());
        QCOMPARE(Control(w, "mmoContent")->isEnabled(), type != "1");
        QVERIFY(h.prompts.errors.isEmpty());
    }

    void fillingThePanelsWritesNothing() {
        DesignerHarness h;
        MainWindow& w = h.window();
        // Values that the controls show in their own way: decorations, borders
        // without a style, a transparent background, a stretched menu.
        IdCounter ids = 100;
        std::string odd = DefaultItemRecord(kItemTypeText, "Odd", ids);
        odd = SetField(odd, I::TextDecoration, "underline overline");
        odd = SetField(odd, I::BorderLeft, "");
        odd = SetField(odd, I::BgColorOver, "transparent");
        odd = SetField(odd, I::FontSize, "");
        QVERIFY(ShowProject(h, SampleProject() + "mi8=" + QString::fromStdString(odd) + "\r\n"));
        std::string global = SetField(w.tree().top()->text(colProperties), L::MenuType, "3");
        global = SetField(global, L::StretchWidth, "150px");
        global = SetField(global, L::AutoScroll, "y");
        w.tree().setText(w.tree().top(), colProperties, global);
        h.settle();
        QVERIFY(h.waitForPreview());
        TestAccess(w).actions().save->trigger();
        QVERIFY(!w.documentModified());
        std::string before = BuildProjectText(w.tree(), w.paths(), false);
        w.tree().setExpanded(w.tree().top(), true, true);

        TreeWrites writes;
        w.tree().addObserver(&writes);
        // Every node, every page it offers, in and out of multi-selections.
        for (MenuNode* node : w.tree().allNodes()) {
            ClickNode(w, node);
            for (PageId page : Panels(w).visiblePages()) ChooseEntry(w, page);
            if (node != w.tree().top()) ClickNode(w, w.tree().top(), Qt::ControlModifier);
        }
        w.tree().removeObserver(&writes);
        QCOMPARE(writes.cells, 0);
        QCOMPARE(writes.icons, 0);
        QCOMPARE(BuildProjectText(w.tree(), w.paths(), false), before);
        h.settle();
        QVERIFY(!w.documentModified());
        QVERIFY(h.prompts.errors.isEmpty());

        // What was filled is what is stored.
        ClickNode(w, Caption(w, "Odd"));
        ChooseEntry(w, PageId::Font);
        QCOMPARE(Shown(w, "btnUnderline"), QString("1"));
        QCOMPARE(Shown(w, "btnOverline"), QString("1"));
        QCOMPARE(Shown(w, "btnStrike"), QString("0"));
        ChooseEntry(w, PageId::Border);  // no left border: shown as none, 0 px
        QCOMPARE(Shown(w, "cboBorderStyle"), QString("0"));
        QCOMPARE(Shown(w, "edtBorderWidth"), QString("0"));
        QVERIFY(!Control(w, "edtBorderWidth")->isEnabled());
        ChooseEntry(w, PageId::MenuPosition);
        QCOMPARE(Shown(w, "rdoDefault"), QString("1"));
        QCOMPARE(Shown(w, "chkStretch"), QString("1"));
        QVERIFY(Control(w, "edtStretchWidth")->isEnabled());
        QCOMPARE(Shown(w, "edtStretchWidth"), QString("150"));
        QCOMPARE(Shown(w, "chkXScroll"), QString("0"));
        QCOMPARE(Shown(w, "chkYScroll"), QString("1"));
    }

    // Opening another project fills the global pages from its own record,
    // whatever the previous project's settings left in the controls.
    void anotherProjectShowsItsOwnSettings_data() {
        QTest::addColumn<QString>("firstScroll");
        QTest::addColumn<QString>("secondScroll");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("x then y") << "x" << "y" << "0" << "1";
        QTest::newRow("y then x") << "y" << "x" << "1" << "0";
        QTest::newRow("xy then x") << "xy" << "x" << "1" << "0";
        QTest::newRow("x then xy") << "x" << "xy" << "1" << "1";
    }
    void anotherProjectShowsItsOwnSettings() {
        QFETCH(QString, firstScroll);
        QFETCH(QString, secondScroll);
        QFETCH(QString, x);
        QFETCH(QString, y);
        auto project = [](const QString& scroll, const char* menuType, const char* stretch) {
            std::string global = SetField(DefaultGlobalRecord(), L::AutoScroll, scroll.toStdString());
            global = SetField(global, L::MenuType, menuType);
            global = SetField(global, L::StretchWidth, stretch);
            return SampleProject().replace(QString::fromStdString(DefaultGlobalRecord()), QString::fromStdString(global));
        };
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(ShowProject(h, project(firstScroll, "3", "150px")));
        ClickNode(w, Caption(w, "Products"));
        ChooseEntry(w, PageId::MenuPosition);
        QCOMPARE(Shown(w, "chkStretch"), QString("1"));
        QVERIFY(OpenSample(h, project(secondScroll, "1", "100%")));
        std::string opened = BuildProjectText(w.tree(), w.paths(), false);
        QCOMPARE(Shown(w, "rdoScrollable"), QString("1"));
        QCOMPARE(Shown(w, "chkStretch"), QString("0"));
        QCOMPARE(Shown(w, "chkXScroll"), x);
        QCOMPARE(Shown(w, "chkYScroll"), y);
        h.settle();
        QCOMPARE(BuildProjectText(w.tree(), w.paths(), false), opened);
        QVERIFY(!w.documentModified());
    }

    // The Web Path page edits the open document's paths: after Open and New
    // it shows that document's paths, and a change there writes into them only.
    void webPathsFollowTheDocument() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QString withPaths = SampleProject().replace("ImagePath=\r\nScriptPath=\r\n", "ImagePath=img/\r\nScriptPath=js/\r\n");
        QVERIFY(ShowProject(h, withPaths));
        ClickNode(w, Caption(w, "News"));
        ChooseEntry(w, PageId::Path);
        QCOMPARE(PathEdit(w, "edtImagePath")->text(), QString("img/"));
        QCOMPARE(PathEdit(w, "edtScriptPath")->text(), QString("js/"));
        TypeInto(PathEdit(w, "edtLinkPre"), "site/");
        QCOMPARE(w.paths().linkPrefix, std::string("site/"));
        QCOMPARE(w.paths().imagePath, std::string("img/"));
        h.settle();
        QVERIFY(h.waitForPreview());
        TestAccess(w).refreshTick();
        QVERIFY(h.waitForPreview());
        QVERIFY(ReadFile(h.workingFolder().toStdString() + "Tmp.prj").contains("LinkPrefixion=site/\r\n"));

        h.prompts.answers.push_back(Answer::No);
        TestAccess(w).actions().newDocument->trigger();
        QCOMPARE(w.paths().imagePath, std::string());
        QCOMPARE(PathEdit(w, "edtImagePath")->text(), QString());
        QCOMPARE(PathEdit(w, "edtScriptPath")->text(), QString());
        QCOMPARE(PathEdit(w, "edtLinkPre")->text(), QString());
        TypeInto(PathEdit(w, "edtScriptPath"), "scripts/");
        QCOMPARE(w.paths().scriptPath, std::string("scripts/"));
        QCOMPARE(w.paths().imagePath, std::string());
        QCOMPARE(w.paths().linkPrefix, std::string());
    }

    void shortRecordsAreShownAndEdited() {
        DesignerHarness h;
        MainWindow& w = h.window();
        // Group records without Alpha, item records without the three border
        // widths of arrow, icon and image, a global record without MenuType.
        QVERIFY(ShowProject(h, SampleProject(kGlobalFieldCount - 1, kItemFieldCount - 3, kGroupFieldCount - 1)));
        QVERIFY(h.prompts.errors.isEmpty());
        QVERIFY(h.waitForPreview());
        h.settle();
        QVERIFY2(!w.documentModified(), "completing records is no change of the user's");
        w.tree().setExpanded(w.tree().top(), true, true);

        MenuNode* products = Caption(w, "Products");
        ClickNode(w, products);
        ChooseEntry(w, PageId::GroupGeneral);
        QCOMPARE(Shown(w, "edtAlpha"), QString("100"));  // an empty Alpha leaves the shown number
        TypeInto(Control(w, "edtAlpha"), "40");
        QCOMPARE(Group(products, G::Alpha), std::string("40"));
        ChooseEntry(w, PageId::Icon);
        TypeInto(Control(w, "edtIconBorderWidth"), "2");
        QCOMPARE(Item(products, I::IconBorder), std::string("2"));
        ChooseEntry(w, PageId::GroupArrow);
        TypeInto(Control(w, "edtArrowBorder"), "1");
        QCOMPARE(Item(products, I::ArrowBorder), std::string("1"));
        ClickNode(w, Caption(w, "Logo"));
        ChooseEntry(w, PageId::ImageItem);
        TypeInto(Control(w, "edtImageBorder"), "3");
        QCOMPARE(Item(Caption(w, "Logo"), I::ImageBorder), std::string("3"));
        ChooseEntry(w, PageId::MenuPosition);
        ClickButton(w, "rdoScrollable");
        QCOMPARE(Global(w, L::MenuType), std::string("1"));
        QVERIFY2(h.prompts.errors.isEmpty(), qPrintable(h.prompts.errors.join("\n")));

        QVERIFY(w.documentModified());
        h.settle();
        QVERIFY(h.waitForPreview());
        TestAccess(w).refreshTick();
        QVERIFY(h.waitForPreview());
        QString project = ReadFile(h.workingFolder().toStdString() + "Tmp.prj");
        QVERIFY(project.contains(QString::fromStdString(products->text(colGroupProperties))));
        QVERIFY(products->text(colGroupProperties).size() > 0);
        QCOMPARE(SplitRecord(products->text(colGroupProperties)).size(), kGroupFieldCount);
    }

    // A path with a comma typed on the Icon page keeps the record whole, and
    // comes back the same from the saved file and in the data script.
    void aCommaPathTypedOnTheIconPageRoundTrips() {
        QTemporaryDir files;
        const QString icon = files.path() + "/a,b.gif";
        QString project = files.path() + "/comma.qvx";
        std::string record;
        {
            DesignerHarness h;
            MainWindow& w = h.window();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            MenuNode* item = w.tree().top()->children()[0];
            ClickNode(w, item);
            ChooseEntry(w, PageId::Icon);
            TypeInto(Control(w, "edtIcon"), icon);
            record = item->text(colProperties);
            QCOMPARE(SplitRecord(record).size(), kItemFieldCount);
            QCOMPARE(UnescapePathText(GetField(record, I::Icon)), icon.toStdString());
            QCOMPARE(GetField(record, I::ItemType), std::string(kItemTypeText));  // nothing shifted
            h.prompts.saveNames.push_back(project);
            QCOMPARE(w.saveCommand(), SaveOutcome::Saved);
        }
        DesignerHarness h(project);
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.prompts.errors.isEmpty());
        MenuNode* item = w.tree().top()->children()[0];
        QCOMPARE(item->text(colProperties), record);
        ClickNode(w, item);
        ChooseEntry(w, PageId::Icon);
        QCOMPARE(Shown(w, "edtIcon"), icon);
        TestAccess(w).refreshPreview();
        QVERIFY(h.waitForPreview());
        QVERIFY(ReadFile(TestAccess(w).previewPagePath()).contains("file://" + icon + "'"));
    }

    void navigationWidthIsKeptAcrossARestart() {
        MemorySettingsStore kept;
        {
            DesignerHarness h;
            MainWindow& w = h.window();
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            auto* split = w.findChild<QSplitter*>("splSettings");
            QCOMPARE(split->widget(0), Navigation(w));
            QVERIFY(Navigation(w)->width() >= 225);
            int total = split->sizes().value(0) + split->sizes().value(1);
            split->setSizes({100, total - 100});  // the list keeps its least width
            QCOMPARE(Navigation(w)->width(), 225);
            split->setSizes({310, total - 310});
            QCOMPARE(Navigation(w)->width(), 310);
            QVERIFY(w.close());
            kept = h.store;
        }
        DesignerHarness h({}, false);
        for (const auto& [name, value] : kept.values()) h.store.setValue(name, value);
        h.create();
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(Navigation(w)->width(), 310);
        QCOMPARE(ParseWindowLayout(h.store.value("WindowState")).navWidth, 310);
    }
};

QV_DESIGNER_TEST_MAIN(SettingsPanelsTest)
#include "settings_panels_test.moc"
