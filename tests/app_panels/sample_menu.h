#pragma once
// A small menu for the panel area's tests and preview: a text item with a
// sub-menu, an HTML item, an image item and a separator.
#include "core/document/document.h"
#include "core/model/menu_tree.h"
#include "core/model/records.h"

namespace qv::testing {

struct SampleMenu {
    Document document{"C:\\Prog\\"};
    MenuTree& tree = document.tree();
    IdCounter ids = 0;
    MenuNode* products;  // text item with a sub-menu
    MenuNode* child;     // the sub-menu's item
    MenuNode* news;      // HTML item
    MenuNode* logo;      // image item
    MenuNode* line;      // separator

    // Web paths "img", "js" and no link prefix.
    SampleMenu() {
        document.setWebPath(WebPath::Image, "img");
        document.setWebPath(WebPath::Script, "js");
        tree.setText(tree.createTop(kTopNodeCaption), colProperties, DefaultGlobalRecord());
        products = add("0", "Products");
        tree.setText(products, colGroupProperties, DefaultGroupRecord(ids));
        child = add("0", "Desktop", products);
        news = add("3", "News");
        logo = add("1", "Logo");
        line = add("2", "");
    }
    MenuNode* add(const std::string& type, const std::string& caption, MenuNode* parent = nullptr) {
        MenuNode* node = tree.appendChild(parent ? parent : tree.top());
        tree.setText(node, colStructure, type == "2" ? kSeparatorCaption : caption);
        tree.setText(node, colProperties, DefaultItemRecord(type, caption, ids));
        return node;
    }
};

}  // namespace qv::testing
