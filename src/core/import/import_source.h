#pragma once
// Reading the file a menu is imported from: a web page or a sitemap, up to a
// size limit, with the page's text turned into UTF-8.
#include <string>
#include <string_view>

namespace qv {

// Larger pages and sitemaps are refused before they are read: a page of
// several megabytes of markup holds no hand-made menu, and the sitemap
// format itself stops at 50 MB.
inline constexpr size_t kMaxImportPageBytes = 8u << 20;
inline constexpr size_t kMaxImportSitemapBytes = 50u << 20;

enum class ImportFailure {
    None,
    Unreadable,  // the file cannot be read (detail: the system's reason)
    TooLarge,    // above the limit (detail: the limit in MB)
    NotText,     // binary data: neither a web page nor a sitemap
    BadSitemap,  // an XML sitemap that cannot be parsed (detail: the parser's reason and line)
    NoMenu,      // a page without any list of at least two links
    TooComplex,  // markup nested so deeply that reading it would take too long
};

enum class ImportKind { Page, Sitemap };

// Reads at most limit + 1 bytes of a regular file; false with a reason when
// it cannot be read. tooLarge is set (and contents left empty) above limit.
bool ReadBoundedFile(const std::string& path, size_t limit, std::string& contents, bool& tooLarge,
                     std::string& error);

// Whether the bytes are binary data rather than text in some encoding:
// NUL bytes outside UTF-16 text, or many control characters.
bool LooksBinary(std::string_view bytes);

// The page's text in UTF-8. The encoding comes from a byte-order mark, else
// from the declaredCharset (the page's own meta tag) when iconv knows it;
// bytes that do not belong to it are dropped. Text without either is taken
// as UTF-8.
std::string PageTextAsUtf8(std::string_view bytes, const std::string& declaredCharset);

// The encoding named by a byte-order mark ("UTF-8", "UTF-16LE", "UTF-16BE"), or "".
std::string ByteOrderMarkEncoding(std::string_view bytes);

}  // namespace qv
