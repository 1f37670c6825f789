// The settings panel area on a sample menu: page sets per selection, writes
// to every selected node, no writes while filling, type changes, corrections
// and the page buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "app/panels/color_field_editor.h"
#include "app/panels/control_registry.h"
#include "app/panels/settings_panel_area.h"
#include "app/panels/spin_edit.h"
#include "app_panels/sample_menu.h"
#include "support/image_fixtures.h"

namespace qv {

namespace I = ItemField;
namespace G = GroupField;
namespace L = GlobalField;

// Counts record changes, to prove that filling writes nothing.
struct CellWatch : TreeObserver {
    // The observer counts every cellChanged call on any node and column.
    int changes = 0;
    void cellChanged(MenuNode*, int) override { ++changes; }
};

// init gives each test a fresh sample menu and a fresh area attached to its document. cleanup
// destroys the area before the menu, so the area never outlives the document it holds a pointer
// to.
class SettingsPanelAreaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::SampleMenu> menu;
    std::unique_ptr<SettingsPanelArea> area;

    // set and shown go through the control registry, so values are written and read as text, the
    // same way a user's edit would be.
    ControlRegistry& controls() { return area->controls(); }
    void set(const QString& name, const QString& value) { controls().setValue(name, value); }
    QString shown(const QString& name) { return controls().value(name); }
    // item, group and global read one numbered field through GetField. item reads the properties
    // column, group reads the group-properties column, and global reads the top node's properties,
    // which the sample menu fills with the global record.
    std::string item(MenuNode* n, size_t p) { return GetField(n->text(colProperties), p); }
    std::string group(MenuNode* n, size_t p) { return GetField(n->text(colGroupProperties), p); }
    std::string global(size_t p) { return GetField(menu->tree.top()->text(colProperties), p); }
    bool entryVisible(PageId page) {
        for (PageId p : area->visiblePages())
            if (p == page) return true;
        return false;
    }
    // The helper looks the button up by object name anywhere under the area and clicks it, which
    // runs the same handler as a real click.
    void click(const char* button) { area->findChild<QAbstractButton*>(button)->click(); }

private slots:
    // The QComboBox* metatype is registered once for the whole run, so Qt can carry signals with
    // that argument type.
    void initTestCase() { qRegisterMetaType<QComboBox*>(); }
    void init() {
        menu = std::make_unique<testing::SampleMenu>();
        area = std::make_unique<SettingsPanelArea>();
        area->attach(&menu->document);
        // The area is shown at a fixed size, so steps that depend on geometry work: clicking at an
        // item's rectangle and moving keyboard focus.
        area->resize(900, 300);
        area->show();
    }
    void cleanup() {
        area.reset();
        menu.reset();
    }

    // The visible page set follows the selection. An image item alone gets the image page but no
    // font or group pages. A mixed HTML-and-separator selection shows the pages of both kinds. The
    // top node alone gets exactly the group and global pages, in the order given.
    void pageSetsFollowTheSelection() {
        menu->tree.focusOnly(menu->logo);
        QVERIFY(entryVisible(PageId::ImageItem));
        QVERIFY(!entryVisible(PageId::Font));
        QVERIFY(!entryVisible(PageId::GroupGeneral));
        menu->tree.setSelection({menu->news, menu->line});
        QVERIFY(entryVisible(PageId::Font));
        QVERIFY(entryVisible(PageId::SeparatorGeneral));
        QVERIFY(!entryVisible(PageId::ImageItem));
        menu->tree.focusOnly(menu->tree.top());
        QCOMPARE(area->visiblePages(),
                 (std::vector<PageId>{PageId::GroupGeneral, PageId::GroupBackground, PageId::GroupBorder,
                                      PageId::GroupEffect, PageId::GlobalGeneral, PageId::MenuPosition,
                                      PageId::Path, PageId::Cursor}));
        // The navigation list hides what does not apply.
        auto* nav = area->findChild<QTreeWidget*>("navList");
        // The navigation list's top-level rows are checked by index: row 0 is the item branch and
        // row 2 is the group branch.
        QVERIFY(nav->topLevelItem(0)->isHidden());   // Menu Item
        QVERIFY(!nav->topLevelItem(2)->isHidden());  // Menu Group
        area->setActivePage(PageId::GroupBorder);
        // The title joins the selection's label and the page name with " - ".
        QCOMPARE(area->panelTitle(), QString("Top-level bar - Border"));
    }

