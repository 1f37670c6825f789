#pragma once
// The per-run working folder: the temporary project copy and the preview
// pages live there. Each running instance gets a folder of its own.
#include <string>

namespace qv {

// Creates a new folder "qvxXXXXXX" (unique, created atomically) under the
// temporary folder, creating that folder first when it is missing. Returns
// the path with a trailing "/", or "" with error set.
std::string CreateWorkingFolder(const std::string& tempFolder, std::string& error);

// The system temporary folder: $TMPDIR when set, else "/tmp".
std::string SystemTempFolder();

// Deletes the folder with everything in it; false when something remains.
bool RemoveWorkingFolder(const std::string& folder);

}  // namespace qv
