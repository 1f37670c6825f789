#include "core/preview/preview_site.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/model/records.h"
#include "core/script/web_paths.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using qv::testing::TempFolder;

// Contents that open as a GIF and as a PNG. Files of the same extensions that hold text are
// refused, so the site judges by the bytes and not only by the name.
const std::string kGif = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string(20, '\0') + ";";
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, 'x');

// What the site answers for an address: its media type, or "" when it
// hands out nothing there.
std::string Served(const PreviewSite& site, const std::string& address, std::string* bytes = nullptr) {
    std::string host, path;
    // A parse failure or a host other than "p1" counts as not served, just like a missing entry or
    // a failed read.
    if (!ParseSiteAddress(address, host, path) || host != "p1") return {};
    const SiteEntry* entry = site.find(path);
    SiteFile file;
    if (!entry || !site.read(*entry, file)) return {};
    if (bytes) *bytes = file.bytes;
    return file.mediaType;
}

TEST(PreviewSite, ParsesSiteAddresses) {
    // The scheme may be in any case. Query and fragment are cut before percent decoding, and ".."
    // is resolved after it, so encoded dots and slashes climb no further than plain ones. An empty
    // host, a single slash, another scheme, a bad escape or an escaped NUL fail.
    struct Case {
        std::string address;
        bool ok;
        std::string host, path;
    } cases[] = {
        {"qvpreview://p1/srv/a%23b.gif", true, "p1", "/srv/a#b.gif"},
        {"QVPREVIEW://p2/srv/c%20d%25e%3F.gif?x=1#y", true, "p2", "/srv/c d%e?.gif"},
        {"qvpreview://p1/srv/pics/../../etc/x.png", true, "p1", "/etc/x.png"},
        {"qvpreview://p1/srv/%2E%2E/etc/x.png", true, "p1", "/etc/x.png"},
        {"qvpreview://p1/srv/..%2F..%2Fetc%2Fx.png", true, "p1", "/etc/x.png"},
        {"qvpreview://p1", true, "p1", "/"},
        {"qvpreview:///srv/a.gif", false, "", ""},
        {"file:///srv/a.gif", false, "", ""},
        {"qvpreview:/p1/srv/a.gif", false, "", ""},
        {"qvpreview://p1/srv/a%zz.gif", false, "", ""},
        {"qvpreview://p1/srv/a%00.gif", false, "", ""},
    };
    for (const Case& c : cases) {
        // The preset values are checked only after a success, where the parser must have replaced
        // them.
        std::string host = "none", path = "none";
        EXPECT_EQ(ParseSiteAddress(c.address, host, path), c.ok) << c.address;
        if (!c.ok) continue;
        EXPECT_EQ(host, c.host) << c.address;
        EXPECT_EQ(path, c.path) << c.address;
    }
}

// The page, the run-time and the pictures the menu names, each found by
// its exact path; nothing else, however the address is written.
class PreviewSiteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir.write("install/res/menu.js", "function BuildLayer() {}");
        dir.write("install/res/arrow.gif", kGif);
        dir.write("install/res/minified/menu.js", "nested");
        dir.write("private/secret.png", kPng);
        dir.write("private/passwd.txt", "root:x:0:0");
        dir.write("private/secret.css", "#probe { width: 123px }");
        // A link inside the run-time folder that points at a private file; its target must stay
        // hidden.
        fs::create_symlink(dir.file("private/secret.png"), dir.file("install/res/out.png"));
        // The run-time folder as a link to the real one.
        fs::create_symlink(dir.file("install/res"), dir.file("res-link"));
        dir.write("pics/a#b.gif", kGif);
        dir.write("pics/c d%e?.gif", kGif);
        dir.write("pics/other.gif", kGif);
        dir.write("pics/notes.gif", "only text");
        // Two named pictures that are links, one to a text file and one to a real picture. Only
        // the second may be served.
        fs::create_symlink(dir.file("private/passwd.txt"), dir.file("pics/link.gif"));
        fs::create_symlink(dir.file("private/secret.png"), dir.file("pics/named-link.png"));
        page = dir.file("work/42Preview.htm");
    }

    // SiteAddress encodes the local path, so "#", "%" and "?" in file names survive as part of the
    // path.
    std::string at(const std::string& path) const { return "qvpreview://p1" + SiteAddress(path); }

    TempFolder dir;
    std::string page;
};

