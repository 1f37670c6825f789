/*
 * Turns a page or sitemap into imported menus, then turns one imported menu into a project tree.
 * ImportMenusFromFile reads the file within the sitemap limit and hands the bytes to ImportMenus.
 * ImportMenus checks size and text, sends sitemap text to the sitemap reader and anything else to
 * the page menu finder, and reports a failure as an ImportFailure plus a detail that
 * ImportFailureMessage turns into text. TemplateImportLook gathers per-level model records from a
 * template. BuildImportedTree then passes the imported items through ImportBuilder, which picks
 * each item's record from that look and draws fresh identifiers from the shared counter.
 */
#include "core/import/menu_import.h"

#include "core/import/page_menus.h"
#include "core/import/sitemap_menu.h"
#include "core/lang/messages.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/template_form.h"
#include "core/model/tree_editor.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/support/image_size.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

namespace {

// Replaces placeholders from the highest number down. With ten or more values, "%10" is filled
// before "%1" could match its first two characters.
std::string Filled(std::string text, const std::vector<std::string>& values) {
    for (size_t i = values.size(); i-- > 0;) text = ReplaceAll(text, "%" + std::to_string(i + 1), values[i]);
    return text;
}

// Whole megabytes, rounded down: 8u << 20 gives "8" and 50u << 20 gives "50".
std::string Megabytes(size_t bytes) { return std::to_string(bytes >> 20); }

// A field of a record that may be short (a template written by hand).
std::string FieldOf(const std::string& record, size_t position) {
    Fields f = SplitRecord(record);
    return position < f.size() ? f[position] : std::string();
}

// Pads a short record with empty fields up to position. Setting field 5 of a three-field record
// yields six fields, with the new value last.
std::string WithField(const std::string& record, size_t position, const std::string& value) {
    Fields f = SplitRecord(record);
    if (f.size() <= position) f.resize(position + 1);
    f[position] = value;
    return JoinRecord(f);
}

}  // namespace

// The order of checks matters. The 50 MB sitemap limit applies first and binary data is refused
// next. Only text that is not a sitemap meets the 8 MB page limit, so a 20 MB sitemap passes where
// a 20 MB page is refused.
ImportResult ImportMenus(std::string_view bytes, bool includeFooter) {
    ImportResult r;
    if (bytes.size() > kMaxImportSitemapBytes) {
        r.failure = ImportFailure::TooLarge;
        r.detail = Megabytes(kMaxImportSitemapBytes);
        return r;
    }
    if (LooksBinary(bytes)) {
        r.failure = ImportFailure::NotText;
        return r;
    }
    if (IsSitemapText(bytes)) {
        r.kind = ImportKind::Sitemap;
        ImportedMenu menu;
        if (!ReadSitemapMenu(bytes, menu, r.detail)) {
            r.failure = ImportFailure::BadSitemap;
            return r;
        }
        // A sitemap that parses but holds no entry is reported like a page without menus.
        if (menu.items.empty()) {
            r.failure = ImportFailure::NoMenu;
            return r;
        }
        r.menus.push_back(std::move(menu));
        return r;
    }
    if (bytes.size() > kMaxImportPageBytes) {
        r.failure = ImportFailure::TooLarge;
        r.detail = Megabytes(kMaxImportPageBytes);
        return r;
    }
    // False means the parse ran out of its time or memory budget. A finished parse that yields no
    // menu counts as NoMenu.
    if (!FindPageMenus(bytes, r.menus, includeFooter, PageParseLimits{}))
        r.failure = ImportFailure::TooComplex;
    else if (r.menus.empty())
        r.failure = ImportFailure::NoMenu;
    return r;
}

// Reads at most the sitemap limit plus one byte. The smaller page limit is left to ImportMenus,
// once the bytes are known not to be a sitemap.
ImportResult ImportMenusFromFile(const std::string& path, bool includeFooter) {
    std::string bytes;
    bool tooLarge = false;
    ImportResult r;
    if (!ReadBoundedFile(path, kMaxImportSitemapBytes, bytes, tooLarge, r.detail)) {
        r.failure = ImportFailure::Unreadable;
        return r;
    }
    if (tooLarge) {
        r.failure = ImportFailure::TooLarge;
        r.detail = Megabytes(kMaxImportSitemapBytes);
        return r;
    }
    return ImportMenus(bytes, includeFooter);
}

