#pragma once
// The text form of a menu: records in display order, a group record right
// after its item, "3" after a sub-menu's last entry. Project files, templates
// and the copy buffer all use it.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/menu_tree.h"

namespace qv {

// An item without item record: the tree is damaged, so nothing is written.
class InternalError : public std::runtime_error {
public:
    InternalError() : std::runtime_error("Internal error") {}
};

class MenuTextWriter {
public:
    explicit MenuTextWriter(const MenuTree& tree) : tree_(&tree) {}

    // The node and its subtree: its item record (the global record for the
    // top node), its group record and children when it opens a sub-menu, and
    // a closing "3". Template form relocates the path fields of each record.
    // Throws InternalError when an item in it has no item record.
    std::vector<std::string> nodeLines(const MenuNode* node, bool templateForm);
    // nodeLines, each line followed by CR LF.
    std::string nodeText(const MenuNode* node, bool templateForm);
    // Appends the entries of node's children; relocates when relocatePaths is on.
    void writeChildren(const MenuNode* node, std::vector<std::string>& lines);
    // The whole menu: the top node's global record, then its children's entries.
    // A record cell that holds no value gives an empty line.
    std::vector<std::string> menuLines();
    // menuLines, each followed by CR LF.
    std::string menuText();

    bool relocatePaths = false;
    // When set, paths into this installation's res folder are written with
    // the "<res>\" marker (see MarkInstalledResources).
    std::string markedInstallDir;
    // When set (a full folder path), paths below this folder are written
    // relative to it (see MarkProjectRelative).
    std::string relativeFolder;

private:
    const MenuTree* tree_;
    std::string maybeRelocated(const std::string& record) const;
};

}  // namespace qv
