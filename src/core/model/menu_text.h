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

class TMenuTree {
public:
    virtual ~TMenuTree() = default;
    virtual std::string BuildMenuStream(const std::string& name) = 0;
};

class TMenuTree3 : public TMenuTree {
public:
    explicit TMenuTree3(const MenuTree& tree) : TreeList(&tree) {}

    // The node and its subtree: its item record (the global record for the
    // top node), its group record and children when it opens a sub-menu, and
    // a closing "3". Template form relocates the path fields of each record.
    // Throws InternalError when an item in it has no item record.
    std::vector<std::string> NodeLines(const MenuNode* node, bool templateForm);
    // NodeLines, each line followed by CR LF.
    std::string NodeText(const MenuNode* node, bool templateForm);
    // Appends the entries of node's children; relocates when RelocatePaths is on.
    void WriteChildren(const MenuNode* node, std::vector<std::string>& lines);
    std::string RelocateRecord(const std::string& record) const;
    // The whole menu: the top node's global record, then its children's entries.
    // A record cell that holds no value gives an empty line.
    std::vector<std::string> MenuLines();
    // MenuLines, each followed by CR LF. The name is not used.
    std::string BuildMenuStream(const std::string& name) override;

    const MenuTree* TreeList;
    bool RelocatePaths = false;

private:
    std::string maybeRelocated(const std::string& record) const;
};

}  // namespace qv