// Fills %1 with the path and %2 with the detail where the message has one. For an unreadable file
// the message is the reader's reason alone, which already ends with the path.
std::string ImportFailureMessage(const ImportResult& result, const std::string& path) {
    switch (result.failure) {
    case ImportFailure::None:
        return {};
    case ImportFailure::Unreadable:
        return result.detail;
    case ImportFailure::TooLarge:
        return Filled(MessageText(Msg::ImportTooLarge), {path, result.detail});
    case ImportFailure::NotText:
        return Filled(MessageText(Msg::ImportNotText), {path});
    case ImportFailure::BadSitemap:
        return Filled(MessageText(Msg::ImportBadSitemap), {path, result.detail});
    case ImportFailure::NoMenu:
        return Filled(MessageText(Msg::ImportNoMenu), {path});
    case ImportFailure::TooComplex:
        return Filled(MessageText(Msg::ImportTooComplex), {path});
    }
    return {};
}

ImportLook DefaultImportLook() {
    ImportLook look;
    look.globalRecord = DefaultGlobalRecord();
    return look;
}

ImportLook TemplateImportLook(const std::string& templatePath, const std::string& installDir) {
    MenuTree tree;
    ProjectPaths paths;
    IdCounter ids = 0;
    RestoreTree(templatePath, tree, paths, ids);
    ResolveResourcePaths(tree, installDir);
    ImportLook look;
    // The global record comes from the template's top node when it has properties, else from the
    // defaults.
    look.globalRecord = tree.top() && tree.top()->hasValue(colProperties) ? tree.top()->text(colProperties)
                                                                           : DefaultGlobalRecord();
    look.paths = paths;
    // Imported links are kept as the source wrote them, so no template prefix may be put before
    // them.
    look.paths.linkPrefix.clear();
    ForEachInDisplayOrder(tree.top(), [&](MenuNode* n) {
        if (n->isTop() || !n->hasValue(colProperties)) return;
        // The node at level 1 is stored at levels[0], the top-level menu's slot. The vector grows
        // whenever a deeper node appears.
        const size_t level = size_t(n->level());
        if (look.levels.size() < level) look.levels.resize(level);
        ImportLook::Level& l = look.levels[level - 1];
        const std::string& record = n->text(colProperties);
        // Walking in display order, the first separator, the first sub-menu owner (with its group
        // record) and the first plain item of each level become that level's models. Later ones
        // are skipped.
        if (FieldOf(record, ItemField::ItemType) == kItemTypeSeparator) {
            if (l.separator.empty()) l.separator = record;
        } else if (n->hasValue(colGroupProperties)) {
            if (l.owner.empty()) l.owner = record;
            if (l.group.empty()) l.group = n->text(colGroupProperties);
        } else if (l.item.empty()) {
            l.item = record;
        }
    });
    return look;
}

namespace {

using LevelMember = std::string ImportLook::Level::*;

// The record of a level; a level without one borrows from the nearest
// shallower level, then from the deeper ones.
const std::string* Pick(const ImportLook& look, size_t level, LevelMember member) {
    // Example with three levels where only levels[2].item is set: asking for level 0 finds nothing
    // at index 0, then searches deeper and returns levels[2]. A request for level 5 starts at
    // index 2, the deepest level.
    const size_t n = look.levels.size();
    if (n == 0) return nullptr;
    const size_t start = std::min(level, n - 1);
    for (size_t k = start + 1; k-- > 0;)
        if (!(look.levels[k].*member).empty()) return &(look.levels[k].*member);
    for (size_t k = start + 1; k < n; ++k)
        if (!(look.levels[k].*member).empty()) return &(look.levels[k].*member);
    return nullptr;
}

// Unlike Pick, this never borrows. A level past the end maps to the deepest level, and an empty
// record there gives nullptr.
const std::string* PickExact(const ImportLook& look, size_t level, LevelMember member) {
    if (look.levels.empty()) return nullptr;
    const ImportLook::Level& l = look.levels[std::min(level, look.levels.size() - 1)];
    return (l.*member).empty() ? nullptr : &(l.*member);
}

// Holds references to the look, the installation folder, the tree and the identifier counter for
// one build. Each record it writes takes a new identifier from ids_.
class ImportBuilder {
public:
    ImportBuilder(const ImportLook& look, const std::string& installDir, MenuTree& tree, IdCounter& ids)
        : look_(look), installDir_(installDir), tree_(tree), ids_(ids) {}

