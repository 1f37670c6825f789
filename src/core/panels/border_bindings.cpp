/*
 * Connects the controls of the two border pages with record fields. A BorderPage lists a page's
 * style list and width edit, its colour edits with the field each writes, and the range of border
 * fields it owns. BorderPageForControl tells a change handler which page and selector a control
 * belongs to. FillBorderControls shows a record's borders. ChangeBorders returns the page's border
 * texts after one control change. BorderControlsEnabled gives the enabled state that control_rules
 * applies to the width and colour controls.
 */
#include "core/panels/border_bindings.h"

#include <iterator>

#include "core/panels/color_text.h"
#include "core/panels/panel_bindings.h"

namespace qv {

namespace {
constexpr const char* kEmptyBorder = "0px None #FFFFFF";
constexpr const char* kNoBorderColour = "#FFFFFF";

BorderPage MakeItemPage() {
    namespace I = ItemField;
    return {PageId::Border, "cboBorderStyle", "edtBorderWidth", I::BorderLeft, I::BorderLeft, 8,
            {{"edtBorderTop", I::BorderTop},
             {"edtBorderLeft", I::BorderLeft},
             {"edtBorderRight", I::BorderRight},
             {"edtBorderBottom", I::BorderBottom},
             {"edtBorderTopOver", I::BorderTopOver},
             {"edtBorderLeftOver", I::BorderLeftOver},
             {"edtBorderRightOver", I::BorderRightOver},
             {"edtBorderBottomOver", I::BorderBottomOver}}};
}
BorderPage MakeGroupPage() {
    namespace G = GroupField;
    return {PageId::GroupBorder, "cboGroupBorder", "edtGroupBorderWidth", G::BorderTop, G::BorderLeft, 4,
            {{"edtGroupBorderTop", G::BorderTop},
             {"edtGroupBorderLeft", G::BorderLeft},
             {"edtGroupBorderRight", G::BorderRight},
             {"edtGroupBorderBottom", G::BorderBottom}}};
}

// Returns the position of the style in BorderStyleNames, or -1 when no entry matches. The -1
// reaches the style list as no selection.
int StyleIndex(const std::string& style) {
    for (size_t i = 0; i < std::size(BorderStyleNames); ++i)
        if (style == BorderStyleNames[i]) return int(i);
    return -1;
}
}  // namespace

const BorderPage& ItemBorderPage() {
    // Built once on first call and shared by every caller, so callers can compare page pointers.
    static const BorderPage page = MakeItemPage();
    return page;
}
const BorderPage& GroupBorderPage() {
    static const BorderPage page = MakeGroupPage();
    return page;
}

const BorderPage* BorderPageForControl(const std::string& control, int& selector) {
    // The item page is searched before the group page. selector is written only when a page is
    // found and is left as it was on nullptr. For example, "edtBorderRight" gives selector 2 + 2 =
    // 4.
    for (const BorderPage* page : {&ItemBorderPage(), &GroupBorderPage()}) {
        if (control == page->styleControl) {
            selector = kBorderStyleSelector;
            return page;
        }
        if (control == page->widthControl) {
            selector = kBorderWidthSelector;
            return page;
        }
        for (size_t i = 0; i < page->colours.size(); ++i) {
            if (control == page->colours[i].control) {
                selector = kFirstBorderColourSelector + int(i);
                return page;
            }
        }
    }
    return nullptr;
}

void FillBorderControls(const BorderPage& page, const Fields& fields, ControlValues& values) {
    // fields.at throws std::out_of_range when the record is shorter than this position.
    const std::string& source = fields.at(page.widthStyleSource);
    if (source.empty()) {
        values[page.styleControl] = "0";
        values[page.widthControl] = "0";
        for (const auto& c : page.colours) values[c.control] = kNoBorderColour;
        return;
    }
    Border border = ParseBorder(source);
    values[page.widthControl] = border.width;
    values[page.styleControl] = std::to_string(StyleIndex(border.style));
    for (const auto& c : page.colours) {
        const std::string& text = fields.at(c.field);
        // Only the last seven characters of a colour field are shown, such as the colour tail of a
        // full border text. Shorter texts are shown whole.
        values[c.control] = text.size() > 7 ? text.substr(text.size() - 7) : text;
    }
}

std::vector<std::string> ChangeBorders(const BorderPage& page, std::vector<std::string> borders, int selector,
                                       const ControlValues& values) {
    // Empty texts are filled first so each has the parts ReplaceBorderPart changes. The filled
    // texts are returned even when nothing else changes.
    for (std::string& border : borders)
        if (border.empty()) border = kEmptyBorder;
    if (selector == kBorderStyleSelector || selector == kBorderWidthSelector) {
        std::string value;
        int part = 0;
        if (selector == kBorderStyleSelector) {
            int style = SelectedIndex(values, page.styleControl);
            // A style index outside the list leaves the texts unchanged apart from that filling.
            if (style < 0 || style >= int(std::size(BorderStyleNames))) return borders;
            value = BorderStyleNames[style];
            part = 1;
        } else {
            value = ValueOf(values, page.widthControl);
        }
        // Width and style are shared, so every border of the page is rewritten: part 0 for width,
        // part 1 for style.
        for (std::string& border : borders) border = ReplaceBorderPart(border, part, value);
        return borders;
    }
    // A colour change rewrites only the border its edit owns, found by its field's offset from
    // firstField. Part 2 receives the edit's text in record form. at throws for a selector or
    // field outside the page.
    const BorderColourControl& c = page.colours.at(size_t(selector - kFirstBorderColourSelector));
    std::string& border = borders.at(c.field - page.firstField);
    border = ReplaceBorderPart(border, 2, ColorFieldRecordText(ValueOf(values, c.control)));
    return borders;
}

bool BorderControlsEnabled(const BorderPage& page, const ControlValues& values) {
    // Only index 0 disables the controls. A list with no selection (-1) leaves them enabled.
    return SelectedIndex(values, page.styleControl) != 0;
}

}  // namespace qv
