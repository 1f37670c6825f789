#include "core/import/page_menus.h"

#include <gumbo.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/import/import_source.h"
#include "core/support/text.h"

namespace qv {

namespace {

// Every block the parser allocates is kept on a list, so that a parse that
// runs out of its time or memory budget can be left and its memory freed as
// a whole. The parser's cost grows with the square of the nesting depth, so
// a page of deeply nested markup is stopped by the clock.
class ParseArena {
public:
    ParseArena(std::chrono::milliseconds budget, size_t maxBytes)
        : deadline_(std::chrono::steady_clock::now() + budget), maxBytes_(maxBytes) {
        head_.prev = head_.next = &head_;
    }
    ~ParseArena() {
        while (head_.next != &head_) release(head_.next);
    }
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

    static void* Allocate(void* self, size_t size) { return static_cast<ParseArena*>(self)->allocate(size); }
    static void Deallocate(void* self, void* p) {
        if (p) static_cast<ParseArena*>(self)->release(static_cast<Block*>(p) - 1);
    }

    // Parses text; nullptr when the budget ran out. The output lives as long as the arena.
    GumboOutput* parse(const std::string& text) {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = &ParseArena::Allocate;
        options.deallocator = &ParseArena::Deallocate;
        options.userdata = this;
        // A broken page would otherwise keep one error record per fault.
        options.max_errors = 100;
        return Run(options, text);
    }

private:
    struct alignas(std::max_align_t) Block {
        Block* prev;
        Block* next;
        size_t size;
    };

    // Nothing with a destructor lives between the jump buffer being set and
    // the parser returning, so leaving the parser by longjmp skips no cleanup;
    // the arena frees what it had allocated.
    GumboOutput* Run(const GumboOptions& options, const std::string& text) {
        if (setjmp(escape_) != 0) return nullptr;
        return gumbo_parse_with_options(&options, text.data(), text.size());
    }

    void* allocate(size_t size) {
        if ((++calls_ & 63) == 0 && std::chrono::steady_clock::now() > deadline_) std::longjmp(escape_, 1);
        if (size > maxBytes_ - std::min(bytes_, maxBytes_)) std::longjmp(escape_, 1);
        auto* b = static_cast<Block*>(std::malloc(sizeof(Block) + size));
        if (!b) std::longjmp(escape_, 1);
        b->size = size;
        b->next = head_.next;
        b->prev = &head_;
        head_.next->prev = b;
        head_.next = b;
        bytes_ += size;
        return b + 1;
    }

    void release(Block* b) {
        b->prev->next = b->next;
        b->next->prev = b->prev;
        bytes_ -= b->size;
        std::free(b);
    }

