#pragma once
// Which settings pages apply to which selected nodes, which pages are shown,
// and which node's values the panels show.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/panels/nav_list.h"

namespace qv {

class MenuNode;
class MenuTree;

// The pages that apply to one node, by node kind and item type.
std::vector<PageId> PagesForNode(const MenuNode& node);

// For every page: the selected nodes it applies to, in all-nodes order.
using EditTargets = std::array<std::vector<MenuNode*>, kPageCount>;
EditTargets BuildEditTargets(const MenuTree& tree);

// Pages whose targets are not empty, in navigation-list order.
std::vector<PageId> VisiblePages(const EditTargets& targets);

// The first node in the active page's targets, else the first selected node.
MenuNode* ShownNode(const MenuTree& tree, const EditTargets& targets, PageId active);

// The page to show after the visible set changed: the active page while it is
// visible, else the visible page with the same entry caption (General stays
// General when an item turns into a separator), else the first visible page.
PageId ChooseActivePage(PageId active, const std::vector<PageId>& visible);

// The content edit's state after a selection change: going through the
// selection in order, skipping the top node and image items, the first other
// item enables it; a selection of image items disables it; a selection of the
// top node alone leaves it as it is (no value).
std::optional<bool> ContentEditEnabled(const MenuTree& tree);

// The settings header: what the page edits, then the page, e.g.
// "\"Products\" - Font", "3 items - Font", "Sub-menu of \"Products\" - Effect",
// "Top-level bar - Effect"; the global pages keep their group's name.
std::string EditedPageTitle(const EditTargets& targets, PageId page);

// The item type of a node's item record; "" for the top node or a record without one.
std::string NodeItemType(const MenuNode& node);

}  // namespace qv