    void aChangeWritesEverySelectedNodeOnly() {
        menu->tree.setSelection({menu->products, menu->news});
        area->setActivePage(PageId::Font);
        // The spy starts after the page switch, so it counts only emissions caused by the edit.
        // The check is ">= 1" because a single edit may emit more than once.
        QSignalSpy written(area.get(), &SettingsPanelArea::panelsWritten);
        set("edtFontColorOver", "#112233");
        QCOMPARE(item(menu->products, I::FontColorOver), std::string("#112233"));
        QCOMPARE(item(menu->news, I::FontColorOver), std::string("#112233"));
        // The child was not selected, so it keeps its own hover colour.
        QCOMPARE(item(menu->child, I::FontColorOver), std::string("#FFFFFF"));
        QVERIFY(written.count() >= 1);
        click("btnItalicOver");
        // The italic-over button changes only the hover style field. The normal style stays
        // "normal".
        QCOMPARE(item(menu->news, I::FontStyleOver), std::string("italic"));
        QCOMPARE(item(menu->news, I::FontStyle), std::string("normal"));
    }

    // The decoration is written before the watch is attached, so only writes made while the panels
    // refill would be counted.
    void fillingPanelsWritesNothing() {
        std::string record = SetField(menu->news->text(colProperties), I::TextDecoration, "underline overline");
        menu->tree.setText(menu->news, colProperties, record);
        area->setActivePage(PageId::Font);
        CellWatch watch;
        menu->tree.addObserver(&watch);
        menu->tree.focusOnly(menu->news);
        // Moving focus through the separator and the top node forces refills with different page
        // sets before the area returns to the HTML item.
        menu->tree.focusOnly(menu->line);
        menu->tree.focusOnly(menu->tree.top());
        menu->tree.focusOnly(menu->news);
        menu->tree.removeObserver(&watch);
        QCOMPARE(watch.changes, 0);
        // Each toggle shows "1" or "0" depending on whether its word appears in the
        // space-separated decoration field.
        QCOMPARE(shown("btnUnderline"), QString("1"));
        QCOMPARE(shown("btnOverline"), QString("1"));
        QCOMPARE(shown("btnStrike"), QString("0"));
        // The filling flag must be back off after the last refill, otherwise later user edits
        // would be treated as filling.
        QVERIFY(!area->fillingPanels());
    }

