#pragma once
// Whole-file reading and crash-safe writing. Errors come back as text with
// the system's reason, never as exceptions, so callers decide what to show.
#include <string>

namespace qv {

// Reads the whole file as bytes. On failure returns false and sets error to
// "Cannot open file \"PATH\". REASON".
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error);

// Writes contents to a new temporary file in the target's folder, flushes it
// to disk and renames it over path. On failure the previous file is left as
// it was, the temporary file is removed, and error holds the reason.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);

// Creates a folder with all missing parents after trimming blanks; an empty
// path does nothing. Returns whether the folder exists afterwards.
bool ForceFolders(const std::string& path);

// Deletes a folder tree without asking; returns false when something remains.
bool DeleteFolderTree(const std::string& path);

// Byte-for-byte comparison of two files (equal sizes, equal bytes); false
// when either cannot be read.
bool FilesEqual(const std::string& a, const std::string& b);

}  // namespace qv