    Block head_{};
    std::chrono::steady_clock::time_point deadline_;
    size_t maxBytes_;
    size_t bytes_ = 0;
    size_t calls_ = 0;
    std::jmp_buf escape_;
};

bool IsElement(const GumboNode* node) { return node && node->type == GUMBO_NODE_ELEMENT; }
bool IsTag(const GumboNode* node, GumboTag tag) { return IsElement(node) && node->v.element.tag == tag; }

const GumboVector& Children(const GumboNode* node) {
    return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

const char* Attribute(const GumboNode* node, const char* name) {
    if (!IsElement(node)) return nullptr;
    const GumboAttribute* a = gumbo_get_attribute(&node->v.element.attributes, name);
    return a ? a->value : nullptr;
}

std::string AttributeText(const GumboNode* node, const char* name) {
    const char* v = Attribute(node, name);
    return v ? std::string(v) : std::string();
}

// Whether one of the element's class names contains word.
bool ClassContains(const GumboNode* node, std::string_view word) {
    const char* c = Attribute(node, "class");
    return c && ToLowerAscii(c).find(word) != std::string::npos;
}

bool IsListTag(GumboTag tag) { return tag == GUMBO_TAG_UL || tag == GUMBO_TAG_OL || tag == GUMBO_TAG_MENU; }

// Elements whose content is never menu text.
bool IsIgnored(const GumboNode* node) {
    if (!IsElement(node)) return false;
    switch (node->v.element.tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_IFRAME:
        return true;
    default:
        return false;
    }
}

// Text that only screen readers get ("(current)", "Open menu") or that is
// hidden from them (icon glyphs): not part of a caption.
bool IsHiddenText(const GumboNode* node) {
    return ClassContains(node, "sr-only") || ClassContains(node, "visually-hidden") ||
           ClassContains(node, "screen-reader-text") || AttributeText(node, "aria-hidden") == "true";
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Blanks (and no-break spaces) collapsed to single spaces, none at the ends.
std::string Collapsed(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        bool blank = IsBlank(c);
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            blank = true;
            ++i;
        }
        if (blank) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out += ' ';
        pendingSpace = false;
        out += char(c);
    }
    return out;
}

// Facts about every element, gathered in one walk so that the menu finder
// never walks a subtree twice.
struct NodeFacts {
    unsigned links = 0;  // <a href> elements inside (the element itself included)
    unsigned anchors = 0;  // <a> elements inside, with or without href
};

class MenuFinder {
public:
    MenuFinder(const GumboNode* root, bool includeFooter) : includeFooter_(includeFooter) {
        gatherFacts(root);
        findMenus(root);
    }
    std::vector<ImportedMenu> menus;

private:
    void gatherFacts(const GumboNode* root) {
        // Post-order without recursion: a node's facts are added to its
        // parent's once all its children are done.
        struct Frame {
            const GumboNode* node;
            unsigned next;
        };
        std::vector<Frame> stack{{root, 0}};
        while (!stack.empty()) {
            Frame& f = stack.back();
            const GumboNode* n = f.node;
            if ((n->type == GUMBO_NODE_ELEMENT || n->type == GUMBO_NODE_DOCUMENT) && f.next < Children(n).length) {
                const GumboNode* child = static_cast<const GumboNode*>(Children(n).data[f.next++]);
                if (IsElement(child)) stack.push_back({child, 0});
                continue;
            }
            NodeFacts mine = facts_[n];
            if (IsTag(n, GUMBO_TAG_A)) {
                ++mine.anchors;
                if (Attribute(n, "href")) ++mine.links;
            }
            facts_[n] = mine;
            stack.pop_back();
            if (!stack.empty()) {
                NodeFacts& parent = facts_[stack.back().node];
                parent.links += mine.links;
                parent.anchors += mine.anchors;
            }
        }
    }

    NodeFacts facts(const GumboNode* n) const {
        auto it = facts_.find(n);
        return it == facts_.end() ? NodeFacts{} : it->second;
    }

    // The text of an element as a reader sees it.
    static std::string TextOf(const GumboNode* node) {
        std::string text;
        std::vector<const GumboNode*> stack{node};
        const GumboNode* firstImage = nullptr;
        while (!stack.empty()) {
            const GumboNode* n = stack.back();
            stack.pop_back();
            if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA) {
                text += n->v.text.text;
                continue;
            }
            if (!IsElement(n) || IsIgnored(n) || IsHiddenText(n)) continue;
            if (IsTag(n, GUMBO_TAG_BR)) text += ' ';
            if (IsTag(n, GUMBO_TAG_IMG) && !firstImage) firstImage = n;
            const GumboVector& c = n->v.element.children;
            for (unsigned i = c.length; i-- > 0;) stack.push_back(static_cast<const GumboNode*>(c.data[i]));
        }
        std::string caption = Collapsed(text);
        // A link that is only a picture is named by its alternative text.
        if (caption.empty() && firstImage) caption = Collapsed(AttributeText(firstImage, "alt"));
        if (caption.empty()) caption = Collapsed(AttributeText(node, "aria-label"));
        if (caption.empty()) caption = Collapsed(AttributeText(node, "title"));
        return caption;
    }

    static ImportedItem LinkItem(const GumboNode* a) {
        ImportedItem item;
        item.caption = TextOf(a);
        item.link = AttributeText(a, "href");
        item.target = AttributeText(a, "target");
        item.tip = Collapsed(AttributeText(a, "title"));
        return item;
    }

    static ImportedItem Separator() {
        ImportedItem s;
        s.separator = true;
        return s;
    }

    // <li role="separator">, <div class="dropdown-divider">, <li class="divider">.
    bool isSeparatorElement(const GumboNode* n) const {
        if (facts(n).anchors > 0) return false;
        if (AttributeText(n, "role") == "separator") return true;
        return (ClassContains(n, "divider") || ClassContains(n, "separator")) && TextOf(n).empty();
    }

