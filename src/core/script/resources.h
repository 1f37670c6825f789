#pragma once
// The files a published menu needs on the web site, and copying them there.
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "core/lang/default_texts.h"

namespace qv {

// The records of a project's nodes in the order the nodes were created when
// the project was read: the global record, then each item record followed by
// its group record when the item opens a sub-menu (document order).
std::vector<std::string> NodeRecordsOfProject(std::string_view projectText);

using FileExistsFn = std::function<bool(const std::string& path)>;
bool LocalFileExists(const std::string& path);

// Whether the file may go onto a web site as one of the menu's pictures: a
// regular file (after following links) whose content is a GIF, PNG, JPEG,
// WebP, SVG, ICO, CUR or BMP picture. A project can name any file; this keeps
// a private key or a password file named as an image off the site.
bool IsPublishablePicture(const std::string& path);

// Every path a file field of the records names (cursor keywords and empty
// fields are no names), in record and field order, each once.
std::vector<std::string> NamedFiles(const std::vector<std::string>& nodeRecords);

// Every publishable picture named by a file field of the records, once (paths
// compared without regard to letter case). The installation's res/blank.gif
// is not among them: the run-time draws nothing for a blank.gif and never
// loads it. Group records are expected only for nodes with children.
std::vector<std::string> ResourceFiles(const std::vector<std::string>& nodeRecords,
                                       const std::string& installFolder,
                                       const FileExistsFn& publishable = IsPublishablePicture);

// A file field naming something that exists but may not be published.
struct RefusedResource {
    std::string field;    // the field's name: "BgImage"
    std::string owner;    // "global", "item kxe3" or "sub-menu kxe3"
    std::string path;     // as the field names it
    std::string message;  // MsgNotAPicture with the three filled in
};

// The file fields of the records that name an existing file (or folder,
// device, pipe) which is not a publishable picture, in the order
// ResourceFiles walks them, once per field.
std::vector<RefusedResource> RefusedResources(const std::vector<std::string>& nodeRecords,
                                              const FileExistsFn& publishable = IsPublishablePicture);

// The menu run-time copied to web sites: the installation's minified
// res/minified/menu.js (published under the name menu.js), or res/menu.js
// where an installation has no minified copy.
std::vector<std::string> RuntimeFiles(const std::string& installFolder, const FileExistsFn& exists = LocalFileExists);

struct ResourceEntry {
    std::string fileName;    // the name it gets on the web site
    std::string sourcePath;  // full local path
};
// One entry per path, named after the path's file name part.
std::vector<ResourceEntry> ResourceEntries(const std::vector<std::string>& paths);


// Where an entry goes: the script folder for a source ending in ".js" (letter
// case counts), else the image folder; a folder text equal to samePathText
// means the folder of pageFile. Only the entry's file name part is used, so
// the destination always lies in that folder; "" when the name is unusable.
std::string ResourceDestination(const ResourceEntry& entry, const std::string& imageFolder,
                                const std::string& scriptFolder, const std::string& pageFile,
                                const std::string& samePathText = kSamePathWithPage);

struct CopyProgress {
    std::function<void(int maximum)> start;  // called once: entry count minus 1
    std::function<void()> step;              // after each entry
};

struct CopyResult {
    bool ok = false;
    std::string message;  // kDirCreateFailMessage when a folder could not be created
    std::vector<std::string> failedCopies;  // entries skipped because they could not be copied
};

// Creates the image and script folders (unless a text is samePathText);
// false when a text is blank or a folder does not exist afterwards.
bool PrepareResourceFolders(const std::string& imageFolder, const std::string& scriptFolder,
                            const std::string& samePathText = kSamePathWithPage);

// Creates both folders (unless they are samePathText) and copies every entry,
// replacing existing files. A folder that cannot be created fails before
// anything is copied; a single copy that fails is skipped. An entry for the
// image folder is copied only when the bytes read are a picture; copies get
// 0644 (less the umask), never more than their source allows.
CopyResult CopyResources(const std::vector<ResourceEntry>& entries, const std::string& imageFolder,
                         const std::string& scriptFolder, const std::string& pageFile,
                         const CopyProgress& progress = {},
                         const std::string& samePathText = kSamePathWithPage);

}  // namespace qv
