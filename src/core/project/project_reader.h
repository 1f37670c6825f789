#pragma once
// Reads project files back into the menu tree.
#include <string>
#include <string_view>
#include <vector>

#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"
#include "core/project/project_paths.h"
#include "core/support/log.h"

namespace qv {

// Whether each of "[menu]", "[ver]" and "[global]" is a whole line of the
// text (any letter case, no surrounding blanks).
bool IsProjectText(std::string_view text);
// IsProjectText of a file; throws FileError when it cannot be read.
bool IsProjectFile(const std::string& path);

// The first record of the menu section whose field count does not fit its
// kind: more fields than its layout has (a raw comma inside a field shifts
// every later one), or an item record too short to name its item type.
// Returns "" when every record fits, else a message naming the line.
std::string DamagedRecordMessage(std::string_view text);
// Throws FileError with DamagedRecordMessage when a record does not fit.
void CheckProjectRecords(std::string_view text);
// The project text of a file; throws FileError when it cannot be read.
std::string ReadProjectFile(const std::string& path);

// The project text with the path fields of its "miN=" records resolved as
// ResolvePortablePaths resolves a loaded tree (installation marker, paths
// relative to projectFile's folder); every other byte stays as it is.
std::string ResolvePortableProjectText(const std::string& text, const std::string& installDir,
                                       const std::string& projectFile);

// Clears the tree and rebuilds it, the path settings and the identifier
// counter from project text, announced to observers as one reset. Never fails: text without "[menu]" gives a
// tree holding only its top node.
void RestoreTreeFromText(std::string_view text, MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter,
                         const LogSink& log = {});
// The same from a file; throws FileError (tree untouched) when it cannot be read.
void RestoreTree(const std::string& path, MenuTree& tree, ProjectPaths& paths, IdCounter& idCounter,
                 const LogSink& log = {});

}  // namespace qv