    // Appends items under parent in source order, where level 0 is the top-level menu. It recurses
    // one level deeper for each item with children, and the sub-menu's group record is set first,
    // so its identifier is drawn before those of its items.
    void add(MenuNode* parent, const std::vector<ImportedItem>& items, size_t level) {
        for (const ImportedItem& item : items) {
            MenuNode* node = tree_.appendChild(parent);
            if (item.separator) {
                addSeparator(node, level);
                continue;
            }
            const bool opens = !item.children.empty();
            std::string record = itemRecord(item, level, opens);
            // The structure column shows the record's content field, the escaped caption, rather
            // than the raw caption.
            tree_.setText(node, colStructure, FieldOf(record, ItemField::Content));
            tree_.setText(node, colProperties, record);
            tree_.setImageIndex(node, ItemIcon(kItemTypeText, opens));
            if (!opens) continue;
            tree_.setText(node, colGroupProperties, groupRecord(level));
            add(node, item.children, level + 1);
        }
    }

private:
    void addSeparator(MenuNode* node, size_t level) {
        // Like Add Separator: the separator takes the identifier just drawn.
        const std::string id = NewId(ids_);
        // A separator model of this level, or one borrowed from a nearby level, is copied whole
        // with only the identifier replaced. Without a model, the default separator record is
        // made.
        const std::string* model = Pick(look_, level, &ImportLook::Level::separator);
        std::string record = model ? WithField(*model, ItemField::Id, id)
                                   : DefaultItemRecord(kItemTypeSeparator, "", ids_);
        tree_.setText(node, colStructure, kSeparatorCaption);
        tree_.setText(node, colProperties, record);
        tree_.setImageIndex(node, ItemIcon(kItemTypeSeparator, false));
    }

