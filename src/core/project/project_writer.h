#pragma once
// Writes a menu as a project file: "[ver]", "[global]" with the three path
// settings, then "[menu]" with one "miN=record" line per entry of the text form.
#include <string>

#include "core/model/menu_tree.h"
#include "core/project/project_paths.h"

namespace qv {

// The project text, every line followed by CR LF. Throws InternalError when
// an item has no item record. With installDir, images of that installation's
// res folder are written with the "<res>\" marker, so the saved project
// shows them on any installation; with projectFolder, images below that
// folder are written relative to it, so a project moved or copied with its
// folder keeps them (ResolvePortablePaths reads both back).
std::string BuildProjectText(const MenuTree& tree, const ProjectPaths& paths, bool templateForm,
                             const std::string& installDir = {}, const std::string& projectFolder = {});

// Builds the text and writes it through a temporary file renamed over path,
// so a failure leaves any previous file intact. Creates workingFolder first
// when it is given and missing. With installDir (the designer's saves) the
// project is written portable: installation images marked, images below the
// folder of path relative to it. Throws InternalError (nothing written) or
// FileError with the system's reason.
void SaveProjectTo(const std::string& path, const MenuTree& tree, const ProjectPaths& paths,
                   bool templateForm, const std::string& workingFolder = {}, const std::string& installDir = {});

}  // namespace qv
