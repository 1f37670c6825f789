#pragma once
// A new menu: the default global record and one item "New Menu Item" (kxe1),
// with empty path settings.
#include "core/model/tree_editor.h"
#include "core/project/project_paths.h"

namespace qv {

void NewDocument(TreeEditor& editor, ProjectPaths& paths);

}  // namespace qv
