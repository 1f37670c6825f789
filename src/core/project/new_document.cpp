#include "core/project/new_document.h"

#include "core/model/records.h"

namespace qv {

void NewDocument(TreeEditor& editor, ProjectPaths& paths) {
    MenuTree& tree = editor.tree();
    editor.idCounter() = 0;
    editor.structure().clear();
    tree.setText(tree.top(), colProperties, DefaultGlobalRecord());
    tree.focusOnly(tree.top());
    // Add Item is not offered on the top node, but a new menu starts with it:
    // the first item lands at the end of the top-level menu.
    editor.addItem();
    paths = {};
}

}  // namespace qv
