#include "core/script/nav_markup.h"

#include "core/model/records.h"
#include "core/script/field_split.h"
#include "core/script/file_fields.h"
#include "core/support/text.h"

namespace qv {

namespace {

// A few rules for the page without the run-time: a nested list with targets
// at least 24 pixels tall. They name the nav by its class, which the run-time
// changes when it takes over, so they never touch the drawn menu. Once the
// page is known to run the run-time (the head script, or the run-time itself,
// marks the root element "qvjs") the sub-lists wait folded for the menu that
// it draws from them, and the top level of a horizontal menu stands in a row,
// so the page moves little when the menu is drawn.
constexpr const char* kPlainStyle =
    "<style>.qvnav ul{margin:0;padding-inline-start:1.5em}.qvnav>ul{padding-inline-start:0;list-style:none}"
    ".qvnav li{margin:2px 0}.qvnav a,.qvnav span{display:inline-block;min-height:24px;line-height:24px}"
    ".qvnav li[aria-hidden]{list-style:none}.qvnav hr{margin:4px 0;border:0;border-top:1px solid}"
    ".qvjs .qvnav ul ul{display:none}.qvjs .qvrow>ul{display:flex;flex-wrap:wrap;column-gap:1em}</style>";

// Class of the nav of a horizontal menu, beside kNavMarkupClass.
constexpr const char* kRowClass = "qvrow";

bool IsBlankImage(const std::string& path) {
    if (path.empty()) return true;
    const size_t cut = path.find_last_of("/\\|");
    return EqualsNoCase(cut == std::string::npos ? path : path.substr(cut + 1), "blank.gif");
}

std::string Field(const Fields& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

// A stored caption as HTML text: escape pairs decoded, markup characters as
// entities, line breaks as <br>.
std::string CaptionHtml(const std::string& stored) {
    std::string text = HtmlEscape(UnescapeFieldText(stored));
    text = ReplaceAll(text, "\r\n", "<br>");
    text = ReplaceAll(text, "\n", "<br>");
    return ReplaceAll(text, "\r", "<br>");
}

// The text of an HTML item's own HTML: script and style elements left out
// with their content, every other tag left out (a line break as a blank), so
// nothing in it runs or changes the page's structure; its character
// references stay as written. The run-time draws the HTML itself.
std::string HtmlItemText(const std::string& html) {
    const std::string lower = ToLowerAscii(html);
    std::string out;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            out += html[i] == '>' ? std::string("&gt;") : std::string(1, html[i]);
            ++i;
            continue;
        }
        // as an HTML parser reads it: "<" starts a tag only before a letter, "/", "!" or "?"
        const char next = i + 1 < html.size() ? lower[i + 1] : ' ';
        const bool tag = (next >= 'a' && next <= 'z') || next == '/' || next == '!' || next == '?';
        const size_t close = tag ? html.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            out += "&lt;";
            ++i;
            continue;
        }
        for (const char* element : {"script", "style"}) {
            const std::string open = std::string("<") + element;
            if (lower.compare(i, open.size(), open) == 0) {
                const size_t end = lower.find(std::string("</") + element, close);
                const size_t endClose = end == std::string::npos ? std::string::npos : lower.find('>', end);
                i = endClose == std::string::npos ? html.size() : endClose;
                break;
            }
        }
        if (i < html.size() && html[i] == '<' && lower.compare(i, 3, "<br") == 0) out += ' ';
        i = i < html.size() && html[i] == '<' ? close + 1 : i + 1;
    }
    return out;
}

std::string Attribute(const char* name, const std::string& storedValue) {
    return std::string(" ") + name + "=\"" + HtmlEscape(UnescapeFieldText(storedValue)) + "\"";
}

std::string ItemMarkup(const Fields& f) {
    const std::string type = Field(f, ItemField::ItemType);
    if (type == kItemTypeSeparator) return "<li aria-hidden=\"true\"><hr>";
    const std::string content = Field(f, ItemField::Content);
    std::string inner;
    if (type == kItemTypeHtml) {
        inner = HtmlItemText(UnescapeFieldText(content));
    } else if (type == kItemTypeImage && !IsBlankImage(Field(f, ItemField::Image))) {
        inner = "<img src=\"" + HtmlEscape(Field(f, ItemField::Image)) + "\" alt=\"" +
                HtmlEscape(UnescapeFieldText(content)) + "\">";
    } else {
        inner = CaptionHtml(content);
    }
    const std::string link = Field(f, ItemField::Link);
    const std::string tip = Field(f, ItemField::Tip);
    std::string attributes = tip.empty() ? std::string() : Attribute("title", tip);
    if (TrimBlanks(link).empty()) return "<li><span" + attributes + ">" + inner + "</span>";
    const std::string target = Field(f, ItemField::Target);
    if (!target.empty() && target != "_self") attributes = Attribute("target", target) + attributes;
    return "<li><a" + Attribute("href", link) + attributes + ">" + inner + "</a>";
}

}  // namespace

std::string HtmlEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string NavMarkup(const std::vector<std::string>& scriptRecords) {
    const bool row = !scriptRecords.empty() && RecordKind(scriptRecords[0]) == 0 &&
                     Field(SplitRecord(scriptRecords[0]), GlobalField::Layout) == "h";
    std::string out = std::string("<nav class=\"") + kNavMarkupClass + (row ? std::string(" ") + kRowClass : "") +
                      "\" aria-label=\"Menu\">" + kPlainStyle + "\r\n";
    // Per open list: whether its last list item is still open, and whether
    // that item may still open a sub-menu (the run-time draws a sub-menu only
    // under an item that has none yet and is no separator).
    struct List {
        bool itemOpen = false;
        bool canOpen = false;
    };
    std::vector<List> lists(1);
    // Each line ends inside the tag that closes it, before its ">": the page's
    // source keeps one item per line, and the browser builds no white-space
    // text between the list's items (about 15% less for it to parse).
    auto breakLine = [&]() { out.insert(out.size() - 1, "\r\n"); };
    auto closeItem = [&]() {
        if (lists.back().itemOpen) {
            out += "</li>";
            breakLine();
        }
        lists.back() = List();
    };
    out += "<ul>";
    breakLine();
    int skipped = 0;  // depth inside a sub-menu that no item opens
    for (const std::string& record : scriptRecords) {
        const int kind = RecordKind(record);
        if (skipped) {
            skipped += kind == 1 ? 1 : kind == 3 ? -1 : 0;
            continue;
        }
        if (kind == 2) {
            closeItem();
            const Fields f = SplitRecord(record);
            out += ItemMarkup(f);
            lists.back() = {true, Field(f, ItemField::ItemType) != kItemTypeSeparator};
        } else if (kind == 1) {
            if (!lists.back().canOpen) {
                skipped = 1;
                continue;
            }
            lists.back().canOpen = false;
            out += "<ul>";
            breakLine();
            lists.emplace_back();
        } else if (kind == 3 && lists.size() > 1) {
            closeItem();
            lists.pop_back();
            out += "</ul>";
        }
    }
    while (lists.size() > 1) {
        closeItem();
        lists.pop_back();
        out += "</ul>";
    }
    closeItem();
    out += "</ul>\r\n</nav>\r\n";
    return out;
}

}  // namespace qv
