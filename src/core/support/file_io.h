#pragma once
// Whole-file reading and crash-safe writing. Errors come back as text with
// the system's reason, never as exceptions, so callers decide what to show.
#include <cstdint>
#include <string>

namespace qv {

// Reads the whole file as bytes. Only regular files are read: a folder, a
// device (such as /dev/zero) or a pipe is refused without reading from it, so
// a wrong path can neither hang the caller nor fill its memory. On failure
// returns false and sets error to "Cannot open file \"PATH\". REASON".
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error);
// The same, also giving the file's permission bits.
bool ReadWholeFile(const std::string& path, std::string& contents, std::string& error, unsigned* mode);

// Reads at most maxBytes from the start of a regular file, with the same
// refusals as ReadWholeFile.
bool ReadFileHead(const std::string& path, size_t maxBytes, std::string& head, std::string& error);

// Writes contents so that a failure never destroys the previous file:
// - a symbolic link is followed and its target written, the link stays;
// - a target that is a folder, device or pipe is refused;
// - a read-only target is refused (by its permission bits, also for root),
//   with the system's "Permission denied";
// - the target keeps its permissions (and, where allowed, its owner);
// - a target with several hard links is rewritten in place, after the new
//   contents were written completely to a temporary file and the space for
//   them reserved, so every link sees the new text; otherwise a temporary
//   file in the target's folder is flushed to disk and renamed over it.
// No temporary file remains after a failure; error then holds the reason.
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error);
// The same, but the file gets the permission bits `mode` less the umask,
// whether it existed before or not (copies of files onto a web site).
bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error, unsigned mode);

// What files copied onto a web site get at most: readable by all, written by the owner.
inline constexpr unsigned kPublishedFileMode = 0644;

// What tells one state of a file on disk from another: a write by another
// program changes the modification time or the size, a replacement by
// rename the inode.
struct FileState {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileState& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modifiedNs == o.modifiedNs;
    }
};
// The state of the file at path (links followed); exists false when missing.
FileState ReadFileState(const std::string& path);

// Whether two paths name the same existing file (same device and inode), so
// writing one would destroy the other; false when either is missing.
bool SameFile(const std::string& a, const std::string& b);

// The call that flushes a written file to disk before it replaces its
// target (fsync). Tests put their own in to see that every replacing write
// syncs before the rename; returns the one it replaces.
using FileSyncFunction = int (*)(int fd);
FileSyncFunction SetFileSyncFunction(FileSyncFunction sync);

// Temporary copies of WriteFileAtomically are named "." + the target's name
// (cut to fit the folder's name limit) + "." + six random characters, and
// are locked (flock) while they are written. After a successful write, the
// unlocked temporary copies of the same target that a killed or crashed
// writer left behind are removed.
// The temporary name of a target name within `nameLimit` bytes.
std::string TemporaryNamePrefix(const std::string& targetName, long nameLimit);
// Ends the program on SIGINT, SIGTERM and SIGHUP after removing the
// temporary copy being written, if any (quorvane-cli calls it at start).
void RemoveTemporaryFileOnExitSignals();

// Whether the file at path (after following links) is a regular file whose
// permission bits allow nobody to write it. False for missing files.
bool IsReadOnlyFile(const std::string& path);

// Makes a file size limit (SIGXFSZ) an ordinary write error (EFBIG) instead
// of ending the program, so writers can clean up and report it. Called once
// at program start.
void IgnoreFileSizeSignal();

// Creates a folder with all missing parents after trimming blanks; an empty
// path does nothing. Returns whether the folder exists afterwards.
bool ForceFolders(const std::string& path);

// Deletes a folder tree without asking; returns false when something remains.
bool DeleteFolderTree(const std::string& path);

// Byte-for-byte comparison of two files (equal sizes, equal bytes); false
// when either cannot be read.
bool FilesEqual(const std::string& a, const std::string& b);

}  // namespace qv
