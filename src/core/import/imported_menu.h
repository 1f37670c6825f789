#pragma once
// A navigation menu read from a web page or a sitemap, before it becomes a
// project: captions, links and nesting as the source has them.
#include <string>
#include <vector>

namespace qv {

struct ImportedItem {
    std::string caption;  // text content, blanks collapsed, entities decoded (UTF-8)
    std::string link;     // href as written; empty when the item has no link
    std::string target;   // target attribute; empty when none
    std::string tip;      // title attribute
    bool separator = false;
    std::vector<ImportedItem> children;
};

struct ImportedMenu {
    // Where the menu stands in its source: "nav#primary \"Main\"" or "ul.menu",
    // with the line of its first tag (1-based; 0 for a sitemap).
    std::string description;
    unsigned line = 0;
    std::vector<ImportedItem> items;
};

// Items of the whole tree (separators included) and the links among them.
size_t CountItems(const std::vector<ImportedItem>& items);
size_t CountLinks(const std::vector<ImportedItem>& items);

}  // namespace qv
