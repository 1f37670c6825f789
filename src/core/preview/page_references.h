#pragma once
// The local files a web page names for its own display: the style sheets,
// scripts, pictures and fonts of its tags and styles. When the menu is
// previewed inside one of the user's own pages, the embedded preview hands
// these out with the page (core/preview/preview_site.h), and what those
// style sheets name in turn.
//
// The page is read as text, not parsed: an attribute is found wherever its
// name follows white space and is followed by "=", so a name inside a
// script counts too. What the text names is only ever looked up, never
// listed or searched for.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The page's references as written: the values of its src, href, poster and
// background attributes and each candidate of a srcset (in page order,
// "&amp;" read as "&"), then what url(...) and @import name in its style
// blocks and style attributes.
std::vector<std::string> ReferencesInPage(std::string_view html);

// What url(...) and @import name in a style sheet, in order.
std::vector<std::string> ReferencesInStyleSheet(std::string_view css);

// The local file a reference names, seen from the file `from` (a local
// path): its query and fragment cut, percent-escapes decoded, resolved
// against from's folder, or from the root when it starts with "/", in the
// form SitePath gives. "" when it names no local file: a reference with a
// scheme ("http:", "data:", "file:", "javascript:"), one to another host
// ("//host/..."), one of a fragment or query alone, an empty one, or one
// whose escapes are malformed or decode to NUL.
std::string LocalFileOfReference(std::string_view reference, std::string_view from);

}  // namespace qv
