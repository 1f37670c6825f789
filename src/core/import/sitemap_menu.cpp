/*
 * Turns a sitemap or sitemap index into a menu tree with the expat XML parser. IsSitemapText runs
 * a short parse that stops at the first start tag to read the root name. ReadSitemapMenu collects
 * the text of every loc element through LocReader's handlers, splits each address into a host and
 * path segments, and builds the tree in Builder, where a repeated segment under the same parent
 * reuses its node. Captions come from ReadableSegment, and the finished tree is moved out of
 * Builder into the menu's items.
 */
#include "core/import/sitemap_menu.h"

#include <expat.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/support/text.h"

namespace qv {

namespace {

using Parser = std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)>;

// The parsers here are created without namespace processing, so names arrive as written; dropping
// the prefix makes "sm:urlset" give "urlset".
std::string_view LocalName(const XML_Char* name) {
    std::string_view n(name);
    size_t colon = n.rfind(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Runs the parser over text in pieces; false when it failed or was stopped.
bool Feed(XML_Parser p, std::string_view text) {
    // Pieces of at most 1 MiB keep the length passed as int small, and only the final piece is
    // flagged last so the parser checks that the document is complete; empty text still makes one
    // call with length zero and last set.
    constexpr size_t kPiece = 1 << 20;
    size_t at = 0;
    do {
        const size_t len = std::min(kPiece, text.size() - at);
        const bool last = at + len == text.size();
        if (XML_Parse(p, text.data() + at, int(len), last) != XML_STATUS_OK) return false;
        at += len;
    } while (at < text.size());
    return true;
}

struct RootProbe {
    XML_Parser parser;
    std::string root;
};

// Stopping at the first start tag means only the prologue and the root tag are parsed; the stop
// makes XML_Parse report failure, so the caller reads root rather than the parse result.
void XMLCALL ProbeStart(void* data, const XML_Char* name, const XML_Char**) {
    auto* probe = static_cast<RootProbe*>(data);
    probe->root = std::string(LocalName(name));
    XML_StopParser(probe->parser, XML_FALSE);
}

struct LocReader {
    XML_Parser parser;
    std::string root;
    std::vector<std::string> path;  // local names of the open elements
    bool inLoc = false;
    std::string text;
    std::vector<std::string> locs;
    bool refused = false;
};

void XMLCALL LocStart(void* data, const XML_Char* name, const XML_Char**) {
    auto* r = static_cast<LocReader*>(data);
    // path mirrors the open elements, so depth 1 is the root and a loc counts only at depth 3
    // under url or sitemap; any other start tag, including one nested inside a loc, clears inLoc.
    r->path.emplace_back(LocalName(name));
    if (r->path.size() == 1) r->root = r->path[0];
    // <urlset><url><loc> and <sitemapindex><sitemap><loc>.
    r->inLoc = r->path.size() == 3 && r->path[2] == "loc" && (r->path[1] == "url" || r->path[1] == "sitemap");
    if (r->inLoc) r->text.clear();
}

void XMLCALL LocEnd(void* data, const XML_Char*) {
    auto* r = static_cast<LocReader*>(data);
    if (r->inLoc) {
        // Line breaks inside the address become spaces before trimming, so a loc written over
        // several lines gives one address; an empty loc adds no entry.
        std::string loc = TrimBlanks(ReplaceAll(ReplaceAll(r->text, "\r", " "), "\n", " "));
        if (!loc.empty()) r->locs.push_back(std::move(loc));
    }
    r->inLoc = false;
    if (!r->path.empty()) r->path.pop_back();
}

void XMLCALL LocText(void* data, const XML_Char* s, int len) {
    auto* r = static_cast<LocReader*>(data);
    // An address is short; a <loc> holding megabytes is cut.
    if (r->inLoc && r->text.size() < 8192) r->text.append(s, size_t(len));
}

// Entity declarations have no place in a sitemap; refusing them keeps
// entity expansion out altogether.
void XMLCALL RefuseEntitiesInReader(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                    const XML_Char*, const XML_Char*, const XML_Char*) {
    auto* r = static_cast<LocReader*>(data);
    // refused lets ReadSitemapMenu tell this stop apart from a syntax error when it words the
    // message.
    r->refused = true;
    XML_StopParser(r->parser, XML_FALSE);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Only a % followed by two hex digits is decoded: "%2F" gives "/", while "%zz" or a % with
        // fewer than two characters after it stays as written.
        if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += char(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct Address {
    std::string host;                   // "" for an address without scheme and host
    std::vector<std::string> segments;  // path segments, as written
};

Address SplitAddress(const std::string& loc) {
    Address a;
    std::string_view rest(loc);
    rest = rest.substr(0, rest.find_first_of("?#"));
    size_t scheme = rest.find("://");
    if (scheme != std::string_view::npos) {
        rest = rest.substr(scheme + 3);
        size_t slash = rest.find('/');
        a.host = ToLowerAscii(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        if (end > start) a.segments.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    // "about/index.html" is the page of the folder "about".
    if (!a.segments.empty()) {
        const std::string last = ToLowerAscii(a.segments.back());
        // Comparing the lowered name also drops "Index.HTML" or "default.aspx", so the address
        // lands on its folder's node.
        if (last.rfind("index.", 0) == 0 || last.rfind("default.", 0) == 0) a.segments.pop_back();
    }
    // With 18 segments and a limit of 16, the first 15 stay and the last three are joined with "/"
    // into the sixteenth, so no path is deeper than kMaxSitemapDepth.
    if (a.segments.size() > kMaxSitemapDepth) {
        std::string folded;
        for (size_t i = kMaxSitemapDepth - 1; i < a.segments.size(); ++i)
            folded += (folded.empty() ? "" : "/") + a.segments[i];
        a.segments.resize(kMaxSitemapDepth - 1);
        a.segments.push_back(folded);
    }
    return a;
}

// The tree while it is built: children found by their segment.
struct Builder {
    struct Node {
        ImportedItem item;
        std::vector<size_t> children;
        std::map<std::string, size_t> bySegment;
    };
    std::vector<Node> nodes{Node{}};  // node 0 is the root

    // Returns the existing node for the segment under parent, so addresses sharing a prefix share
    // items; the caption is set only when the node is made, so the first address through a segment
    // decides it.
    size_t child(size_t parent, const std::string& segment, const std::string& caption) {
        auto it = nodes[parent].bySegment.find(segment);
        if (it != nodes[parent].bySegment.end()) return it->second;
        const size_t index = nodes.size();
        nodes.emplace_back();
        nodes[index].item.caption = caption;
        nodes[parent].children.push_back(index);
        nodes[parent].bySegment.emplace(segment, index);
        return index;
    }

    // Moves each item out and attaches its children recursively, in the order the children were
    // first met; the depth is bounded by kMaxSitemapDepth plus one host level.
    std::vector<ImportedItem> take(size_t index) {
        std::vector<ImportedItem> out;
        for (size_t c : nodes[index].children) {
            ImportedItem item = std::move(nodes[c].item);
            item.children = take(c);
            out.push_back(std::move(item));
        }
        return out;
    }
};

}  // namespace

bool IsSitemapText(std::string_view text) {
    Parser p(XML_ParserCreate(nullptr), XML_ParserFree);
    if (!p) return false;
    RootProbe probe{p.get(), {}};
    XML_SetUserData(p.get(), &probe);
    XML_SetStartElementHandler(p.get(), ProbeStart);
    // The probe stops at the root element; an error before it means no XML.
    Feed(p.get(), text.substr(0, std::min<size_t>(text.size(), 1 << 16)));
    return probe.root == "urlset" || probe.root == "sitemapindex";
}

bool ReadSitemapMenu(std::string_view text, ImportedMenu& menu, std::string& error) {
    Parser p(XML_ParserCreate(nullptr), XML_ParserFree);
    if (!p) {
        error = "out of memory";
        return false;
    }
    LocReader reader{p.get(), {}, {}, false, {}, {}, false};
    XML_SetUserData(p.get(), &reader);
    XML_SetElementHandler(p.get(), LocStart, LocEnd);
    XML_SetCharacterDataHandler(p.get(), LocText);
    // An entity declaration stops the parse through RefuseEntitiesInReader, so Feed fails and the
    // error names that refusal instead of the parser's error code.
    XML_SetEntityDeclHandler(p.get(), RefuseEntitiesInReader);
    if (!Feed(p.get(), text)) {
        const unsigned long line = XML_GetCurrentLineNumber(p.get());
        error = reader.refused ? std::string("entity declarations are not allowed")
                               : std::string(XML_ErrorString(XML_GetErrorCode(p.get())));
        error += " (line " + std::to_string(line) + ")";
        return false;
    }

    std::vector<Address> addresses;
    std::map<std::string, int> hosts;
    for (const std::string& loc : reader.locs) {
        addresses.push_back(SplitAddress(loc));
        // hosts serves as a set of distinct hosts; an address without scheme counts as host "", so
        // a mix of relative and absolute addresses also groups by host, with "/" as the caption of
        // the empty one.
        hosts[addresses.back().host] = 1;
    }
    const bool byHost = hosts.size() > 1;
    Builder b;
    for (size_t i = 0; i < addresses.size(); ++i) {
        const Address& a = addresses[i];
        size_t node = 0;
        if (byHost) node = b.child(0, "//" + a.host, a.host.empty() ? std::string("/") : a.host);
        if (a.segments.empty() && !byHost) node = b.child(0, "", "Home");
        for (const std::string& s : a.segments) node = b.child(node, s, ReadableSegment(s));
        ImportedItem& item = b.nodes[node].item;
        // Only the first address reaching a node links it; a folder node made on the way to a
        // deeper address, such as "docs" for "/docs/intro", still gets a link when "/docs/" is
        // listed after it.
        if (node != 0 && item.link.empty()) item.link = reader.locs[i];
    }
    // description carries the local name of the root element, "urlset" or "sitemapindex" for a
    // sitemap.
    menu.description = reader.root;
    menu.line = 0;
    menu.items = b.take(0);
    return true;
}

std::string ReadableSegment(std::string_view segment) {
    std::string s = PercentDecoded(segment);
    size_t dot = s.rfind('.');
    // An extension of up to five characters after a dot that is not the first character is dropped
    // only when it is a known page type: "intro.php" gives "intro", while "v1.2" keeps its dot.
    if (dot != std::string::npos && dot > 0 && s.size() - dot <= 6) {
        const std::string ext = ToLowerAscii(s.substr(dot + 1));
        for (const char* known : {"html", "htm", "shtml", "xhtml", "php", "asp", "aspx", "jsp", "cfm", "xml"})
            if (ext == known) s.erase(dot);
    }
    std::string out;
    for (char c : s) {
        const char w = (c == '-' || c == '_' || c == '+') ? ' ' : c;
        // Runs of "-", "_", "+" and spaces collapse to one space and leading ones are dropped, so
        // "__a--b" becomes "a b" and then "A b".
        if (w == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += w;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = char(out[0] - 'a' + 'A');
    // Only an ASCII lowercase first letter is raised; when nothing is left, as with "---", the raw
    // segment is returned so a caption is never empty.
    return out.empty() ? std::string(segment) : out;
}

}  // namespace qv
