/*
 * Holds the table behind the navigation list and builds page titles from it. NavEntryOf indexes
 * NavEntries by the PageId value, so the table rows must follow the enum's order. NavGroupCaption
 * and PanelTitle both read the same rows, and PanelTitle translates its two captions on every
 * call.
 */
#include "core/panels/nav_list.h"

#include "core/lang/lang_startup.h"

namespace qv {

// Row i must be PageId i: PageIndex is the array index, so a row out of order gives a page another
// page's names and caption.
const std::array<NavEntry, kPageCount> NavEntries = {{
    {PageId::General, NavGroup::MenuItem, "cbGeneral", "tbGeneral", "General"},
    {PageId::Font, NavGroup::MenuItem, "cbFont", "tbFont", "Font"},
    {PageId::ImageItem, NavGroup::MenuItem, "cbImageItem", "tbImageItem", "Image"},
    {PageId::Icon, NavGroup::MenuItem, "cbIcon", "tbIcon", "Icon"},
    {PageId::Background, NavGroup::MenuItem, "cbBackground", "tbBackground", "Background"},
    {PageId::Border, NavGroup::MenuItem, "cbBorder", "tbBorder", "Border"},
    {PageId::SeparatorGeneral, NavGroup::Separator, "cbSeperatorGeneral", "tbSeperatorGeneral", "General"},
    {PageId::SeparatorImage, NavGroup::Separator, "cbSeperatorImage", "tbSeperatorImage", "Image"},
    {PageId::GroupGeneral, NavGroup::MenuGroup, "cbGroupGeneral", "tbGroupGeneral", "General"},
    {PageId::GroupPopDir, NavGroup::MenuGroup, "cbGroupPopDir", "tbGroupPopDir", "Popup Direction"},
    {PageId::GroupBackground, NavGroup::MenuGroup, "cbGroupBackground", "tbGroupBackground", "Background"},
    {PageId::GroupBorder, NavGroup::MenuGroup, "cbGroupBorder", "tbGroupBorder", "Border"},
    {PageId::GroupArrow, NavGroup::MenuGroup, "cbGroupArrow", "tbGroupArrow", "Arrow"},
    {PageId::GroupEffect, NavGroup::MenuGroup, "cbGroupEffect", "tbGroupEffect", "Effect"},
    {PageId::GlobalGeneral, NavGroup::Global, "cbGlobalGeneral", "tbGlobalGeneral", "General"},
    {PageId::MenuPosition, NavGroup::Global, "cbMenuPosition", "tbMenuPosition", "Menu Type"},
    {PageId::Path, NavGroup::Global, "cbPath", "tbPath", "Web Path"},
    {PageId::Cursor, NavGroup::Global, "cbCursor", "tbCursor", "Cursor"},
}};

const char* NavGroupCaption(NavGroup group) {
    switch (group) {
        case NavGroup::MenuItem: return "Menu Item";
        case NavGroup::Separator: return "Separator";
        case NavGroup::MenuGroup: return "Menu Group";
        case NavGroup::Global: return "Global";
    }
    // Reached only for a value outside the four enumerators, such as a cast integer; the title
    // then starts with an empty group caption.
    return "";
}

// For PageId::GroupEffect this gives "Menu Group - Effect" before translation; each half is
// translated on its own, so the separator is never translated.
std::string PanelTitle(PageId page) {
    const NavEntry& e = NavEntryOf(page);
    // The two captions are those of the navigation list, translated the same way.
    return TranslateText(NavGroupCaption(e.group)) + " - " + TranslateText(e.caption);
}

}  // namespace qv
