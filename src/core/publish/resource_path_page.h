#pragma once
// What the publish wizard's path page shows for a menu: the current web path
// settings, the proposed local folders for images and scripts, and whether
// the user may change them.
#include <string>
#include <vector>

#include "core/lang/default_texts.h"
#include "core/script/resources.h"

namespace qv {

struct ResourcePathRequest {
    bool insertIntoPage = false;  // the way that inserts the menu into a web page
    std::string pageFile;         // that page (absolute), used only by that way
    std::string imagePath;        // the document's ImagePath
    std::string scriptPath;       // the document's ScriptPath
    std::string samePathText;     // shown for an empty setting ("N/A")
};

struct ResourcePathView {
    std::string rootPath;         // the page's folder with a trailing separator, or ""
    std::string imagePathValue;   // ImagePath, or samePathText when empty
    std::string scriptPathValue;  // ScriptPath, or samePathText when empty
    std::string imageFolder;      // proposed text of the image folder field
    std::string scriptFolder;     // proposed text of the script folder field
    bool imageEnabled = true;
    bool scriptEnabled = true;
};

ResourcePathView ResourcePathPage(const ResourcePathRequest& request);

// Where publishing from the command line puts the files of a web path
// (ImagePath or ScriptPath) when no folder is given: below the page's folder
// at that relative path, so the published page finds them; "N/A" (the
// page's own folder) for an empty web path or one that is not relative (an
// address or an absolute path, which only the user can map to a folder).
std::string DefaultPublishFolder(const std::string& pageFile, const std::string& webPath);

// What a published page refers to and where the files go.
struct ReferenceCheck {
    std::string pageFile;    // absolute
    std::string imagePath;   // the document's ImagePath
    std::string scriptPath;  // the document's ScriptPath
    std::vector<ResourceEntry> entries;  // the resources and the run-time
    bool copying = false;    // the entries are copied to the folders below
    std::string imageFolder, scriptFolder;
    std::string samePathText = kSamePathWithPage;
};

struct MissingReference {
    std::string reference;     // as the page writes it, e.g. js/menu.js
    std::string expectedPath;  // where the browser will look for it
};

// The files the inserted code refers to (images under ImagePath, menu.js
// under ScriptPath, relative to the page) that will be missing: neither on
// disk nor among the copies. Addresses and paths from the server's root are
// not checked.
std::vector<MissingReference> MissingPageReferences(const ReferenceCheck& check,
                                                    const FileExistsFn& exists = LocalFileExists);

// A plain message listing them, one per line.
std::string MissingReferencesMessage(const std::vector<MissingReference>& missing);

}  // namespace qv