    static bool IsContainerTag(GumboTag tag) {
        return IsListTag(tag) || tag == GUMBO_TAG_DIV || tag == GUMBO_TAG_NAV || tag == GUMBO_TAG_SECTION ||
               tag == GUMBO_TAG_ASIDE || tag == GUMBO_TAG_HEADER;
    }

    // The shape of a drop-down built of plain elements: one head (a link, a
    // button or a caption) followed by a block that holds links, such as
    // <div class="navbar-item has-dropdown"><a>More</a><div class="navbar-dropdown">...
    // Returns the block, or nullptr when the element has another shape.
    const GumboNode* dropdownBlock(const GumboNode* el) const {
        const GumboNode* head = nullptr;
        const GumboNode* block = nullptr;
        const GumboVector& c = el->v.element.children;
        for (unsigned i = 0; i < c.length; ++i) {
            const GumboNode* child = static_cast<const GumboNode*>(c.data[i]);
            if (child->type == GUMBO_NODE_TEXT) {
                if (!head && !Collapsed(child->v.text.text).empty()) head = child;
                continue;
            }
            if (!IsElement(child) || IsIgnored(child)) continue;
            const GumboTag tag = child->v.element.tag;
            const NodeFacts f = facts(child);
            if (!block && IsContainerTag(tag) && f.links > 0) {
                if (!head) return nullptr;  // a wrapper of several parts
                block = child;
            } else if (!block && !head && (tag == GUMBO_TAG_A || f.anchors == 0)) {
                if (tag == GUMBO_TAG_A || !TextOf(child).empty()) head = child;
            } else if (f.anchors > 0 && (tag == GUMBO_TAG_A || block)) {
                return nullptr;  // a second link beside the head, or links after the block
            }
        }
        if (!head || !block) return nullptr;
        // A bar's brand link beside its collapsible list has the same shape;
        // a drop-down says what it is: by its class, its toggle, or a head
        // that is a caption rather than a link.
        auto marked = [](const GumboNode* n) {
            return ClassContains(n, "dropdown") || ClassContains(n, "sub") || ClassContains(n, "flyout") ||
                   ClassContains(n, "children") || ClassContains(n, "nested");
        };
        const bool toggle = IsElement(head) && (Attribute(head, "aria-haspopup") || Attribute(head, "aria-expanded") ||
                                                Attribute(head, "data-toggle") || Attribute(head, "data-bs-toggle"));
        const bool caption = !IsTag(head, GUMBO_TAG_A) || !Attribute(head, "href");
        return marked(el) || marked(block) || toggle || caption ? block : nullptr;
    }

    bool isDropdown(const GumboNode* el) const {
        const GumboNode* block = dropdownBlock(el);
        // A wrapper whose second part is itself a drop-down (a bar holding a
        // link and then a drop-down) is no drop-down of its own.
        return block && !dropdownBlock(block);
    }

