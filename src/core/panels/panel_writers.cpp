/*
 * Writes a changed settings control back into node records. WriteControlChange finds the control's
 * role (border, effect or binding) and passes the target nodes of that control's page to one
 * writer. Each writer first computes every target's new record as a PendingWrite and only then
 * calls Commit, so a throw during computation leaves all records unchanged. Group-layout changes
 * go to a node's group record, or, for the top node, through a position map into its global
 * record; nodes with neither are skipped.
 */
#include "core/panels/panel_writers.h"

#include <utility>

#include "core/model/menu_tree.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/panels/border_bindings.h"
#include "core/panels/group_view.h"
#include "core/panels/panel_bindings.h"
#include "core/panels/show_hide_page.h"

namespace qv {

namespace {

// One target's fully computed new record, held until every target has been computed.
struct PendingWrite {
    MenuNode* node;
    int column;
    std::string record;
};

// Stores every computed record, or none when one computation failed before.
WriteOutcome Commit(MenuTree& tree, const std::vector<PendingWrite>& writes) {
    WriteOutcome outcome;
    for (const PendingWrite& w : writes) {
        // A record already equal to the new text is not set, so written reports only real changes.
        if (w.node->text(w.column) == w.record) continue;
        tree.setText(w.node, w.column, w.record);
        outcome.written = true;
    }
    return outcome;
}

const Binding* FindBinding(Writer writer, size_t field, int selector = -1) {
    for (const Binding& b : AllBindings()) {
        if (b.writer != writer) continue;
        // A non-negative selector picks the binding by selector and ignores field, as separator
        // writes do with FindBinding(SeparatorField, 0, selector); otherwise the first binding in
        // table order with that field wins.
        if (selector >= 0 ? b.selector == selector : b.field == field) return &b;
    }
    return nullptr;
}

// Applies group-position changes to a node: its group record, or the top
// node's global record through the map.
PendingWrite GroupChange(MenuNode* node, const FieldChangeList& changes) {
    if (node->isTop())
        return {node, colProperties, ApplyFieldChanges(node->text(colProperties), GroupChangesForGlobalRecord(changes))};
    return {node, colGroupProperties, ApplyFieldChanges(node->text(colGroupProperties), changes)};
}

// The group-layout fields of a node: its group record, or the top-level bar's view of the global record.
Fields GroupFieldsOf(const MenuNode* node) {
    if (node->isTop()) return GroupViewOfGlobal(SplitRecord(node->text(colProperties)));
    return SplitRecord(node->text(colGroupProperties));
}

// Group writers skip a node without a group record instead of creating one.
bool WritesGroup(const MenuNode* node) { return node->isTop() || node->hasValue(colGroupProperties); }

std::vector<std::string> BorderTexts(const Fields& fields, const BorderPage& page) {
    std::vector<std::string> borders;
    for (size_t i = 0; i < page.fieldCount; ++i) {
        size_t position = page.firstField + i;
        // Example: firstField 10 and fieldCount 3 copy fields 10 to 12; a record of 11 fields
        // throws at position 11 before any record is written.
        if (position >= fields.size()) throw RecordIndexError(position, fields.size());
        borders.push_back(fields[position]);
    }
    return borders;
}

FieldChangeList BorderChanges(const BorderPage& page, const std::vector<std::string>& borders) {
    FieldChangeList changes;
    // Every border field is listed, changed or not: firstField 10 and borders {a, b} give 10=a and
    // 11=b. Commit later drops records that come out unchanged.
    for (size_t i = 0; i < borders.size(); ++i)
        changes.push_back(std::to_string(page.firstField + i) + "=" + borders[i]);
    return changes;
}

}  // namespace

WriteOutcome WriteItemField(MenuTree& tree, const NodeList& targets, size_t position, const ControlValues& values) {
    const Binding* b = FindBinding(Writer::ItemField, position);
    if (!b) return {};
    FieldChangeList changes = ToFieldChangeList(WriteBinding(*b, values));
    // An empty change list means the binding wrote nothing, so no target is touched and
    // refreshPanels stays false.
    if (changes.empty()) return {};
    std::vector<PendingWrite> writes;
    for (MenuNode* node : targets)
        writes.push_back({node, colProperties, ApplyFieldChanges(node->text(colProperties), changes)});
    WriteOutcome outcome = Commit(tree, writes);
    // Captions and icons are set after Commit from each node's stored record, even when Commit
    // wrote nothing; nodes whose caption is the separator caption keep it.
    for (MenuNode* node : targets) {
        if (position == ItemField::Content && node->text(colStructure) != kSeparatorCaption)
            tree.setText(node, colStructure, CaptionDisplayText(GetField(node->text(colProperties), position)));
        if (position == ItemField::ItemType)
            tree.setImageIndex(node, ItemIcon(GetField(node->text(colProperties), position), node->hasChildren()));
    }
    // Any ItemType write asks for a refresh, whether or not a record changed.
    outcome.refreshPanels = position == ItemField::ItemType;
    return outcome;
}

WriteOutcome WriteItemBorders(MenuTree& tree, const NodeList& targets, int selector, const ControlValues& values) {
    const BorderPage& page = ItemBorderPage();
    std::vector<PendingWrite> writes;
    for (MenuNode* node : targets) {
        const std::string& record = node->text(colProperties);
        // ChangeBorders starts from each target's own current border fields, not from one shared
        // set.
        auto borders = ChangeBorders(page, BorderTexts(SplitRecord(record), page), selector, values);
        writes.push_back({node, colProperties, ApplyFieldChanges(record, BorderChanges(page, borders))});
    }
    return Commit(tree, writes);
}

WriteOutcome WriteSeparatorField(MenuTree& tree, const NodeList& targets, int selector,
                                 const ControlValues& values) {
    const Binding* b = FindBinding(Writer::SeparatorField, 0, selector);
    if (!b) return {};
    // There is no early return for an empty list here; Commit still skips targets whose record
    // comes out unchanged.
    FieldChangeList changes = ToFieldChangeList(WriteBinding(*b, values));
    std::vector<PendingWrite> writes;
    for (MenuNode* node : targets)
        writes.push_back({node, colProperties, ApplyFieldChanges(node->text(colProperties), changes)});
    return Commit(tree, writes);
}

WriteOutcome WriteGroupField(MenuTree& tree, const NodeList& targets, size_t position,
                             const ControlValues& values) {
    const Binding* b = FindBinding(Writer::GroupField, position);
    if (!b) return {};
    FieldChangeList changes = ToFieldChangeList(WriteBinding(*b, values));
    if (changes.empty()) return {};
    std::vector<PendingWrite> writes;
    for (MenuNode* node : targets)
        if (WritesGroup(node)) writes.push_back(GroupChange(node, changes));
    return Commit(tree, writes);
}

WriteOutcome WriteGroupBorders(MenuTree& tree, const NodeList& targets, int selector,
                               const ControlValues& values) {
    const BorderPage& page = GroupBorderPage();
    std::vector<PendingWrite> writes;
    for (MenuNode* node : targets) {
        if (!WritesGroup(node)) continue;
        // For the top node the border fields come from its group view, in group positions, and
        // GroupChange maps them into the global record.
        auto borders = ChangeBorders(page, BorderTexts(GroupFieldsOf(node), page), selector, values);
        writes.push_back(GroupChange(node, BorderChanges(page, borders)));
    }
    return Commit(tree, writes);
}

WriteOutcome WriteGlobalField(MenuTree& tree, size_t position, const ControlValues& values) {
    const Binding* b = FindBinding(Writer::GlobalField, position);
    MenuNode* top = tree.top();
    // Targets play no part here: only the top node's record is written, and without a top node
    // nothing is.
    if (!b || !top) return {};
    FieldChangeList changes = ToFieldChangeList(WriteBinding(*b, values));
    if (changes.empty()) return {};
    return Commit(tree, {{top, colProperties, ApplyFieldChanges(top->text(colProperties), changes)}});
}

WriteOutcome WriteEffect(MenuTree& tree, const NodeList& targets, int which, const ControlValues& values) {
    std::vector<PendingWrite> writes;
    for (MenuNode* node : targets) {
        if (!WritesGroup(node)) continue;
        Fields group = GroupFieldsOf(node);
        // A record or group view without the effect field throws before any target is written.
        if (GroupField::Effect >= group.size()) throw RecordIndexError(GroupField::Effect, group.size());
        // The stored text is unescaped for ChangeEffectComponent and the result escaped back. A
        // duration it cannot compose throws, which also leaves every record unchanged.
        std::string effect = ChangeEffectComponent(UnescapeFieldText(group[GroupField::Effect]), which, values);
        writes.push_back(GroupChange(node, {std::to_string(GroupField::Effect) + "=" + EscapeFieldText(effect)}));
    }
    return Commit(tree, writes);
}

bool PageOfControl(const std::string& control, PageId& page) {
    if (const Binding* b = BindingForControl(control)) {
        page = b->page;
        return true;
    }
    // Only the returned border page is used here; the selector is not.
    int selector = 0;
    if (const BorderPage* border = BorderPageForControl(control, selector)) {
        page = border->page;
        return true;
    }
    if (EffectComponentOfControl(control) >= 0) {
        page = PageId::GroupEffect;
        return true;
    }
    return false;
}

WriteOutcome WriteControlChange(MenuTree& tree, const EditTargets& targets, const std::string& control,
                                const ControlValues& values) {
    PageId page;
    if (!PageOfControl(control, page)) return {};
    // Each page has its own target list, chosen by the page the control belongs to.
    const NodeList& nodes = targets[PageIndex(page)];
    int selector = 0;
    // Border and effect roles are tried before the binding table.
    if (const BorderPage* border = BorderPageForControl(control, selector)) {
        if (border == &ItemBorderPage()) return WriteItemBorders(tree, nodes, selector, values);
        return WriteGroupBorders(tree, nodes, selector, values);
    }
    int which = EffectComponentOfControl(control);
    if (which >= 0) return WriteEffect(tree, nodes, which, values);
    // b is not null here: PageOfControl succeeded, and the border and effect lookups failed, so
    // the binding lookup is the one that matched.
    const Binding* b = BindingForControl(control);
    switch (b->writer) {
        case Writer::ItemField: return WriteItemField(tree, nodes, b->field, values);
        case Writer::SeparatorField: return WriteSeparatorField(tree, nodes, b->selector, values);
        case Writer::GroupField: return WriteGroupField(tree, nodes, b->field, values);
        case Writer::GlobalField: return WriteGlobalField(tree, b->field, values);
    }
    return {};
}

}  // namespace qv
