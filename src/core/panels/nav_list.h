#pragma once
// The navigation list of the settings panel: four groups of entries, each
// entry opening one settings page.
#include <array>
#include <cstddef>
#include <string>

namespace qv {

// In navigation-list order.
enum class PageId : int {
    General, Font, ImageItem, Icon, Background, Border,
    SeparatorGeneral, SeparatorImage,
    GroupGeneral, GroupPopDir, GroupBackground, GroupBorder, GroupArrow, GroupEffect,
    GlobalGeneral, MenuPosition, Path, Cursor
};
inline constexpr size_t kPageCount = 18;

enum class NavGroup : int { MenuItem, Separator, MenuGroup, Global };
inline constexpr size_t kNavGroupCount = 4;

struct NavEntry {
    PageId page;
    NavGroup group;
    const char* entryName;  // navigation entry, e.g. "cbFont"
    const char* pageName;   // settings page, e.g. "tbFont"
    const char* caption;    // entry caption, e.g. "Font"
};

// Every entry in list order; entry i opens page i.
extern const std::array<NavEntry, kPageCount> NavEntries;

inline size_t PageIndex(PageId page) { return static_cast<size_t>(page); }
inline const NavEntry& NavEntryOf(PageId page) { return NavEntries[PageIndex(page)]; }

const char* NavGroupCaption(NavGroup group);

// "Menu Item - Font": the group caption, " - " and the entry caption, each translated.
std::string PanelTitle(PageId page);

}  // namespace qv