    // An item from a list entry or a drop-down: its head gives the caption
    // and the link, its blocks the sub-menu.
    bool entry(const GumboNode* el, int depth, ImportedItem& item) const {
        const GumboNode* head = nullptr;
        std::string headText;
        bool fromWrapper = false;
        bool rule = false;
        const GumboVector& c = el->v.element.children;
        for (unsigned i = 0; i < c.length; ++i) {
            const GumboNode* child = static_cast<const GumboNode*>(c.data[i]);
            if (child->type == GUMBO_NODE_TEXT) {
                if (!head && item.children.empty() && headText.empty()) headText = Collapsed(child->v.text.text);
                continue;
            }
            if (!IsElement(child) || IsIgnored(child)) continue;
            const GumboTag tag = child->v.element.tag;
            if (tag == GUMBO_TAG_A) {
                // A second link (a toggle beside the caption) adds nothing.
                if (!head && headText.empty() && item.children.empty()) head = child;
                continue;
            }
            if (tag == GUMBO_TAG_HR) {
                rule = true;  // <li><hr class="dropdown-divider"></li>
                continue;
            }
            if (facts(child).anchors == 0) {
                // A caption without link: <span>Products</span>, <button>More</button>.
                if (!head && headText.empty() && item.children.empty()) headText = TextOf(child);
                continue;
            }
            std::vector<ImportedItem> sub = items(child, depth + 1);
            // A wrapper around the head link: <div class="wrap"><a>About</a><button/></div>.
            if (!head && headText.empty() && item.children.empty() && sub.size() == 1 && !sub[0].separator &&
                sub[0].children.empty()) {
                item.caption = std::move(sub[0].caption);
                item.link = std::move(sub[0].link);
                item.target = std::move(sub[0].target);
                item.tip = std::move(sub[0].tip);
                fromWrapper = true;
                continue;
            }
            for (ImportedItem& s : sub) item.children.push_back(std::move(s));
        }
        if (head) {
            ImportedItem h = LinkItem(head);
            item.caption = std::move(h.caption);
            item.link = std::move(h.link);
            item.target = std::move(h.target);
            item.tip = std::move(h.tip);
        } else if (!fromWrapper) {
            item.caption = headText;
        }
        if (item.caption.empty() && item.link.empty() && item.children.empty()) {
            // An empty list entry is a separator; an empty wrapper is nothing.
            if (IsTag(el, GUMBO_TAG_LI) || rule || isSeparatorElement(el)) {
                item = Separator();
                return true;
            }
            return false;
        }
        return true;
    }

    // The items inside a container, in document order.
    std::vector<ImportedItem> items(const GumboNode* container, int depth) const {
        std::vector<ImportedItem> out;
        if (depth > kMaxMenuElementDepth) return out;
        const bool inList = IsElement(container) && IsListTag(container->v.element.tag);
        const GumboVector& c = container->v.element.children;
        for (unsigned i = 0; i < c.length; ++i) {
            const GumboNode* child = static_cast<const GumboNode*>(c.data[i]);
            if (!IsElement(child) || IsIgnored(child)) continue;
            const GumboTag tag = child->v.element.tag;
            if (tag == GUMBO_TAG_A) {
                // A link-less button drawn as a link (a burger icon) is no item.
                if (Attribute(child, "href") || AttributeText(child, "role") != "button") out.push_back(LinkItem(child));
            } else if (tag == GUMBO_TAG_HR) {
                out.push_back(Separator());
            } else if (tag == GUMBO_TAG_LI) {
                ImportedItem item;
                if (entry(child, depth + 1, item)) out.push_back(std::move(item));
            } else if (isSeparatorElement(child)) {
                out.push_back(Separator());
            } else if (facts(child).anchors == 0) {
                continue;  // headings and text between the links
            } else if (IsListTag(tag) && inList && !out.empty() && !out.back().separator &&
                       out.back().children.empty()) {
                // A list written straight into a list belongs to the entry before it.
                out.back().children = items(child, depth + 1);
            } else if (isDropdown(child)) {
                ImportedItem item;
                if (entry(child, depth + 1, item)) out.push_back(std::move(item));
            } else {
                for (ImportedItem& s : items(child, depth + 1)) out.push_back(std::move(s));
            }
        }
        return out;
    }

    static std::string Describe(const GumboNode* el) {
        std::string d = gumbo_normalized_tagname(el->v.element.tag);
        if (d.empty()) d = "element";
        const std::string id = Collapsed(AttributeText(el, "id"));
        const std::string cls = Collapsed(AttributeText(el, "class"));
        if (!id.empty())
            d += "#" + id;
        else if (!cls.empty())
            d += "." + cls.substr(0, cls.find(' '));
        std::string label = Collapsed(AttributeText(el, "aria-label"));
        if (!label.empty()) d += " \"" + label + "\"";
        return d;
    }

