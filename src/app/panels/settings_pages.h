#pragma once
// The settings pages, one builder per navigation group. Every bound control
// is registered under the name its binding table uses.
#include "core/panels/nav_list.h"

class QWidget;

namespace qv {

class PageKit;

QWidget* BuildItemPage(PageId page, PageKit& kit);       // Menu Item pages
QWidget* BuildGroupPage(PageId page, PageKit& kit);      // Separator and Menu Group pages
QWidget* BuildGlobalPage(PageId page, PageKit& kit);     // Global pages

inline QWidget* BuildSettingsPage(PageId page, PageKit& kit) {
    switch (NavEntryOf(page).group) {
        case NavGroup::MenuItem: return BuildItemPage(page, kit);
        case NavGroup::Separator:
        case NavGroup::MenuGroup: return BuildGroupPage(page, kit);
        case NavGroup::Global: return BuildGlobalPage(page, kit);
    }
    return nullptr;
}

}  // namespace qv
