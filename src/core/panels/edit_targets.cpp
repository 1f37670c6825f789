#include "core/panels/edit_targets.h"

#include <algorithm>
#include <cstring>

#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv {

namespace {
const PageId kGlobalPages[] = {PageId::GlobalGeneral, PageId::MenuPosition, PageId::Path, PageId::Cursor};
const PageId kGroupPages[] = {PageId::GroupGeneral,    PageId::GroupPopDir, PageId::GroupBackground,
                              PageId::GroupBorder,     PageId::GroupArrow,  PageId::GroupEffect};
const PageId kTopGroupPages[] = {PageId::GroupGeneral, PageId::GroupBackground, PageId::GroupBorder,
                                 PageId::GroupEffect};
}  // namespace

std::string NodeItemType(const MenuNode& node) {
    if (node.isTop()) return "";
    Fields f = SplitRecord(node.text(colProperties));
    return f.size() > ItemField::ItemType ? f[ItemField::ItemType] : std::string();
}

std::vector<PageId> PagesForNode(const MenuNode& node) {
    std::vector<PageId> pages;
    if (node.isTop()) {
        pages.assign(std::begin(kTopGroupPages), std::end(kTopGroupPages));
    } else {
        std::string type = NodeItemType(node);
        if (type == kItemTypeSeparator) {
            pages = {PageId::SeparatorGeneral, PageId::SeparatorImage};
        } else if (type == kItemTypeImage) {
            pages = {PageId::General, PageId::ImageItem, PageId::Icon, PageId::Background, PageId::Border};
        } else {
            pages = {PageId::General, PageId::Font, PageId::Icon, PageId::Background, PageId::Border};
        }
        if (node.hasValue(colGroupProperties))
            pages.insert(pages.end(), std::begin(kGroupPages), std::end(kGroupPages));
    }
    pages.insert(pages.end(), std::begin(kGlobalPages), std::end(kGlobalPages));
    return pages;
}

EditTargets BuildEditTargets(const MenuTree& tree) {
    EditTargets targets;
    const auto& selection = tree.selection();
    for (MenuNode* node : tree.allNodes()) {
        if (std::find(selection.begin(), selection.end(), node) == selection.end()) continue;
        for (PageId page : PagesForNode(*node)) targets[PageIndex(page)].push_back(node);
    }
    return targets;
}

std::vector<PageId> VisiblePages(const EditTargets& targets) {
    std::vector<PageId> visible;
    for (size_t i = 0; i < kPageCount; ++i)
        if (!targets[i].empty()) visible.push_back(static_cast<PageId>(i));
    return visible;
}

MenuNode* ShownNode(const MenuTree& tree, const EditTargets& targets, PageId active) {
    const auto& list = targets[PageIndex(active)];
    if (!list.empty()) return list.front();
    return tree.selection().empty() ? nullptr : tree.selection().front();
}

PageId ChooseActivePage(PageId active, const std::vector<PageId>& visible) {
    if (visible.empty()) return active;
    if (std::find(visible.begin(), visible.end(), active) != visible.end()) return active;
    const char* caption = NavEntryOf(active).caption;
    for (PageId page : visible)
        if (std::strcmp(NavEntryOf(page).caption, caption) == 0) return page;
    return visible.front();
}

std::optional<bool> ContentEditEnabled(const MenuTree& tree) {
    std::optional<bool> enabled;
    for (MenuNode* node : tree.selection()) {
        if (node->isTop()) continue;
        if (NodeItemType(*node) != kItemTypeImage) return true;
        enabled = false;
    }
    return enabled;
}

}  // namespace qv
