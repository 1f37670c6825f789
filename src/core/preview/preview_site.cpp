/*
 * Builds and answers for a preview site: a map from a local path in SitePath form to an entry that
 * says what kind of file lies there and where it is read from. The constructor enters the page
 * first. The run-time folder, the menu's pictures and the user page's files follow, and because
 * each insertion uses emplace, the first entry for a path wins. A request's path comes from
 * ParseSiteAddress. find takes the prefix off and looks up the entry, and read loads the bytes and
 * picks a media type by the entry's kind.
 */
#include "core/preview/preview_site.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/preview/page_references.h"
#include "core/publish/page_lines.h"
#include "core/script/resources.h"
#include "core/script/web_paths.h"
#include "core/support/file_io.h"
#include "core/support/image_content.h"
#include "core/support/text.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// How deep style sheets that name style sheets are followed, and how many
// files a user's page may bring at most.
constexpr int kStyleSheetDepth = 4;
// The cap counts files actually added, so references skipped as already present do not use it up.
constexpr size_t kMostUserPageFiles = 2000;
// Style sheets larger than this are handed out but not read for references.
constexpr std::uintmax_t kLargestStyleSheetRead = 4u << 20;

// The lowered text after the last dot of the last path segment, or "" when that segment has no
// dot: "a.d/B.CSS" gives "css", while in "a.d/readme" the dot lies before the slash and the result
// is "".
std::string Extension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return ToLowerAscii(path.substr(dot + 1));
}

// The media type of a file handed out by its name: style sheets, scripts
// and fonts; "" for any other name.
std::string MediaTypeOfName(const std::string& path) {
    const std::string ext = Extension(path);
    if (ext == "css") return "text/css";
    if (ext == "js" || ext == "mjs") return "text/javascript";
    if (ext == "woff2") return "font/woff2";
    if (ext == "woff") return "font/woff";
    if (ext == "ttf") return "font/ttf";
    if (ext == "otf") return "font/otf";
    return {};
}

// The media type of a picture by its content; "" when it is none.
std::string MediaTypeOfPicture(std::string_view bytes) {
    // Only the leading kPictureSniffBytes bytes are passed on for recognition; substr clamps when
    // the content is shorter.
    const std::string kind = PictureKindOfContent(bytes.substr(0, kPictureSniffBytes));
    if (kind == "GIF") return "image/gif";
    if (kind == "PNG") return "image/png";
    if (kind == "JPEG") return "image/jpeg";
    if (kind == "WebP") return "image/webp";
    if (kind == "SVG") return "image/svg+xml";
    if (kind == "ICO" || kind == "CUR") return "image/x-icon";
    if (kind == "BMP") return "image/bmp";
    return {};
}

}  // namespace

bool ParseSiteAddress(std::string_view address, std::string& host, std::string& path) {
    const std::string prefix = std::string(kPreviewScheme) + "://";
    if (address.size() < prefix.size() || !EqualsNoCase(address.substr(0, prefix.size()), prefix))
        return false;
    std::string_view rest = address.substr(prefix.size());
    rest = rest.substr(0, rest.find_first_of("?#"));
    const size_t slash = rest.find('/');
    const std::string_view hostPart = rest.substr(0, slash);
    if (hostPart.empty()) return false;
    std::string decoded;
    if (!DecodeUrlPath(slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash), decoded))
        return false;
    host = std::string(hostPart);
    path = SitePath(decoded);
    return true;
}

std::string NewSitePrefix() {
    // One counter for the whole process, atomic so sites made on different threads never share a
    // number; the pre-increment makes the first prefix "/~1".
    static std::atomic<unsigned long> sites{0};
    return "/~" + std::to_string(++sites);
}

PreviewSite::PreviewSite(std::string prefix, std::string pageFile, std::string pageText)
    : prefix_(std::move(prefix)), pageFile_(std::move(pageFile)), pageText_(std::move(pageText)) {
    // The page is entered before anything else, so later additions at its path cannot displace it.
    entries_.emplace(SitePath(pageFile_), SiteEntry{SiteFileKind::Page, pageFile_});
}

std::string PreviewSite::pageAddress() const { return prefix_ + SiteAddress(pageFile_); }

std::string PreviewSite::localPath(std::string_view path) const {
    // The prefix is taken off only when a slash follows it: with prefix "/~3", "/~3/a.png" becomes
    // "/a.png", while "/~31/a.png" and "/~3" itself stay as they are.
    if (!prefix_.empty() && path.size() > prefix_.size() && path.compare(0, prefix_.size(), prefix_) == 0 &&
        path[prefix_.size()] == '/')
        path.remove_prefix(prefix_.size());
    return std::string(path);
}

void PreviewSite::add(SiteFileKind kind, const std::string& path) {
    // The first entry for an address stays: the page is never replaced.
    const std::string key = SitePath(path);
    entries_.emplace(key, SiteEntry{kind, key});
}

