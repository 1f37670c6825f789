/*
 * Tests the list of property pages and the mapping from the tree selection to the nodes each page
 * edits. PagesForNode gives the pages of one node kind, and BuildEditTargets collects the selected
 * nodes per page index. The other checks all start from those targets: the visible pages, the node
 * a page shows, and the header title. ChooseActivePage picks a page when the visible set changes,
 * and ContentEditEnabled decides from the selection alone. PanelTestTree supplies a top-level bar,
 * top(), to which items and sub-menus are added.
 */
#include <gtest/gtest.h>

#include "core/panels/edit_targets.h"
#include "core/panels/nav_list.h"
#include "panel_test_tree.h"

namespace qv {
namespace {

using testing::PanelTestTree;
using P = PageId;

TEST(NavList, EighteenEntriesInFourGroupsWithTitles) {
    ASSERT_EQ(NavEntries.size(), 18u);
    // Each entry's position equals PageIndex of its page, so page indices follow the list order.
    for (size_t i = 0; i < NavEntries.size(); ++i) EXPECT_EQ(PageIndex(NavEntries[i].page), i);
    // A panel title is the group caption and the page caption joined by " - ".
    EXPECT_EQ(PanelTitle(P::Font), "Menu Item - Font");
    EXPECT_EQ(PanelTitle(P::SeparatorImage), "Separator - Image");
    EXPECT_EQ(PanelTitle(P::GroupPopDir), "Menu Group - Popup Direction");
    EXPECT_EQ(PanelTitle(P::MenuPosition), "Global - Menu Type");
    EXPECT_STREQ(NavEntryOf(P::SeparatorGeneral).pageName, "tbSeperatorGeneral");
    EXPECT_STREQ(NavEntryOf(P::Path).entryName, "cbPath");
}

TEST(EditTargets, PagesPerNodeKind) {
    PanelTestTree t;
    MenuNode* text = t.add(kItemTypeText);
    MenuNode* html = t.add(kItemTypeHtml);
    MenuNode* image = t.add(kItemTypeImage);
    MenuNode* separator = t.add(kItemTypeSeparator);
    MenuNode* owner = t.add(kItemTypeText);
    t.addSubMenu(owner);
    // Every node kind ends with these four Global pages.
    const std::vector<P> global = {P::GlobalGeneral, P::MenuPosition, P::Path, P::Cursor};
    auto with = [&](std::vector<P> pages) {
        pages.insert(pages.end(), global.begin(), global.end());
        return pages;
    };
    // Text and HTML items share these pages. An image item has ImageItem in place of Font, and a
    // separator has only its two separator pages.
    const std::vector<P> textPages = {P::General, P::Font, P::Icon, P::Background, P::Border};
    EXPECT_EQ(PagesForNode(*text), with(textPages));
    EXPECT_EQ(PagesForNode(*html), with(textPages));
    EXPECT_EQ(PagesForNode(*image), with({P::General, P::ImageItem, P::Icon, P::Background, P::Border}));
    EXPECT_EQ(PagesForNode(*separator), with({P::SeparatorGeneral, P::SeparatorImage}));
    // An item that owns a sub-menu gets its own item pages followed by all six Group pages, which
    // edit that sub-menu.
    EXPECT_EQ(PagesForNode(*owner),
              with({P::General, P::Font, P::Icon, P::Background, P::Border, P::GroupGeneral, P::GroupPopDir,
                    P::GroupBackground, P::GroupBorder, P::GroupArrow, P::GroupEffect}));
    // The top-level bar has no item pages, and of the Group pages it lacks PopDir and Arrow.
    EXPECT_EQ(PagesForNode(*t.top()), with({P::GroupGeneral, P::GroupBackground, P::GroupBorder, P::GroupEffect}));
}

TEST(EditTargets, SelectedNodesInCreationOrderAndVisiblePages) {
    PanelTestTree t;
    MenuNode* a = t.add(kItemTypeText);
    MenuNode* sep = t.add(kItemTypeSeparator);
    MenuNode* b = t.add(kItemTypeText);
    t.add(kItemTypeText);  // not selected
    // The selection is given out of order, but each page lists its nodes in creation order.
    t.tree.setSelection({b, sep, a});
    EditTargets targets = BuildEditTargets(t.tree);
    EXPECT_EQ(targets[PageIndex(P::Font)], (std::vector<MenuNode*>{a, b}));
    EXPECT_EQ(targets[PageIndex(P::SeparatorGeneral)], (std::vector<MenuNode*>{sep}));
    // Global pages take every selected node, the separator included.
    EXPECT_EQ(targets[PageIndex(P::Cursor)], (std::vector<MenuNode*>{a, sep, b}));
    EXPECT_TRUE(targets[PageIndex(P::GroupGeneral)].empty());
    // Visible pages are those with at least one target, kept in list order.
    EXPECT_EQ(VisiblePages(targets), (std::vector<P>{P::General, P::Font, P::Icon, P::Background, P::Border,
                                                     P::SeparatorGeneral, P::SeparatorImage, P::GlobalGeneral,
                                                     P::MenuPosition, P::Path, P::Cursor}));
    // Shown: first target of the page, else the first selected node.
    EXPECT_EQ(ShownNode(t.tree, targets, P::Font), a);
    EXPECT_EQ(ShownNode(t.tree, targets, P::SeparatorImage), sep);
    // GroupBorder has no target, so it shows b, which comes first in setSelection order. Font
    // shows a, its first target in creation order.
    EXPECT_EQ(ShownNode(t.tree, targets, P::GroupBorder), b);
}

TEST(EditTargets, HeaderNamesWhatThePageEdits) {
    PanelTestTree t;
    MenuNode* products = t.add(kItemTypeText, "Products");
    // Both products and news own a sub-menu, so Group pages can name them.
    t.addSubMenu(products);
    MenuNode* news = t.add(kItemTypeText, "News");
    t.addSubMenu(news);
    MenuNode* line = t.add(kItemTypeSeparator, "----------");
    MenuNode* longOne = t.add(kItemTypeText, "Ünïcödé captions are cut after forty characters, never inside one");
    struct Case {
        std::vector<MenuNode*> selection;
        P page;
        std::string title;
    } cases[] = {
        {{products}, P::Font, "\"Products\" - Font"},
        {{products, news, longOne}, P::Font, "3 items - Font"},
        {{products}, P::GroupEffect, "Sub-menu of \"Products\" - Effect"},
        {{products, news}, P::GroupEffect, "Sub-menus of 2 items - Effect"},
        {{t.top()}, P::GroupBorder, "Top-level bar - Border"},
        {{products}, P::Cursor, "Global - Cursor"},
        {{line}, P::SeparatorGeneral, "\"----------\" - General"},
        {{longOne}, P::General, "\"Ünïcödé captions are cut after forty ch\u2026\" - General"},
    };
    // One node gives its caption in quotes, and several give "N items". Group pages prefix
    // "Sub-menu of" or "Sub-menus of", the bar reads "Top-level bar", and Global pages read
    // "Global". The long caption keeps its first 39 characters and ends with an ellipsis, and no
    // accented letter is split.
    for (const Case& c : cases) {
        t.tree.setSelection(c.selection);
        EXPECT_EQ(EditedPageTitle(BuildEditTargets(t.tree), c.page), c.title);
    }
}

TEST(EditTargets, ActivePageAfterTheVisibleSetChanged) {
    std::vector<P> separatorPages = {P::SeparatorGeneral, P::SeparatorImage, P::GlobalGeneral, P::Cursor};
    // A page that is not visible gives way to the first visible page, while a visible current
    // page, as in the Cursor case, is kept.
    EXPECT_EQ(ChooseActivePage(P::General, separatorPages), P::SeparatorGeneral);
    EXPECT_EQ(ChooseActivePage(P::Font, separatorPages), P::SeparatorGeneral);
    EXPECT_EQ(ChooseActivePage(P::Cursor, separatorPages), P::Cursor);
    EXPECT_EQ(ChooseActivePage(P::ImageItem, {P::General, P::Font, P::Icon}), P::General);
}

TEST(EditTargets, ContentEditFollowsTheFirstNonImageItem) {
    PanelTestTree t;
    MenuNode* image = t.add(kItemTypeImage);
    MenuNode* text = t.add(kItemTypeText);
    t.tree.setSelection({t.top(), image, text});
    // A text item in the selection gives true and an image item alone gives false. With only the
    // top bar selected, no item decides and the result is nullopt.
    EXPECT_EQ(ContentEditEnabled(t.tree), std::optional<bool>(true));
    t.tree.setSelection({t.top(), image});
    EXPECT_EQ(ContentEditEnabled(t.tree), std::optional<bool>(false));
    t.tree.setSelection({t.top()});
    EXPECT_EQ(ContentEditEnabled(t.tree), std::nullopt);
}

}  // namespace
}  // namespace qv
