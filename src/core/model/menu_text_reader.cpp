#include "core/model/menu_text_reader.h"

#include "core/model/node_identity.h"
#include "core/model/records.h"

namespace qv {

// Item records shorter than this lack the item type (field 50).
static constexpr size_t kMinItemFields = ItemField::ItemType + 1;

static std::string_view EntryValue(std::string_view line) {
    size_t eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
}

size_t BuildNodes(MenuTree& tree, MenuNode* parent, const std::vector<std::string>& lines, size_t position) {
    // One frame per open sub-menu, kept on the heap: a damaged file may nest
    // deeper than the call stack could follow.
    struct Frame {
        MenuNode* parent;
        MenuNode* current;  // the item a following group record belongs to
    };
    std::vector<Frame> frames{{parent, parent}};
    std::vector<std::string_view> fields;

    auto closeFrame = [&]() {
        frames.pop_back();
        if (frames.empty()) return;
        MenuNode* owner = frames.back().current;
        if (!owner->isTop())
            tree.setImageIndex(owner,
                               ItemIcon(FieldOrEmpty(owner->text(colProperties), ItemField::ItemType), true));
    };

    while (position < lines.size()) {
        std::string_view value = EntryValue(lines[position]);
        ++position;
        SplitRecordViews(value, fields);
        if (fields.empty()) continue;
        Frame& frame = frames.back();
        const std::string_view kind = fields[0];
        if (kind == kItemRecordType) {
            if (fields.size() < kMinItemFields) continue;
            const std::string itemType(fields[ItemField::ItemType]);
            MenuNode* child = tree.appendChild(frame.parent);
            tree.setText(child, colStructure,
                         itemType == kItemTypeSeparator ? std::string(kSeparatorCaption)
                                                        : std::string(fields[ItemField::Content]));
            tree.setText(child, colProperties, std::string(value));
            tree.setImageIndex(child, ItemIcon(itemType, false));
            frame.current = child;
        } else if (kind == kGroupRecordType) {
            // The top node never carries a group record; entries up to the
            // matching "3" still come in, as top-level items.
            MenuNode* owner = frame.current;
            if (!owner->isTop()) tree.setText(owner, colGroupProperties, std::string(value));
            frames.push_back({owner, owner});
        } else if (kind == kGlobalRecordType) {
            if (tree.top()) tree.setText(tree.top(), colProperties, std::string(value));
        } else if (kind == kEndGroupLine) {
            closeFrame();
            if (frames.empty()) return position;
        }
    }
    while (!frames.empty()) closeFrame();
    return position;
}

}  // namespace qv
