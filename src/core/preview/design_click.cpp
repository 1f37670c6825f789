/*
 * Connects clicks in the embedded preview to menu nodes. The injected script logs the marker plus
 * the data-id of the nearest marked element. ClickedItemId strips that marker, and NodeOfItemId
 * looks the id up in item records.
 */
#include "core/preview/design_click.h"

#include <cstring>

#include "core/model/node_identity.h"
#include "core/model/records.h"

namespace qv {

const char* ItemClickReporterScript() {
    return R"JS((function () {
  document.addEventListener('click', function (event) {
    for (var el = event.target; el && el.nodeType === 1; el = el.parentNode) {
      if (el.hasAttribute('data-id')) {
        console.log('\u0001qv-item-click:' + el.getAttribute('data-id'));
        return;
      }
    }
  }, true);
})();)JS";
}

std::string ClickedItemId(const std::string& consoleMessage) {
    const size_t n = std::strlen(kItemClickMarker);
    // A message without the marker gives "", which NodeOfItemId turns into null.
    if (consoleMessage.compare(0, n, kItemClickMarker) != 0) return std::string();
    return consoleMessage.substr(n);
}

MenuNode* NodeOfItemId(const MenuTree& tree, const std::string& id) {
    if (id.empty()) return nullptr;
    for (MenuNode* node : tree.allNodes())
        if (!node->isTop() && FieldOrEmpty(node->text(colProperties), ItemField::Id) == id) return node;
    return nullptr;
}

}  // namespace qv
