/*
 * Turns the records of the shown node into control values for the settings pages. The top node's
 * global record is always filled first. After it come either the top-level bar's view of that
 * record, or the node's item record and any group record it has. Each goes through the binding
 * table, a border page and, for group records, the effect page. FillPanels fills its own copy of
 * the values, so a throw part way leaves the caller's controls unchanged.
 */
#include "core/panels/panel_fill.h"

#include "core/model/menu_tree.h"
#include "core/model/records.h"
#include "core/panels/border_bindings.h"
#include "core/panels/group_view.h"
#include "core/panels/panel_bindings.h"
#include "core/panels/show_hide_page.h"

namespace qv {

namespace {

const std::string& FieldAt(const Fields& fields, size_t position) {
    if (position >= fields.size()) throw RecordIndexError(position, fields.size());
    return fields[position];
}

// A 29-field global record and a 22-field group record are read as if they
// had one more, empty field.
Fields ReadRecord(const std::string& record, size_t shortCount) {
    Fields fields = SplitRecord(record);
    // Only a record exactly shortCount long is padded; any other short record keeps its size, and
    // a bound field beyond its end throws in FieldAt.
    if (fields.size() == shortCount) fields.emplace_back();
    return fields;
}

void FillRows(Writer writer, const Fields& fields, ControlValues& values, bool includeGeneralGroup,
              bool skipUnmapped = false) {
    for (const Binding& b : AllBindings()) {
        if (b.writer != writer || (b.generalGroup && !includeGeneralGroup)) continue;
        // For the top node, a group field that the map gives no global position (below zero) is
        // skipped, and its controls stay as they are.
        if (skipUnmapped && GroupToGlobalFieldMap(b.field) < 0) continue;
        FillBinding(b, FieldAt(fields, b.field), values);
    }
}

void FillGroupPages(const Fields& group, ControlValues& values, bool top) {
    FillRows(Writer::GroupField, group, values, true, top);
    FillBorderControls(GroupBorderPage(), group, values);
    FillEffectControls(UnescapeFieldText(FieldAt(group, GroupField::Effect)), values);
}

}  // namespace

ControlValues FillPanels(const MenuTree& tree, const MenuNode* shown, PageId active, ControlValues values) {
    if (!shown || !tree.top()) return values;
    Fields global = ReadRecord(tree.top()->text(colProperties), kGlobalFieldCount - 2);
    FillRows(Writer::GlobalField, global, values, true);
    if (shown->isTop()) {
        FillGroupPages(GroupViewOfGlobal(global), values, true);
        return values;
    }
    Fields item = SplitRecord(shown->text(colProperties));
    // Checked before any item or separator control is filled; the reported index is the last field
    // the item layout expects.
    if (item.size() < kItemFieldCount) throw RecordIndexError(kItemFieldCount - 1, item.size());
    // Bindings marked generalGroup are filled from the item record only while a General or
    // Separator General page is active; group records always fill them.
    bool general = active == PageId::General || active == PageId::SeparatorGeneral;
    FillRows(Writer::ItemField, item, values, general);
    FillRows(Writer::SeparatorField, item, values, general);
    FillBorderControls(ItemBorderPage(), item, values);
    if (shown->hasValue(colGroupProperties))
        FillGroupPages(ReadRecord(shown->text(colGroupProperties), kGroupFieldCount - 1), values, false);
    return values;
}

}  // namespace qv