    // Switching the type to image writes type "1", changes the node's tree image index, and swaps
    // the font page for the image page. The active page stays General because General still
    // applies to an image item.
    void itemTypeChangeSwitchesPages() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::General);
        QCOMPARE(shown("rdoHTML"), QString("1"));
        click("rdoImage");
        QCOMPARE(item(menu->news, I::ItemType), std::string("1"));
        QCOMPARE(menu->news->imageIndex(), 3);
        QVERIFY(entryVisible(PageId::ImageItem));
        QVERIFY(!entryVisible(PageId::Font));
        QCOMPARE(area->activePage(), PageId::General);
        // After the switch to image, the content box is disabled.
        QVERIFY(!controls().control("mmoContent")->isEnabled());  // an image item's content is its caption
    }

    void contentEditsCaption() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::General);
        set("mmoContent", "Latest\nnews");
        QCOMPARE(item(menu->news, I::Content), std::string("Latest\\r\\nnews"));
        QCOMPARE(menu->news->text(colStructure), std::string("Latest\\r\\nnews"));
    }

    void numbersAreCorrectedBeforeWriting() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::Font);
        set("edtFontSize", "200");
        QCOMPARE(shown("edtFontSize"), QString("144"));
        QCOMPARE(item(menu->news, I::FontSize), std::string("144pt"));
        area->setActivePage(PageId::General);
        set("edtWidth", "-1");
        QCOMPARE(item(menu->news, I::Width), std::string(""));
        set("edtWidth", "0");
        QCOMPARE(item(menu->news, I::Width), std::string("0"));
        emit controls().get<SpinEdit>("edtWidth")->editingFinished();  // leaving the edit
        QCOMPARE(item(menu->news, I::Width), std::string(""));
    }

    void transparentBackgroundDisablesTheColour() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::Background);
        // Checking transparent writes the word "transparent" and disables both the colour edit and
        // its picker button.
        click("chkBgTransparentOver");
        QCOMPARE(item(menu->news, I::BgColorOver), std::string("transparent"));
        QVERIFY(!controls().control("edtBgColorOver")->isEnabled());
        QVERIFY(!area->findChild<QToolButton*>("btnBgColorOver")->isEnabled());
        click("chkBgTransparentOver");
        // Unchecking transparent writes the colour #60667B back into the field rather than leaving
        // "transparent" or an empty field.
        QCOMPARE(item(menu->news, I::BgColorOver), std::string("#60667B"));
    }

    // With the top node and a group both selected, a group page writes to two places: the top
    // node's global record and the group's own record, each at that record's own field index.
    void topNodeGroupPagesWriteTheGlobalRecord() {
        menu->tree.setSelection({menu->tree.top(), menu->products});
        area->setActivePage(PageId::GroupGeneral);
        set("edtSpacing", "7");
        QCOMPARE(global(L::Spacing), std::string("7"));
        QCOMPARE(group(menu->products, G::Spacing), std::string("7"));
        // The area's colour editor gets a stub chooser, so the border button takes a fixed colour
        // without opening a dialog.
        area->colorEditor().setChooser([](const QColor&, QWidget*) { return QColor(0x10, 0x20, 0x30); });
        area->setActivePage(PageId::GroupBorder);
        click("btnGroupBorderAll");
        // The all-sides border button writes the same "1px Solid #102030" text to every side. Only
        // one side is checked on each record.
        QCOMPARE(global(L::BorderBottom), std::string("1px Solid #102030"));
        QCOMPARE(group(menu->products, G::BorderLeft), std::string("1px Solid #102030"));
    }

    void effectListsWriteTheEffect() {
        menu->tree.focusOnly(menu->products);
        area->setActivePage(PageId::GroupEffect);
        // Lists are read and written by index as text.
        QCOMPARE(shown("cboEffectShow"), QString("0"));
        set("cboEffectShow", "1");
        // The effect field is stored escaped, so it is unescaped before comparing.
        QCOMPARE(UnescapeFieldText(group(menu->products, G::Effect)),
                 std::string("Filter:progid:DXImageTransform.Microsoft.Fade(overlap=.5,enabled=0,Duration=0.5)"));
        // Shadow "None" disables its size and colour.
        QVERIFY(!controls().control("edtShadowSize")->isEnabled());
        set("cboShadowType", "2");
        // List index 2 stores the value "1", so stored values do not equal list positions.
        QCOMPARE(group(menu->products, G::ShadowType), std::string("1"));
        QVERIFY(controls().control("edtShadowSize")->isEnabled());
    }

    void menuTypeAndScrollBoxes() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::MenuPosition);
        click("rdoScrollable");
        QCOMPARE(global(L::MenuType), std::string("1"));
        // The auto-scroll field holds the letters of the checked axes, here "xy". Unchecking X
        // leaves "y".
        click("chkXScroll");  // "xy" -> "y"
        QCOMPARE(global(L::AutoScroll), std::string("y"));
        // Unchecking the only remaining axis is refused, and the record keeps "y".
        click("chkYScroll");  // the last checked box stays checked
        QCOMPARE(shown("chkYScroll"), QString("1"));
        QCOMPARE(global(L::AutoScroll), std::string("y"));
        click("rdoDefault");
        click("chkStretch");
        // The default menu type combined with stretch stores type "3".
        QCOMPARE(global(L::MenuType), std::string("3"));
        set("edtStretchWidth", "150");
        // With the "%" unit, 150 is capped at 100. With "px", 1500 is kept as it is.
        QCOMPARE(global(L::StretchWidth), std::string("100%"));
        set("cboStretchUnit", "1");
        set("edtStretchWidth", "1500");
        QCOMPARE(global(L::StretchWidth), std::string("1500px"));
        set("cboStretchUnit", "0");  // back to "%": the width is cut to 100 first
        // Changing the unit back to "%" re-applies the cap before the width is written.
        QCOMPARE(global(L::StretchWidth), std::string("100%"));
    }

    void customCursorDialog() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::Cursor);
        auto* list = controls().get<QListWidget>("lstLinkCursor");
        QString answer;
        // The stub file chooser returns answer, which it captures by reference. An empty string
        // means the dialog was cancelled.
        area->setFileChooser([&](const QString&, const QString&) { return answer; });
        // Row 7 is the custom-cursor entry. Selecting it with a cancelled chooser moves the
        // selection back to row 1, "Pointer", and writes that value.
        list->setCurrentRow(7);  // cancelled: back to "Pointer"
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(global(L::LinkCursor), std::string("Pointer"));
        answer = "/cur/hand.cur";
        click("btnCustomCursorLink");
        QCOMPARE(list->currentRow(), 7);
        // A chosen file shows only its file name in the list, while the record stores the full
        // path.
        QCOMPARE(list->item(7)->text(), QString("hand.cur"));
        QCOMPARE(global(L::LinkCursor), std::string("/cur/hand.cur"));
        // Clicking the custom entry while it is selected asks for another file.
        answer = "/cur/busy.ani";
        // The row is already current, so setCurrentRow would change nothing. Only a real mouse
        // click on its rectangle can start a second choice.
        QRect custom = list->visualItemRect(list->item(7));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, custom.center());
        QCOMPARE(global(L::LinkCursor), std::string("/cur/busy.ani"));
        // Choosing an ordinary row writes that cursor's name.
        list->setCurrentRow(3);
        QCOMPARE(global(L::LinkCursor), std::string("Help"));
    }

    void browseAndRestoreImageSizes() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::Icon);
        // The stub size reader knows only star.png. Any other path is unreadable.
        area->setImageSizeReader([](const QString& path) -> std::optional<QSize> {
            if (path == "/img/star.png") return QSize(16, 12);
            return std::nullopt;
        });
        QString answer = "/img/star.png";
        area->setFileChooser([&](const QString&, const QString&) { return answer; });
        click("btnIcon");
        QCOMPARE(item(menu->news, I::Icon), std::string("/img/star.png"));
        QCOMPARE(item(menu->news, I::IconWidth), std::string("16"));
        QCOMPARE(item(menu->news, I::IconHeight), std::string("12"));
        // The copy-down button copies the normal icon into the hover icon field.
        click("btnIconCopyDown");
        QCOMPARE(item(menu->news, I::IconOver), std::string("/img/star.png"));
        // After a cancelled browse, the sizes are read again from the file already set, so the
        // hand-typed width 3 is replaced by 16.
        answer = "";  // cancelled: the sizes still follow the current file
        set("edtIconWidth", "3");
        click("btnIcon");
        QCOMPARE(item(menu->news, I::IconWidth), std::string("16"));
        set("edtIcon", "/img/missing.gif");
        // Resetting sizes for a file the reader cannot read writes 0 for both width and height.
        click("btnResetIconOut");
        QCOMPARE(item(menu->news, I::IconWidth), std::string("0"));
        QCOMPARE(item(menu->news, I::IconHeight), std::string("0"));
    }

    // Differing values across the selection show as empty text with a "Mixed" placeholder. Values
    // that agree show normally, with the unit removed ("12px" shows as "12").
    void differingValuesShowAsMixedAndStayUnlessEdited() {
        auto setField = [&](MenuNode* n, size_t field, const char* value) {
            menu->tree.setText(n, colProperties, SetField(n->text(colProperties), field, value));
        };
        setField(menu->products, I::FontColor, "#E5E7EB");
        setField(menu->news, I::FontColor, "#FFD166");
        setField(menu->products, I::FontSize, "12px");
        setField(menu->news, I::FontSize, "12px");
        menu->tree.setSelection({menu->products, menu->news});
        area->setActivePage(PageId::Font);
        auto* color = controls().get<QLineEdit>("edtFontColor");
        QCOMPARE(color->text(), QString());
        QCOMPARE(color->placeholderText(), QString("Mixed"));
        QVERIFY(controls().isMixed("edtFontColor"));
        QVERIFY(!controls().isMixed("edtFontSize"));
        QCOMPARE(controls().value("edtFontSize"), QString("12"));

        set("edtFontSize", "15");  // another field: the colours stay as they were
        QCOMPARE(item(menu->products, I::FontSize), std::string("15px"));
        QCOMPARE(item(menu->news, I::FontSize), std::string("15px"));
        QCOMPARE(item(menu->products, I::FontColor), std::string("#E5E7EB"));
        QCOMPARE(item(menu->news, I::FontColor), std::string("#FFD166"));

        set("edtFontColor", "#102030");  // the mixed field itself sets every item
        QCOMPARE(item(menu->products, I::FontColor), std::string("#102030"));
        QCOMPARE(item(menu->news, I::FontColor), std::string("#102030"));

        // A single selection refills the page, showing the item's own value and clearing the
        // placeholder.
        menu->tree.setSelection({menu->news});  // one item: its own value, no placeholder
        QCOMPARE(color->text(), QString("#102030"));
        QVERIFY(!controls().isMixed("edtFontColor"));
        QCOMPARE(color->placeholderText(), QString());
    }

    // Toggles whose value differs across the selection are marked mixed: they show unchecked,
    // carry the accessible description "Mixed", and nothing is written until one is clicked.
    void differingStyleTogglesStandUpMarkedMixedUntilClicked() {
        auto setField = [&](MenuNode* n, size_t field, const char* value) {
            menu->tree.setText(n, colProperties, SetField(n->text(colProperties), field, value));
        };
        setField(menu->products, I::FontWeight, "bold");
        setField(menu->news, I::FontWeight, "normal");
        setField(menu->products, I::TextDecoration, "underline");
        setField(menu->news, I::TextDecoration, "underline overline");
        // Products first: its own bold state must not be what the toggle shows.
        menu->tree.setSelection({menu->products, menu->news});
        area->setActivePage(PageId::Font);
        auto* bold = area->findChild<QToolButton*>("btnBold");
        auto* underline = area->findChild<QToolButton*>("btnUnderline");
        auto* overline = area->findChild<QToolButton*>("btnOverline");
        QVERIFY(controls().isMixed("btnBold") && controls().isMixed("btnOverline"));
        // Both items contain underline, so that toggle shows checked and is not marked mixed.
        QVERIFY(!controls().isMixed("btnUnderline"));
        QVERIFY(!bold->isChecked() && !overline->isChecked() && underline->isChecked());
        QCOMPARE(bold->accessibleDescription(), QString("Mixed"));
        QCOMPARE(item(menu->products, I::FontWeight), std::string("bold"));  // showing wrote nothing
        // The mixed look is captured here, so it can later be compared with a plain unchecked
        // toggle.
        const QImage mixedLook = bold->grab().toImage();

        // The first click on a mixed toggle turns it on for every selected item and clears the
        // mixed mark.
        click("btnBold");  // decides it for both
        QCOMPARE(item(menu->products, I::FontWeight), std::string("bold"));
        QCOMPARE(item(menu->news, I::FontWeight), std::string("bold"));
        QVERIFY(bold->isChecked() && !controls().isMixed("btnBold"));
        QCOMPARE(bold->accessibleDescription(), QString());
        click("btnBold");  // off again for both: now it looks like any raised toggle, not mixed
        QCOMPARE(item(menu->news, I::FontWeight), std::string("normal"));
        QVERIFY(!bold->isChecked());
        // The unchecked toggle must not render the same as the mixed one.
        QVERIFY(bold->grab().toImage() != mixedLook);

        // The overline click adds only that word. Each item keeps its other decoration words, so
        // products gains overline next to its underline.
        click("btnOverline");  // one word of the decoration, the others kept
        QCOMPARE(item(menu->products, I::TextDecoration), std::string("underline overline"));
        QCOMPARE(item(menu->news, I::TextDecoration), std::string("underline overline"));
    }

    void applyToMouseOverCopiesEachItemsOwnValues() {
        auto style = [&](MenuNode* n, const char* color, const char* face) {
            std::string r = SetField(n->text(colProperties), I::FontColor, color);
            menu->tree.setText(n, colProperties, SetField(r, I::FontFace, face));
        };
        style(menu->products, "#E5E7EB", "Georgia");
        style(menu->news, "#FFD166", "Verdana");
        menu->tree.setSelection({menu->products, menu->news});
        area->setActivePage(PageId::Font);
        // Copy-down copies each item's own normal font fields into its own hover fields. It does
        // not copy the single value the page shows.
        click("btnFontCopyDown");
        QCOMPARE(item(menu->products, I::FontColorOver), std::string("#E5E7EB"));
        QCOMPARE(item(menu->news, I::FontColorOver), std::string("#FFD166"));
        QCOMPARE(item(menu->products, I::FontFaceOver), std::string("Georgia"));
        QCOMPARE(item(menu->news, I::FontFaceOver), std::string("Verdana"));
        // And back: each item's hover colour becomes its own normal colour.
        menu->tree.setText(menu->news, colProperties, SetField(menu->news->text(colProperties), I::FontColorOver, "#000001"));
        click("btnFontCopyUp");
        QCOMPARE(item(menu->news, I::FontColor), std::string("#000001"));
        QCOMPARE(item(menu->products, I::FontColor), std::string("#E5E7EB"));
    }

    void builtInImagesFillTheArrowFieldWithTheirSize() {
        // A temporary folder holds two image files built by the fixtures. The menu should offer
        // only image files that actually exist in the built-in folder.
        QTemporaryDir res;
        auto write = [&](const QString& name, const std::string& bytes) {
            QFile f(res.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes.data(), qint64(bytes.size()));
        };
        write("chevron-down-light.png", qv::testing::PngBytes(16, 10));
        write("arrow.gif", qv::testing::GifBytes(9, 5));
        area->setBuiltInImageFolder(res.path() + "/");
        // The size reader answers only for the chevron file. The second file's sizes are not
        // checked.
        area->setImageSizeReader([](const QString& path) -> std::optional<QSize> {
            if (path.endsWith("chevron-down-light.png")) return QSize(16, 10);
            return std::nullopt;
        });
        menu->tree.focusOnly(menu->products);
        area->setActivePage(PageId::GroupArrow);
        auto* button = area->findChild<QToolButton*>("btnArrowBuiltIn");
        QVERIFY(button && button->menu());
        QStringList offered;
        for (QAction* a : button->menu()->actions()) offered << a->text();
        QCOMPARE(offered, (QStringList{"chevron-down-light.png", "arrow.gif"}));  // only those installed
        // Triggering the first entry writes the full path and the size the reader returns, 16 by
        // 10.
        button->menu()->actions().at(0)->trigger();
        QCOMPARE(item(menu->products, I::Arrow), (res.path() + "/chevron-down-light.png").toStdString());
        QCOMPARE(item(menu->products, I::ArrowWidth), std::string("16"));
        QCOMPARE(item(menu->products, I::ArrowHeight), std::string("10"));
        // Only some image fields get a built-in button: the hover-icon field has one and the plain
        // image field does not.
        QVERIFY(area->findChild<QToolButton*>("btnIconOverBuiltIn"));
        QVERIFY(!area->findChild<QToolButton*>("btnImageBuiltIn"));

        // By keyboard: Tab from the path field passes Browse to Built-in, and
        // Space opens its menu and the arrow keys and Enter choose from it.
        area->activateWindow();
        auto* path = controls().get<QLineEdit>("edtArrow");
        path->setFocus();
        // Focus arrives asynchronously after the window is activated, so the test waits for it.
        QTRY_VERIFY(path->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        // The key presses are scheduled before Space is sent, because a tool button's menu opens
        // in its own event loop and would block the test until the menu closes.
        QTimer::singleShot(200, [&] {
            QMenu* open = button->menu();
            // Up from the top of the menu wraps to the last entry, arrow.gif.
            QTest::keyClick(open, Qt::Key_Up);  // the last entry, whether or not one was active
            QTest::keyClick(open, Qt::Key_Return);
        });
        QTest::keyClick(button, Qt::Key_Space);
        // The test waits for the record, since the choice is made inside the menu's loop.
        QTRY_COMPARE(item(menu->products, I::Arrow), (res.path() + "/arrow.gif").toStdString());
    }

    void faceListCommandsRestoreTheFace() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::Font);
        QSignalSpy editList(area.get(), &SettingsPanelArea::editFontListRequested);
        auto* face = controls().get<QComboBox>("cboFontFace");
        // The commas of a face list are stored as literal \s escapes.
        face->setCurrentText("Verdana,Arial,Helvetica,sans-serif");
        QCOMPARE(item(menu->news, I::FontFace), std::string("Verdana\\sArial\\sHelvetica\\ssans-serif"));
        // The separator entry and the edit-list entry are not faces. Choosing either one puts the
        // previous face back in the box.
        face->setCurrentIndex(face->count() - 2);  // the separator entry
        QCOMPARE(face->currentText(), QString("Verdana,Arial,Helvetica,sans-serif"));
        face->setCurrentIndex(face->count() - 1);  // "Edit Font List..."
        QCOMPARE(face->currentText(), QString("Verdana,Arial,Helvetica,sans-serif"));
        // The edit-list entry emits the request signal exactly once and writes nothing to the
        // record.
        QCOMPARE(editList.count(), 1);
        QCOMPARE(item(menu->news, I::FontFace), std::string("Verdana\\sArial\\sHelvetica\\ssans-serif"));
    }

    void webPathsEditTheDocument() {
        menu->tree.focusOnly(menu->news);
        area->setActivePage(PageId::Path);
        auto* image = area->findChild<QLineEdit*>("edtImagePath");
        QCOMPARE(image->text(), QString("img"));
        // Editing the image path writes straight into the document's paths. The script path stays
        // "js".
        image->setText("images/menu");
        QCOMPARE(menu->document.paths().imagePath, std::string("images/menu"));
        QCOMPARE(menu->document.paths().scriptPath, std::string("js"));
    }
};

}  // namespace qv

// QTEST_MAIN creates the application object and runs every private slot, calling init and cleanup
// around each test.
QTEST_MAIN(qv::SettingsPanelAreaTest)
#include "settings_panel_area_test.moc"
