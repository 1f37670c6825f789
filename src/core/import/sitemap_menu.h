#pragma once
// A sitemap (urlset) or sitemap index as a menu: one item per path segment
// of the listed addresses, read with an XML parser.
#include <string>
#include <string_view>

#include "core/import/imported_menu.h"

namespace qv {

// Address paths deeper than this fold their remaining segments into the last item.
inline constexpr size_t kMaxSitemapDepth = 16;

// Whether the text is XML whose root element is "urlset" or "sitemapindex"
// (any namespace prefix).
bool IsSitemapText(std::string_view text);

// The menu of a sitemap: addresses become items by their path segments, in
// the order they are listed; a segment without an address of its own is an
// item without link. With several hosts, each host is a top-level item.
// False with the parser's reason (and line) when the XML is not well-formed.
bool ReadSitemapMenu(std::string_view text, ImportedMenu& menu, std::string& error);

// The caption for a path segment: percent escapes decoded, the file
// extension dropped, "-" and "_" as spaces, the first letter upper case
// ("getting-started.html" gives "Getting started").
std::string ReadableSegment(std::string_view segment);

}  // namespace qv