    void findMenus(const GumboNode* root) {
        struct Frame {
            const GumboNode* node;
            bool inFooter;
            bool inEntry;  // below an <li>: a sub-menu, not a menu of its own
        };
        std::vector<Frame> stack{{root, false, false}};
        while (!stack.empty()) {
            Frame f = stack.back();
            stack.pop_back();
            const GumboNode* n = f.node;
            if (IsElement(n)) {
                if (IsIgnored(n) || facts(n).links < 2) continue;
                const GumboTag tag = n->v.element.tag;
                const bool footer = f.inFooter || tag == GUMBO_TAG_FOOTER || AttributeText(n, "role") == "contentinfo";
                const bool candidate =
                    tag == GUMBO_TAG_NAV || AttributeText(n, "role") == "navigation" || (IsListTag(tag) && !f.inEntry);
                if (candidate) {
                    // Everything inside belongs to this menu.
                    if (!footer || includeFooter_) {
                        ImportedMenu menu;
                        menu.description = Describe(n);
                        menu.line = n->v.element.start_pos.line;
                        menu.items = items(n, 0);
                        if (CountLinks(menu.items) >= 2) menus.push_back(std::move(menu));
                    }
                    continue;
                }
                f.inFooter = footer;
                f.inEntry = f.inEntry || tag == GUMBO_TAG_LI;
            } else if (n->type != GUMBO_NODE_DOCUMENT) {
                continue;
            }
            const GumboVector& c = Children(n);
            for (unsigned i = c.length; i-- > 0;)
                stack.push_back({static_cast<const GumboNode*>(c.data[i]), f.inFooter, f.inEntry});
        }
    }

    bool includeFooter_;
    std::unordered_map<const GumboNode*, NodeFacts> facts_;
};

// The charset a page names in <meta charset> or <meta http-equiv="Content-Type">.
std::string DeclaredCharset(const GumboNode* root) {
    std::vector<const GumboNode*> stack{root};
    while (!stack.empty()) {
        const GumboNode* n = stack.back();
        stack.pop_back();
        if (IsTag(n, GUMBO_TAG_BODY)) continue;
        if (IsTag(n, GUMBO_TAG_META)) {
            std::string charset = AttributeText(n, "charset");
            if (!charset.empty()) return Collapsed(charset);
            if (EqualsNoCase(TrimBlanks(AttributeText(n, "http-equiv")), "content-type")) {
                const std::string content = ToLowerAscii(AttributeText(n, "content"));
                size_t at = content.find("charset=");
                if (at != std::string::npos) {
                    std::string value = content.substr(at + 8);
                    value = value.substr(0, value.find_first_of("; \t\"'"));
                    if (!value.empty()) return value;
                }
            }
        }
        if (n->type != GUMBO_NODE_DOCUMENT && !IsElement(n)) continue;
        const GumboVector& c = Children(n);
        for (unsigned i = c.length; i-- > 0;) stack.push_back(static_cast<const GumboNode*>(c.data[i]));
    }
    return {};
}

}  // namespace

bool FindPageMenus(std::string_view bytes, std::vector<ImportedMenu>& menus, bool includeFooter,
                   const PageParseLimits& limits) {
    menus.clear();
    const auto budget = limits.time + limits.timePerMegabyte * long(bytes.size() >> 20);
    std::string text;
    if (!ByteOrderMarkEncoding(bytes).empty()) {
        text = PageTextAsUtf8(bytes, "");
    } else {
        // The parser reads UTF-8; a page in another encoding says so in a meta
        // tag near its start (browsers look at the first kilobyte), found by
        // parsing the page's beginning as it is.
        text.assign(bytes.data(), std::min<size_t>(bytes.size(), 64 * 1024));
        std::string charset;
        {
            ParseArena arena(budget, limits.memory);
            GumboOutput* first = arena.parse(text);
            if (!first) return false;
            charset = DeclaredCharset(first->document);
        }
        text = PageTextAsUtf8(bytes, charset);
    }
    ParseArena arena(budget, limits.memory);
    GumboOutput* output = arena.parse(text);
    if (!output) return false;
    menus = MenuFinder(output->document, includeFooter).menus;
    return true;
}

std::vector<ImportedMenu> FindPageMenus(std::string_view bytes, bool includeFooter) {
    std::vector<ImportedMenu> menus;
    FindPageMenus(bytes, menus, includeFooter, PageParseLimits{});
    return menus;
}

size_t CountItems(const std::vector<ImportedItem>& items) {
    size_t n = 0;
    for (const ImportedItem& i : items) n += 1 + CountItems(i.children);
    return n;
}

size_t CountLinks(const std::vector<ImportedItem>& items) {
    size_t n = 0;
    for (const ImportedItem& i : items) n += (i.link.empty() ? 0 : 1) + CountLinks(i.children);
    return n;
}

}  // namespace qv
