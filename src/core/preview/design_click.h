#pragma once
// A click on a menu item in the embedded preview selects that item in the
// structure tree. The preview page reports the click as a console message:
// a fixed marker followed by the item's identifier (the run-time puts it in
// the item element's data-id attribute).
#include <string>

#include "core/model/menu_tree.h"

namespace qv {

inline constexpr const char* kItemClickMarker = "\x01qv-item-click:";

// The script the preview adds to every page it shows: reports clicks on
// elements carrying data-id (the nearest one up from the clicked element).
const char* ItemClickReporterScript();

// The identifier in a console message, or "" when it is no click report.
std::string ClickedItemId(const std::string& consoleMessage);

// The node whose item record carries the identifier; null when none does.
MenuNode* NodeOfItemId(const MenuTree& tree, const std::string& id);

}  // namespace qv
