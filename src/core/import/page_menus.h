#pragma once
// The navigation menus of a web page, found with an HTML5 parser: <nav>
// elements and lists of links, in the markup that hand-written pages,
// content-management systems and CSS frameworks use for menus.
#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/import/imported_menu.h"

namespace qv {

// Menus nested deeper than this many elements below their container are cut
// there; no menu is that deep, and it keeps every walk bounded.
inline constexpr int kMaxMenuElementDepth = 200;

// What reading one page may cost: a time that grows with the page's size,
// and memory. The parser's time grows with the square of the nesting depth,
// so deeply nested markup is stopped by the clock; real pages, even of
// several megabytes, take a small part of it.
struct PageParseLimits {
    std::chrono::milliseconds time{3000};
    std::chrono::milliseconds timePerMegabyte{2000};
    size_t memory = size_t(1) << 30;
};

// The menus of a page, in document order; false (and no menus) when reading
// the page went beyond the limits.
bool FindPageMenus(std::string_view bytes, std::vector<ImportedMenu>& menus, bool includeFooter,
                   const PageParseLimits& limits);

// The menus of a page, in document order. bytes is the file as stored: a
// byte-order mark or the page's meta charset decides its encoding, and the
// captions come out in UTF-8; a page beyond the default limits gives none. A list with fewer than two links is no menu;
// nor is one inside a <footer> unless includeFooter is set.
std::vector<ImportedMenu> FindPageMenus(std::string_view bytes, bool includeFooter = false);

}  // namespace qv
