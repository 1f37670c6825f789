#pragma once
// The embedded preview's own site. The designer, the template chooser and
// the import window show their preview pages through an application address
// scheme instead of as local files, so that script in a page (a menu's HTML
// captions may come from anyone) can read no local file: the site hands out
// the page, the run-time's files and the pictures the menu names, and
// nothing else. Script on the site may read what the site hands out (it is
// all of one origin), never any other file: the page cannot address a local
// file outside the site, and the site answers only for the files listed
// here, looked up by their exact path, never by searching a folder.
//
// A file's address on the site is its local path (SiteAddress) behind the
// site's prefix; the page's own address is the path of the page file it was
// built into, so a user's page finds the files beside it by the addresses it
// uses on disk. A browser keeps what a site hands out for as long as it
// likes, so each site of the designer's preview has a prefix of its own:
// a picture changed on disk shows changed in the next preview. The
// run-time's files, which never change while the designer runs, are also
// handed out without it, so the browser keeps the run-time from one preview
// to the next.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The scheme of the site's addresses: "qvpreview://HOST/PATH". Each preview
// pane shows its pages under a host of its own.
inline constexpr const char* kPreviewScheme = "qvpreview";

enum class SiteFileKind {
    Page,      // the page itself, handed out from memory
    RunTime,   // a file of the installation's run-time folder (res/)
    Picture,   // a file the menu's fields name; handed out when its content is a picture
    PageFile,  // named by the user's own page or its style sheets: a style
               // sheet, script or font by its name, else a picture by its content
};

struct SiteEntry {
    SiteFileKind kind = SiteFileKind::Page;
    std::string path;  // the local file (for the page, the file it was built into)
};

// What the site hands out for an address.
struct SiteFile {
    std::string bytes;
    std::string mediaType;  // "text/html", "text/javascript", "image/png", ...
};

// The host and the decoded path of a site address; false when the address
// is not one ("qvpreview://" is missing, or the path's escapes are malformed
// or stand for NUL). Query and fragment are cut. The path is in the form
// SitePath gives ("." and ".." resolved, whatever was escaped).
bool ParseSiteAddress(std::string_view address, std::string& host, std::string& path);

// A prefix no other site of this run has had: "/~" and a number.
std::string NewSitePrefix();

class PreviewSite {
public:
    // The site's prefix ("" for none), the page's file (where it was
    // written, or where it would lie) and the text the site hands out for it.
    PreviewSite(std::string prefix, std::string pageFile, std::string pageText);

    // Every regular file directly inside the folder whose real location (all
    // links followed) lies directly inside the folder's real location; the
    // folder itself may be a link. Nothing below it and no link out of it.
    void addRunTimeFolder(const std::string& folder);
    // A file a field of the menu names.
    void addPicture(const std::string& path);
    // The files a user's page names (ReferencesInPage) and, in turn, what the
    // style sheets among them name, read from disk, up to a few levels deep.
    // Give the user's page as it lies on disk, before the menu goes in: what
    // a menu's caption names must never count.
    void addUserPageFiles(const std::string& userPageFile, std::string_view userPageText);

    const std::string& prefix() const { return prefix_; }
    const std::string& pageFile() const { return pageFile_; }
    const std::string& pageText() const { return pageText_; }
    // The page's address without scheme and host: the prefix and the
    // SiteAddress of the page file.
    std::string pageAddress() const;
    // The local path a decoded path of the site stands for (its prefix
    // taken off), whether or not the site hands out a file there.
    std::string localPath(std::string_view path) const;

    // The entry for a decoded path (as ParseSiteAddress gives it): behind
    // the prefix any entry, without it a run-time file (or any entry, for a
    // site without a prefix); nullptr when the site has none there.
    const SiteEntry* find(std::string_view path) const;
    // Reads what the site hands out for the entry. False when the file is
    // gone or not a regular file, when a picture's content is no picture, or
    // when a file of the user's page is neither a style sheet, script or
    // font by name nor a picture by content.
    bool read(const SiteEntry& entry, SiteFile& file) const;

    // Number of entries, the page included.
    size_t size() const { return entries_.size(); }

private:
    void add(SiteFileKind kind, const std::string& path);

    std::string prefix_;
    std::string pageFile_;
    std::string pageText_;
    std::map<std::string, SiteEntry, std::less<>> entries_;  // by SitePath
};

// The site of a preview page: the page (its text written for the site
// with the prefix) built into pageFile, the installation's run-time folder,
// every file the project's fields name, and with a user's page (its file and
// its lines as read from disk, without the menu) the files that page names.
std::shared_ptr<PreviewSite> PreviewSiteOfProject(const std::string& prefix, const std::string& pageFile,
                                                  std::string pageText, std::string_view projectText,
                                                  const std::string& runTimeFolder,
                                                  const std::string& userPageFile = {},
                                                  const std::vector<std::string>* userPage = nullptr);

// The site of a page already written for the site into pageFile, a
// template's or an imported menu's, whose pictures all lie in the run-time
// folder: that page and the run-time folder, without a prefix. Null with
// error when the page cannot be read.
std::shared_ptr<PreviewSite> PreviewSiteOfPageFile(const std::string& pageFile,
                                                   const std::string& runTimeFolder, std::string& error);

}  // namespace qv