    std::string itemRecord(const ImportedItem& item, size_t level, bool opens) {
        const std::string content = EscapeFieldText(item.caption);
        // An item that opens a sub-menu looks like the template's own ones of
        // its level, else like the plain items of its level with the shipped
        // arrow, else like the nearest level's.
        const std::string* plain = PickExact(look_, level, &ImportLook::Level::item);
        // Example: an opening item at a level that has a plain item model but no owner keeps owner
        // null. It is built from the plain model, and its arrow then comes from arrowBelowTop or
        // the shipped image. Only when the level has neither model is an owner borrowed from the
        // nearest level.
        const std::string* owner = opens ? PickExact(look_, level, &ImportLook::Level::owner) : nullptr;
        if (opens && !owner && !plain) owner = Pick(look_, level, &ImportLook::Level::owner);
        if (!plain) plain = PickExact(look_, level, &ImportLook::Level::owner);
        if (!plain) plain = Pick(look_, level, &ImportLook::Level::item);
        if (!plain) plain = Pick(look_, level, &ImportLook::Level::owner);

        // An owner model wins for an opening item. The copy gets a new identifier and the escaped
        // caption.
        const std::string* model = owner ? owner : plain;
        Fields f = SplitRecord(model ? CloneItemRecord(*model, NewId(ids_), content)
                                     : DefaultItemRecord(kItemTypeText, content, ids_));
        // Padding to kItemFieldCount keeps the arrow, link, tip and target writes below in range
        // when the model record is short.
        if (f.size() < kItemFieldCount) f.resize(kItemFieldCount);
        if (opens && owner) {
            // The arrow of the template's own sub-menu items.
            const Fields o = SplitRecord(*owner);
            // Copies only the five arrow fields, and only those that the owner record actually
            // has.
            for (size_t pos : {ItemField::Arrow, ItemField::ArrowOver, ItemField::ArrowHeight, ItemField::ArrowWidth,
                               ItemField::ArrowBorder})
                if (pos < o.size()) f[pos] = o[pos];
        } else if (opens && arrowBelowTop(level)) {
            // As a new sub-menu below the top level does: the arrow the menu's
            // other sub-menus below the top level wear.
            const Fields o = SplitRecord(*arrowBelowTop(level));
            for (size_t pos : {ItemField::Arrow, ItemField::ArrowOver, ItemField::ArrowHeight, ItemField::ArrowWidth,
                               ItemField::ArrowBorder})
                if (pos < o.size()) f[pos] = o[pos];
        } else if (opens) {
            // Last resort: the installation's arrow.gif for both states, with its measured height
            // and width and no border.
            const std::string arrow = JoinFolder(installDir_, "res/arrow.gif");
            const ImageSize size = ReadImageSize(arrow);
            f[ItemField::Arrow] = arrow;
            f[ItemField::ArrowOver] = arrow;
            f[ItemField::ArrowHeight] = std::to_string(size.height);
            f[ItemField::ArrowWidth] = std::to_string(size.width);
            f[ItemField::ArrowBorder] = "0";
        }
        // Link, tip and target always come from the source and overwrite the model's values; a
        // missing target becomes _self.
        f[ItemField::Link] = EscapeFieldText(item.link);
        f[ItemField::Tip] = EscapeFieldText(item.tip);
        f[ItemField::Target] = EscapeFieldText(item.target.empty() ? std::string("_self") : item.target);
        return JoinRecord(f);
    }

    // Returns the first owner record at index 1 or deeper that names an arrow. For a top-level
    // item (level 0) it gives nullptr, so top-level items never take arrows from deeper levels.
    const std::string* arrowBelowTop(size_t level) const {
        if (level == 0) return nullptr;
        for (size_t k = 1; k < look_.levels.size(); ++k)
            if (!look_.levels[k].owner.empty() && !FieldOf(look_.levels[k].owner, ItemField::Arrow).empty())
                return &look_.levels[k].owner;
        return nullptr;
    }

    std::string groupRecord(size_t level) {
        const std::string* model = Pick(look_, level, &ImportLook::Level::group);
        // A model group record is reused with a new identifier only when it is long enough to have
        // an identifier field. Otherwise the default group record is made.
        if (model && SplitRecord(*model).size() > GroupField::Id) return WithField(*model, GroupField::Id, NewId(ids_));
        return DefaultGroupRecord(ids_);
    }

    const ImportLook& look_;
    const std::string& installDir_;
    MenuTree& tree_;
    IdCounter& ids_;
};

}  // namespace

void BuildImportedTree(const ImportedMenu& menu, const ImportLook& look, const std::string& installDir,
                       MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter) {
    MenuTree::ResetScope reset(tree);
    tree.clearAll();
    MenuNode* top = tree.createTop(kTopNodeCaption);
    // An empty global record in the look falls back to the default one.
    tree.setText(top, colProperties, look.globalRecord.empty() ? DefaultGlobalRecord() : look.globalRecord);
    // The counter restarts at zero, so the built tree's identifiers are numbered afresh rather
    // than continuing an earlier project's.
    idCounter = 0;
    paths = look.paths;
    paths.linkPrefix.clear();
    ImportBuilder(look, installDir, tree, idCounter).add(top, menu.items, 0);
    tree.setExpanded(top, true, true);
}

// Builds into a local tree, paths and counter, so no caller state is touched, and returns only the
// resulting project text.
std::string ImportedProjectText(const ImportedMenu& menu, const ImportLook& look, const std::string& installDir) {
    MenuTree tree;
    ProjectPaths paths;
    IdCounter ids = 0;
    BuildImportedTree(menu, look, installDir, tree, paths, ids);
    return BuildProjectText(tree, paths, false);
}

}  // namespace qv
