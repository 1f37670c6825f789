#pragma once
// The template form of a menu: file references inside records are written
// relative to the marker "<res>\", which stands for the installation's res
// folder, and are turned back into real paths after a template is loaded.
#include <string>
#include <string_view>

#include "core/model/menu_tree.h"

namespace qv {

inline constexpr const char* kResourceMarker = "<res>\\";

// "default", "pointer", "crosshair", "help", "text", "move", "wait", any letter case.
bool IsStandardCursorName(std::string_view value);

// A record with each non-empty path field replaced by "<res>\" + its file name part.
std::string RelocateRecord(const std::string& record);

// A record whose path fields that name a file of installDir's res folder are
// written "<res>\" + the file's name instead, so the project finds the image
// on any installation; other paths stay as typed.
std::string MarkInstalledResources(const std::string& record, const std::string& installDir);

// A record whose path fields that name a file below projectFolder (a full
// folder path with its trailing separator) are written relative to it
// ("images/logo.png"), so the project keeps its own images when the folder
// is moved or copied; other paths stay as typed.
std::string MarkProjectRelative(const std::string& record, const std::string& projectFolder);

// Whether a path field's value is relative: not empty, no leading "/" or "\",
// no "scheme:" or drive ("http://...", "data:", "C:\"), not the "<res>\" marker.
bool IsRelativeFilePath(std::string_view path);

// projectFile made absolute against the current folder ("" stays "").
std::string AbsoluteFilePath(const std::string& projectFile);

// A record with its "<res>\" references pointed into installDir's res folder
// and, when projectFolder is given, its relative paths into projectFolder.
std::string ResolvePortableRecord(const std::string& record, const std::string& installDir,
                                  const std::string& projectFolder);

// The full paths of a project opened from projectFile: installation marker
// and project-relative references resolved. Returns whether anything changed.
bool ResolvePortablePaths(MenuTree& tree, const std::string& installDir, const std::string& projectFile);

// installDir + "res" + separator + file name part, with the separator the folder uses.
std::string ResourcePath(const std::string& installDir, std::string_view path);

// Points every non-empty path field of every record into installDir's res folder.
void ResolveResourcePaths(MenuTree& tree, const std::string& installDir);

// Points only the path fields that start with the "<res>\" marker into
// installDir's res folder: a project that names shipped images that way
// shows them wherever it was saved. Returns whether anything changed.
bool ResolveMarkedResourcePaths(MenuTree& tree, const std::string& installDir);

}  // namespace qv