TEST_F(PreviewSiteFiles, HandsOutOnlyThePageTheRunTimeAndNamedPictures) {
    PreviewSite site("", page, "<html>page</html>");
    // The folder is added through its link, so it is known only by that path and its real path is
    // refused. Only files directly inside it are served: no subfolders, no listing, and no link
    // leading out.
    site.addRunTimeFolder(dir.file("res-link/"));
    // A missing picture can be added; it is simply never served.
    for (const char* name : {"pics/a#b.gif", "pics/c d%e?.gif", "pics/notes.gif", "pics/link.gif", "pics/named-link.png",
                             "pics/gone.png"})
        site.addPicture(dir.file(name));
    // Naming the page as a picture does not replace it.
    site.addPicture(page);

    // Plain "#" or "?" in an address ends the path before the name. "sub/../" inside the pictures
    // folder normalises back to a named picture, so that case is served.
    const std::string res = dir.file("res-link/"), pics = dir.file("pics/"), priv = dir.file("private/");
    struct Case {
        std::string address, mediaType;
    } cases[] = {
        {at(page), "text/html"},
        {"qvpreview://p1" + site.pageAddress(), "text/html"},
        {at(res + "menu.js"), "text/javascript"},
        {at(res + "arrow.gif"), "image/gif"},
        {at(res + "menu.js") + "?v=1#x", "text/javascript"},
        {at(pics + "a#b.gif"), "image/gif"},
        {at(pics + "c d%e?.gif"), "image/gif"},
        {at(pics + "sub/../a#b.gif"), "image/gif"},
        {at(pics + "named-link.png"), "image/png"},  // named: the link's picture shows
        // Refused: not on the site, or not a picture.
        {"qvpreview://p1" + pics + "a#b.gif", ""},         // unencoded: the "#" ends the path
        {"qvpreview://p1" + pics + "c d%e?.gif", ""},      // unencoded: "%e?" is no escape
        {at(res + "minified/menu.js"), ""},                // below the run-time folder
        {at(res + "out.png"), ""},                         // a link out of the run-time folder
        {at(res), ""},                                     // a folder: no listing
        {at(pics), ""},
        {at(dir.file("install/res/menu.js")), ""},         // the real folder by another path
        {at(res + "../../private/secret.png"), ""},
        {"qvpreview://p1" + SiteAddress(res) + "%2E%2E/%2E%2E/private/secret.png", ""},
        {"qvpreview://p1" + SiteAddress(res) + "..%2F..%2Fprivate%2Fsecret.png", ""},
        {at(priv + "secret.png"), ""},
        {at(priv + "secret.css"), ""},
        {at(priv + "passwd.txt"), ""},
        {at(pics + "other.gif"), ""},                      // a picture nobody named
        {at(pics + "notes.gif"), ""},                      // named, but text
        {at(pics + "link.gif"), ""},                       // named, a link to a text file
        {at(pics + "gone.png"), ""},                       // named, missing
        {"qvpreview://p2" + SiteAddress(pics + "a#b.gif"), ""},  // another pane's host
    };
    // Served returns "" for every refusal, so each case states only the expected media type.
    for (const Case& c : cases) EXPECT_EQ(Served(site, c.address), c.mediaType) << c.address;

    std::string bytes;
    // Reading the page gives the text passed to the constructor, not anything on disk.
    EXPECT_EQ(Served(site, at(page), &bytes), "text/html");
    EXPECT_EQ(bytes, "<html>page</html>");
    EXPECT_EQ(Served(site, at(pics + "a#b.gif"), &bytes), "image/gif");
    EXPECT_EQ(bytes, kGif);
}

