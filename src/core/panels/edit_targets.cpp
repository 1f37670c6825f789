/*
 * Decides which settings pages apply to the selected nodes and what the panels and header show for
 * them. PagesForNode picks pages from a node's kind, its item type and whether it carries group
 * properties. BuildEditTargets inverts this into a per-page list of the selected nodes that page
 * edits. VisiblePages, ShownNode and ChooseActivePage read that table to decide what is shown.
 * ContentEditEnabled and EditedPageTitle derive a control state and the header text from the same
 * selection and targets.
 */
#include "core/panels/edit_targets.h"

#include <algorithm>
#include <cstring>

#include "core/lang/lang_startup.h"
#include "core/lang/messages.h"
#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv {

namespace {
// These are appended to every node's list, so the global pages are visible whenever anything is
// selected.
const PageId kGlobalPages[] = {PageId::GlobalGeneral, PageId::MenuPosition, PageId::Path, PageId::Cursor};
const PageId kGroupPages[] = {PageId::GroupGeneral,    PageId::GroupPopDir, PageId::GroupBackground,
                              PageId::GroupBorder,     PageId::GroupArrow,  PageId::GroupEffect};
// The top node gets a subset of the group pages, without the pop-up direction and arrow pages.
const PageId kTopGroupPages[] = {PageId::GroupGeneral, PageId::GroupBackground, PageId::GroupBorder,
                                 PageId::GroupEffect};
}  // namespace

std::string NodeItemType(const MenuNode& node) {
    if (node.isTop()) return "";
    // The item record is read from the properties column. A record too short to reach the type
    // field counts as having no type.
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
        // A non-top node with group properties gets the full group page list after its item pages.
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
        // Walking allNodes rather than the selection keeps each page's list in tree order. Each
        // test scans the selection.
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
    // With no target on the active page, the first selected node is shown, or nullptr for an empty
    // selection.
    if (!list.empty()) return list.front();
    return tree.selection().empty() ? nullptr : tree.selection().front();
}

PageId ChooseActivePage(PageId active, const std::vector<PageId>& visible) {
    // With nothing visible, the active page is kept.
    if (visible.empty()) return active;
    if (std::find(visible.begin(), visible.end(), active) != visible.end()) return active;
    const char* caption = NavEntryOf(active).caption;
    // Captions are compared as text, so the first visible page whose caption equals the active
    // page's caption is chosen.
    for (PageId page : visible)
        if (std::strcmp(NavEntryOf(page).caption, caption) == 0) return page;
    return visible.front();
}

std::optional<bool> ContentEditEnabled(const MenuTree& tree) {
    std::optional<bool> enabled;
    for (MenuNode* node : tree.selection()) {
        // The top node is skipped. The first non-image item returns true at once, while image
        // items only record false. A selection of just the top node, or an empty one, therefore
        // returns no value.
        if (node->isTop()) continue;
        if (NodeItemType(*node) != kItemTypeImage) return true;
        enabled = false;
    }
    return enabled;
}

}  // namespace qv

namespace qv {

namespace {

// A caption as the header shows it: one line, at most 40 characters (UTF-8
// sequences are never cut).
std::string ShortCaption(const MenuNode* node) {
    std::string caption = node->text(colStructure);
    // Line breaks and tabs become spaces so the caption stays on one line.
    for (char& c : caption)
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    const size_t limit = 40;
    size_t characters = 0, cut = caption.size();
    for (size_t i = 0; i < caption.size(); ++i) {
        // Only lead bytes are counted as characters. A caption of exactly 40 characters is
        // returned whole. When a 41st character begins, the text is cut before the 40th and an
        // ellipsis is added, giving 40 characters in all.
        if ((static_cast<unsigned char>(caption[i]) & 0xC0) == 0x80) continue;  // inside a sequence
        if (characters == limit - 1) cut = i;
        if (++characters > limit) return caption.substr(0, cut) + "\u2026";
    }
    return caption;
}

std::string Replaced(std::string text, const std::string& value) {
    const size_t at = text.find("%1");
    // Only the first "%1" is replaced; a text without one is returned unchanged.
    if (at != std::string::npos) text.replace(at, 2, value);
    return text;
}

}  // namespace

std::string EditedPageTitle(const EditTargets& targets, PageId page) {
    const NavEntry& entry = NavEntryOf(page);
    const std::vector<MenuNode*>& nodes = targets[PageIndex(page)];
    // Global pages and pages with no targets use the plain panel title.
    if (entry.group == NavGroup::Global || nodes.empty()) return PanelTitle(page);
    std::string subject;
    if (entry.group == NavGroup::MenuGroup) {
        // Group pages describe sub-menus: a count when there are several, the top-bar text for the
        // top node alone, and otherwise the node's caption.
        if (nodes.size() > 1)
            subject = Replaced(MessageText(Msg::EditedSubMenus), std::to_string(nodes.size()));
        else if (nodes[0]->isTop())
            subject = MessageText(Msg::EditedTopBar);
        else
            subject = Replaced(MessageText(Msg::EditedSubMenu), ShortCaption(nodes[0]));
    } else {
        // Other pages name items: a count when there are several, otherwise the single caption in
        // quotes.
        subject = nodes.size() > 1 ? Replaced(MessageText(Msg::EditedItems), std::to_string(nodes.size()))
                                   : "\"" + ShortCaption(nodes[0]) + "\"";
    }
    // The page caption is translated and joined to the subject with " - ".
    return subject + " - " + TranslateText(entry.caption);
}

}  // namespace qv
