/*
 * Turns a menu tree, or one node's subtree, into the line-per-record text form. nodeLines and
 * menuLines write the starting node's own record, then writeChildren walks the subtree, and every
 * record passes through maybeRelocated on its way out. nodeLines sets relocatePaths from its
 * templateForm argument, so the flag stays set for later calls such as menuLines.
 */
#include "core/model/menu_text_writer.h"

#include "core/model/records.h"
#include "core/model/template_form.h"
#include "core/support/text.h"

namespace qv {

// Template relocation takes precedence over both markings. Otherwise the install-folder marker is
// applied first and the project-relative marking second, each only when its folder is set.
std::string MenuTextWriter::maybeRelocated(const std::string& record) const {
    if (relocatePaths) return RelocateRecord(record);
    const std::string marked = markedInstallDir.empty() ? record : MarkInstalledResources(record, markedInstallDir);
    return relativeFolder.empty() ? marked : MarkProjectRelative(marked, relativeFolder);
}

void MenuTextWriter::writeChildren(const MenuNode* node, std::vector<std::string>& lines) {
    // Depth-first with an explicit stack: a deeply nested menu must not
    // exhaust the call stack. A frame ends with "3" unless it is the start node.
    struct Frame {
        const MenuNode* node;
        size_t next;
    };
    std::vector<Frame> frames{{node, 0}};
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next == frame.node->childCount()) {
            frames.pop_back();
            // The start node's frame is popped last, with no frame under it, so it gets no "3";
            // nodeLines writes that closing line itself when the start node opens a sub-menu.
            if (!frames.empty()) lines.push_back(kEndGroupLine);
            continue;
        }
        const MenuNode* child = frame.node->children()[frame.next++];
        // Lines already appended for earlier siblings stay in the caller's vector when this
        // throws.
        if (!child->hasValue(colProperties)) throw InternalError();
        lines.push_back(maybeRelocated(child->text(colProperties)));
        if (child->hasChildren()) {
            lines.push_back(maybeRelocated(child->text(colGroupProperties)));
            frames.push_back({child, 0});
        }
    }
}

std::vector<std::string> MenuTextWriter::nodeLines(const MenuNode* node, bool templateForm) {
    relocatePaths = templateForm;
    std::vector<std::string> lines;
    if (!node) return lines;
    // The top node holds the global record and never opens a group, so it gets neither a group
    // record nor a closing "3" even when it has children.
    const bool opensSubMenu = !node->isTop() && node->hasChildren();
    if (!node->isTop() && !node->hasValue(colProperties)) throw InternalError();
    lines.push_back(maybeRelocated(node->text(colProperties)));
    if (opensSubMenu) lines.push_back(maybeRelocated(node->text(colGroupProperties)));
    writeChildren(node, lines);
    if (opensSubMenu) lines.push_back(kEndGroupLine);
    return lines;
}

std::string MenuTextWriter::nodeText(const MenuNode* node, bool templateForm) {
    return JoinLinesCrLf(nodeLines(node, templateForm));
}

std::vector<std::string> MenuTextWriter::menuLines() {
    std::vector<std::string> lines;
    const MenuNode* top = tree_->top();
    if (!top) return lines;
    lines.push_back(maybeRelocated(top->text(colProperties)));
    writeChildren(top, lines);
    return lines;
}

std::string MenuTextWriter::menuText() { return JoinLinesCrLf(menuLines()); }

}  // namespace qv
