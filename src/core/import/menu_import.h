#pragma once
// Importing a navigation menu: reading a page or a sitemap, and making a
// project of one of its menus in the look of a template.
#include <string>
#include <string_view>
#include <vector>

#include "core/import/import_source.h"
#include "core/import/imported_menu.h"
#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"
#include "core/project/project_paths.h"

namespace qv {

struct ImportResult {
    ImportFailure failure = ImportFailure::None;
    std::string detail;  // the system's or the parser's reason
    ImportKind kind = ImportKind::Page;
    std::vector<ImportedMenu> menus;
    bool ok() const { return failure == ImportFailure::None; }
};

// The menus of a page or a sitemap held in memory (the size limits apply).
ImportResult ImportMenus(std::string_view bytes, bool includeFooter = false);
// The same from a file, which is refused above the size limit before it is read.
ImportResult ImportMenusFromFile(const std::string& path, bool includeFooter = false);

// The message for a failed import of the file at path (the designer's
// translated texts; English in the command-line tool).
std::string ImportFailureMessage(const ImportResult& result, const std::string& path);

// The looks an imported menu takes, level by level: for each level, the
// record of a plain item, of an item that opens a sub-menu, of a separator,
// and of the sub-menu that an item of that level opens.
struct ImportLook {
    struct Level {
        std::string item, owner, separator, group;
    };
    std::string globalRecord;
    ProjectPaths paths;
    std::vector<Level> levels;  // levels[0] is the top-level menu
};

// The look of a new menu: the default records.
ImportLook DefaultImportLook();
// The look of a template file, its file references pointed into installDir's
// res folder. Throws FileError when the file cannot be read.
ImportLook TemplateImportLook(const std::string& templatePath, const std::string& installDir);

// Clears the tree and builds the imported menu in it: every item takes the
// look of its level (a level deeper than the template's takes the deepest
// one), new identifiers, and the source's caption, link, target and tip,
// escaped as record fields. Links stay as written; the link prefix is empty.
void BuildImportedTree(const ImportedMenu& menu, const ImportLook& look, const std::string& installDir,
                       MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter);

// The project text of the imported menu.
std::string ImportedProjectText(const ImportedMenu& menu, const ImportLook& look, const std::string& installDir);

}  // namespace qv