void PreviewSite::addRunTimeFolder(const std::string& folder) {
    std::error_code ec;
    // Each file's resolved parent is compared against this real location, so a folder named
    // through a link still works.
    const fs::path real = fs::canonical(folder, ec);
    if (ec) return;
    // Addresses are built from the folder as given, not its real location, while each entry stores
    // the resolved target to read from.
    const std::string base = SitePath(folder + "/");
    for (fs::directory_iterator it(real, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        const fs::path target = fs::canonical(it->path(), fileError);
        // Comparing the resolved parent rejects links that lead out of the folder or into a
        // subfolder, and non-regular targets are skipped. A failure on one entry skips only that
        // entry, while an error from the iterator ends the loop.
        if (fileError || target.parent_path() != real || !fs::is_regular_file(target, fileError)) continue;
        entries_.emplace(SitePath(base + it->path().filename().string()),
                         SiteEntry{SiteFileKind::RunTime, target.string()});
    }
}

void PreviewSite::addPicture(const std::string& path) { add(SiteFileKind::Picture, path); }

void PreviewSite::addUserPageFiles(const std::string& userPageFile, std::string_view userPageText) {
    // A queue worked in order by index, so files are added breadth first: the page's own
    // references come before anything a style sheet names.
    std::vector<std::pair<std::string, int>> waiting;  // file, depth
    auto collect = [&waiting](const std::vector<std::string>& references, const std::string& from,
                              int depth) {
        for (const std::string& reference : references) {
            std::string file = LocalFileOfReference(reference, from);
            if (!file.empty()) waiting.emplace_back(std::move(file), depth);
        }
    };
    // The page's own references start at depth 0; each style sheet read passes depth + 1 to what
    // it names.
    collect(ReferencesInPage(userPageText), userPageFile, 0);
    size_t added = 0;
    for (size_t next = 0; next < waiting.size() && added < kMostUserPageFiles; ++next) {
        // Copied rather than bound by reference, because collect below may grow waiting and move
        // its elements.
        const auto [file, depth] = waiting[next];
        // A reference that is already a key of the map is skipped and not counted toward the cap.
        if (entries_.count(file)) continue;
        add(SiteFileKind::PageFile, file);
        ++added;
        std::error_code ec;
        // Only style sheets are read for further references, and only below kStyleSheetDepth and
        // no larger than kLargestStyleSheetRead. A sheet at depth 4 is still handed out, but what
        // it names is not followed.
        if (Extension(file) != "css" || depth >= kStyleSheetDepth ||
            fs::file_size(file, ec) > kLargestStyleSheetRead || ec)
            continue;
        std::string css, error;
        // A sheet that cannot be read here stays listed; read fails for it later if it is still
        // unreadable.
        if (ReadWholeFile(file, css, error)) collect(ReferencesInStyleSheet(css), file, depth + 1);
    }
}

const SiteEntry* PreviewSite::find(std::string_view path) const {
    const std::string local = localPath(path);
    // Example with prefix "/~3": "/~3/res/menu.js" is behind the prefix and may reach any entry,
    // while "/res/menu.js" is not and reaches only a RunTime entry.
    const bool behindPrefix = local.size() != path.size() || prefix_.empty();
    const auto it = entries_.find(local);
    if (it == entries_.end() || (!behindPrefix && it->second.kind != SiteFileKind::RunTime)) return nullptr;
    return &it->second;
}

bool PreviewSite::read(const SiteEntry& entry, SiteFile& file) const {
    // The page is served from the text held in memory, never read from pageFile.
    if (entry.kind == SiteFileKind::Page) {
        file.bytes = pageText_;
        file.mediaType = "text/html";
        return true;
    }
    std::string bytes, error;
    if (!ReadWholeFile(entry.path, bytes, error)) return false;
    std::string type;
    // Run-time files always get a type, falling back to application/octet-stream; pictures get one
    // only by content; user page files get one by name, then by content.
    switch (entry.kind) {
        case SiteFileKind::RunTime:
            type = MediaTypeOfName(entry.path);
            if (type.empty()) type = MediaTypeOfPicture(bytes);
            if (type.empty()) type = "application/octet-stream";
            break;
        case SiteFileKind::Picture:
            type = MediaTypeOfPicture(bytes);
            break;
        case SiteFileKind::PageFile:
            type = MediaTypeOfName(entry.path);
            if (type.empty()) type = MediaTypeOfPicture(bytes);
            break;
        case SiteFileKind::Page:
            break;
    }
    // An empty type refuses the file and leaves the output untouched.
    if (type.empty()) return false;
    file.bytes = std::move(bytes);
    file.mediaType = std::move(type);
    return true;
}

std::shared_ptr<PreviewSite> PreviewSiteOfProject(const std::string& prefix, const std::string& pageFile,
                                                  std::string pageText, std::string_view projectText,
                                                  const std::string& runTimeFolder,
                                                  const std::string& userPageFile,
                                                  const std::vector<std::string>* userPage) {
    // Order matters because the first entry for a path stays: the page outranks a run-time file,
    // which outranks a picture, which outranks a user page file at the same path.
    auto site = std::make_shared<PreviewSite>(prefix, pageFile, std::move(pageText));
    site->addRunTimeFolder(runTimeFolder);
    for (const std::string& file : NamedFiles(NodeRecordsOfProject(projectText))) site->addPicture(file);
    // Without userPage no user page files are added, and userPageFile alone is not used.
    if (userPage) site->addUserPageFiles(userPageFile, PageText(*userPage));
    return site;
}

std::shared_ptr<PreviewSite> PreviewSiteOfPageFile(const std::string& pageFile,
                                                   const std::string& runTimeFolder, std::string& error) {
    std::string text;
    // error is filled by ReadWholeFile, and no site is made.
    if (!ReadWholeFile(pageFile, text, error)) return nullptr;
    // With no prefix, find answers any entry for any path.
    auto site = std::make_shared<PreviewSite>(std::string(), pageFile, std::move(text));
    site->addRunTimeFolder(runTimeFolder);
    return site;
}

}  // namespace qv