// Behind its prefix a site hands out all it has; without it, the run-time
// alone; behind another site's prefix, nothing.
TEST_F(PreviewSiteFiles, APrefixNamesEachSiteOfItsOwn) {
    // Each call gives a new prefix beginning with "/~".
    const std::string first = NewSitePrefix(), prefix = NewSitePrefix();
    EXPECT_NE(first, prefix);
    EXPECT_EQ(prefix.substr(0, 2), "/~");
    PreviewSite site(prefix, page, "<html>page</html>");
    site.addRunTimeFolder(dir.file("install/res/"));
    site.addPicture(dir.file("pics/a#b.gif"));
    EXPECT_EQ(site.pageAddress(), prefix + SiteAddress(page));

    const std::string res = dir.file("install/res/"), picture = dir.file("pics/a#b.gif");
    const std::string host = "qvpreview://p1";
    // The run-time is served with or without the prefix, but the page and pictures only behind
    // this site's own prefix. After normalising, "prefix/../prefix/..." keeps the prefix in front
    // and is served, while "prefix/../..." drops it and is refused.
    struct Case {
        std::string address, mediaType;
    } cases[] = {
        {host + prefix + SiteAddress(page), "text/html"},
        {host + prefix + SiteAddress(res + "menu.js"), "text/javascript"},
        {host + SiteAddress(res + "menu.js"), "text/javascript"},
        {host + prefix + SiteAddress(picture), "image/gif"},
        {host + SiteAddress(picture), ""},
        {host + SiteAddress(page), ""},
        {host + first + SiteAddress(picture), ""},
        {host + prefix + "/.." + prefix + SiteAddress(picture), "image/gif"},
        {host + prefix + "/../" + SiteAddress(picture), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Served(site, c.address), c.mediaType) << c.address;

    // localPath strips only this site's prefix and only when a "/" follows it. Anything else comes
    // back unchanged.
    EXPECT_EQ(site.localPath(prefix + "/srv/x.htm"), "/srv/x.htm");
    EXPECT_EQ(site.localPath(first + "/srv/x.htm"), first + "/srv/x.htm");
    EXPECT_EQ(site.localPath(prefix + "0/srv/x.htm"), prefix + "0/srv/x.htm");
    EXPECT_EQ(site.localPath(prefix), prefix);
    EXPECT_EQ(site.localPath("/srv/x.htm"), "/srv/x.htm");
}

TEST_F(PreviewSiteFiles, AMissingRunTimeFolderAddsNothing) {
    PreviewSite site("", page, "x");
    site.addRunTimeFolder(dir.file("nowhere/"));
    site.addRunTimeFolder(dir.file("private/passwd.txt"));
    // A missing folder and a plain file both add nothing, leaving the page as the only entry.
    EXPECT_EQ(site.size(), 1u);
}

// A user's page brings what it names and what its style sheets name; a
// caption of the menu brings nothing, even when it is written into the page.
TEST_F(PreviewSiteFiles, AUserPageBringsWhatItNames) {
    const std::string user = dir.write(
        "site/index.htm",
        "<html><head><link rel=\"stylesheet\" href=\"css/site.css\"><script src=\"js/app.js\"></script></head>\r\n"
        "<body><img src=\"img/logo.png\"><a href=\"other.htm\">x</a><img src=\"img/fake.png\"></body></html>\r\n");
    dir.write("site/css/site.css", "@import 'more.css'; body { background: url(../img/bg.gif) }\n"
                                   "@font-face { src: url('../fonts/f.woff2') }");
    dir.write("site/css/more.css", ".x { background: url(deep.png) }");
    dir.write("site/css/deep.png", kPng);
    dir.write("site/js/app.js", "var x = 1;");
    dir.write("site/img/logo.png", kPng);
    dir.write("site/img/bg.gif", kGif);
    dir.write("site/img/fake.png", "text, not a picture");
    dir.write("site/img/unnamed.png", kPng);
    dir.write("site/fonts/f.woff2", "wOF2");
    dir.write("site/other.htm", "<html></html>");
    dir.write("site/notes.txt", "private");

    // The caption's markup is escaped into the item record. It names a private picture and
    // notes.txt, and neither may be served.
    const std::string caption = EscapeFieldText("<img src=\"" + dir.file("private/secret.png") +
                                                "\"><link rel=stylesheet href=\"notes.txt\">Home");
    IdCounter counter = 0;
    // The item's icon field names a picture outside the user's site, and the site adds it.
    const std::string project = "[menu]\r\nmi0=" + DefaultGlobalRecord() + "\r\nmi1=" +
                                SetField(DefaultItemRecord("3", caption, counter), ItemField::Icon,
                                         EscapePathText(dir.file("pics/a#b.gif"))) +
                                "\r\n";
    const std::vector<std::string> userLines = {
        "<html><head><link rel=\"stylesheet\" href=\"css/site.css\"><script src=\"js/app.js\"></script></head>",
        "<body><img src=\"img/logo.png\"><a href=\"other.htm\">x</a><img src=\"img/fake.png\"></body></html>"};
    // The page file lies in the user's site folder, next to the files the user page names.
    const std::string pageFile = dir.file("site/qvxAB12CD.htm");
    // The page as shown holds the caption too; only the user's page is read for names.
    const auto site = PreviewSiteOfProject("", pageFile, "<html>" + caption + "</html>", project,
                                           dir.file("install/res/"), user, &userLines);

    const std::string s = dir.file("site/");
    // References are resolved from the folder of the file that names them. So "deep.png" in
    // css/more.css is found in css/, and "../img/bg.gif" in css/site.css is found in img/.
    struct Case {
        std::string address, mediaType;
    } cases[] = {
        {at(pageFile), "text/html"},
        {at(dir.file("install/res/menu.js")), "text/javascript"},
        {at(dir.file("pics/a#b.gif")), "image/gif"},
        {at(s + "css/site.css"), "text/css"},
        {at(s + "css/more.css"), "text/css"},
        {at(s + "css/deep.png"), "image/png"},
        {at(s + "js/app.js"), "text/javascript"},
        {at(s + "img/logo.png"), "image/png"},
        {at(s + "img/bg.gif"), "image/gif"},
        {at(s + "fonts/f.woff2"), "font/woff2"},
        {at(s + "img/fake.png"), ""},     // named by the page, but text
        {at(s + "other.htm"), ""},        // a page, not something to show in one
        {at(s + "img/unnamed.png"), ""},  // beside the others, but never named
        {at(s + "index.htm"), ""},
        {at(s + "notes.txt"), ""},        // named by the caption only
        {at(dir.file("private/secret.png")), ""},
    };
    // Media types follow the file kind, including text/css and font/woff2. Other pages, the user's
    // own page among them, are refused like files nobody named.
    for (const Case& c : cases) EXPECT_EQ(Served(*site, c.address), c.mediaType) << c.address;
}

TEST_F(PreviewSiteFiles, APageFileIsReadFromDisk) {
    const std::string file = dir.write("work/temppre.htm", "<html>template</html>");
    std::string error;
    // The page is read from disk and the run-time folder is added, but no pictures. A missing page
    // file gives no site and an error naming it.
    const auto site = PreviewSiteOfPageFile(file, dir.file("install/res/"), error);
    ASSERT_TRUE(site) << error;
    std::string bytes;
    EXPECT_EQ(Served(*site, at(file), &bytes), "text/html");
    EXPECT_EQ(bytes, "<html>template</html>");
    EXPECT_EQ(Served(*site, at(dir.file("install/res/arrow.gif"))), "image/gif");
    EXPECT_EQ(Served(*site, at(dir.file("pics/a#b.gif"))), "");

    EXPECT_FALSE(PreviewSiteOfPageFile(dir.file("work/gone.htm"), dir.file("install/res/"), error));
    EXPECT_NE(error.find("gone.htm"), std::string::npos) << error;
}

}  // namespace
}  // namespace qv
