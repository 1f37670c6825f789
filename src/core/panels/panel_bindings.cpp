/*
 * Declares the table that ties each settings-page control to the record field it shows and writes,
 * and converts a field's stored text to control values and back. BuildBindings creates the rows
 * once and AllBindings keeps them. BindingForControl finds the row a changed control triggers.
 * FillBinding turns a field into control values, and WriteBinding turns control values into field
 * lines, which ToFieldChangeList renders as "position=text". Each row's Conversion decides how its
 * text is escaped, split or matched against its words.
 */
#include "core/panels/panel_bindings.h"

#include <algorithm>

#include "core/lang/messages.h"
#include "core/model/records.h"
#include "core/panels/color_text.h"
#include "core/support/text.h"

namespace qv {

// The last caption, "Custom", stands for a stored path; fill and write both treat the final index
// as the custom cursor.
const std::vector<std::string> CursorListCaptions = {"Default", "Pointer", "CrossHair", "Help",
                                                      "Text",    "Move",    "Wait",      "Custom"};
const std::vector<std::string> TargetChoices = {"_self", "_blank", "_top", "_parent"};

// Any text that is not an integer in -1..100000 gives -1, so callers read -1 as "nothing selected"
// and the cast cannot overflow. For example, "3" gives 3, while "abc" and "-5" give -1.
int SelectedIndex(const ControlValues& values, const std::string& control) {
    long long index = -1;
    if (!ParseInt(ValueOf(values, control), index) || index < -1 || index > 100000) return -1;
    return static_cast<int>(index);
}
// Extra keys beside the cursor list in ControlValues, holding the custom cursor's path and the
// caption shown for it.
std::string CustomCursorPathKey(const std::string& list) { return list + ".path"; }
std::string CustomCursorCaptionKey(const std::string& list) { return list + ".caption"; }

namespace {

using C = Conversion;
using W = Writer;
using P = PageId;
namespace I = ItemField;
namespace G = GroupField;
namespace L = GlobalField;

// For Toggle rows, word 0 is written when checked and word 1 when not.
const std::vector<std::string> kFlagWords = {"1", "0"};
const std::vector<std::string> kSizeUnits(std::begin(SizeUnits), std::end(SizeUnits));
const std::vector<std::string> kPopupCodes(std::begin(PopupDirectionCodes), std::end(PopupDirectionCodes));

// The other Binding members keep their defaults unless set afterwards.
Binding Row(P page, std::vector<std::string> controls, W writer, size_t field, C conversion,
            std::vector<std::string> words = {}) {
    Binding b{page, std::move(controls), writer, field, conversion};
    b.words = std::move(words);
    return b;
}
// `fallback` is the index used when the field matches none of `words`; kChoiceKeep leaves the
// controls as they were.
Binding ChoiceRow(P page, std::vector<std::string> controls, W writer, size_t field,
                  std::vector<std::string> words, int fallback) {
    Binding b = Row(page, std::move(controls), writer, field, C::Choice, std::move(words));
    b.fallback = fallback;
    return b;
}
Binding GeneralGroup(Binding b) {
    b.generalGroup = true;
    return b;
}
Binding Selector(int selector, Binding b) {
    b.selector = selector;
    return b;
}

// The Font page's two columns are the same rows over the "Over" fields.
void AddFontColumn(std::vector<Binding>& rows, const std::string& sfx, size_t offset) {
    // With sfx "Over" and offset 1, e.g. "edtFontSizeOver" reads I::FontSize + 1, so each Over
    // field must directly follow its plain field.
    rows.push_back(Row(P::Font, {"cboFontFace" + sfx}, W::ItemField, I::FontFace + offset, C::Escaped));
    // The number edit and unit drop-down share one field; the drop-down index picks the unit from
    // kSizeUnits.
    rows.push_back(Row(P::Font, {"edtFontSize" + sfx, "cboSizeUnit" + sfx}, W::ItemField, I::FontSize + offset,
                       C::SizeWithUnit, kSizeUnits));
    rows.push_back(Row(P::Font, {"edtFontColor" + sfx}, W::ItemField, I::FontColor + offset, C::Colour));
    rows.push_back(Row(P::Font, {"btnItalic" + sfx}, W::ItemField, I::FontStyle + offset, C::Toggle,
                       {"italic", "normal"}));
    rows.push_back(Row(P::Font, {"btnBold" + sfx}, W::ItemField, I::FontWeight + offset, C::Toggle,
                       {"bold", "normal"}));
    // The three buttons correspond by position to kDecorationWords.
    rows.push_back(Row(P::Font, {"btnUnderline" + sfx, "btnOverline" + sfx, "btnStrike" + sfx}, W::ItemField,
                       I::TextDecoration + offset, C::Decoration));
}

std::vector<Binding> BuildBindings() {
    std::vector<Binding> r;
    // Menu Item - General
    r.push_back(GeneralGroup(ChoiceRow(P::General, {"rdoText", "rdoHTML", "rdoImage", "rdoSeperator"},
                                       W::ItemField, I::ItemType, {"0", "3", "1", "2"}, kChoiceKeep)));
    // When checked, that button still writes "2", since WriteChoice looks at every button.
    r.back().triggerCount = 3;  // the hidden separator button only shows a separator's type
    r.push_back(GeneralGroup(Row(P::General, {"mmoContent"}, W::ItemField, I::Content, C::MultiLine)));
    // Words follow button order (rdoText "0", rdoHTML "3", rdoImage "1"); an unknown alignment
    // shows the middle button.
    r.push_back(ChoiceRow(P::General, {"btnLeft", "btnCenter", "btnRight"}, W::ItemField, I::HAlign,
                          {"left", "center", "right"}, 1));
    r.push_back(ChoiceRow(P::General, {"btnTop", "btnMiddle", "btnBottom"}, W::ItemField, I::VAlign,
                          {"top", "middle", "bottom"}, 1));
    r.push_back(Row(P::General, {"edtLink"}, W::ItemField, I::Link, C::Escaped));
    r.push_back(Row(P::General, {"cboTarget"}, W::ItemField, I::Target, C::Escaped));
    r.push_back(Row(P::General, {"edtTip"}, W::ItemField, I::Tip, C::Escaped));
    r.push_back(Row(P::General, {"edtStatus"}, W::ItemField, I::Status, C::Escaped));
    r.push_back(GeneralGroup(Row(P::General, {"edtWidth"}, W::ItemField, I::Width, C::Text)));
    r.push_back(GeneralGroup(Row(P::General, {"edtHeight"}, W::ItemField, I::Height, C::Text)));
    // Menu Item - Font
    AddFontColumn(r, "", 0);
    AddFontColumn(r, "Over", 1);
    // Menu Item - Image
    r.push_back(Row(P::ImageItem, {"edtImage"}, W::ItemField, I::Image, C::Text));
    r.push_back(Row(P::ImageItem, {"edtImageOver"}, W::ItemField, I::ImageOver, C::Text));
    r.push_back(Row(P::ImageItem, {"edtImageWidth"}, W::ItemField, I::ImageWidth, C::Text));
    r.push_back(Row(P::ImageItem, {"edtImageHeight"}, W::ItemField, I::ImageHeight, C::Text));
    r.push_back(Row(P::ImageItem, {"edtImageBorder"}, W::ItemField, I::ImageBorder, C::Text));
    // Menu Item - Icon
    r.push_back(Row(P::Icon, {"edtIcon"}, W::ItemField, I::Icon, C::Text));
    r.push_back(Row(P::Icon, {"edtIconOver"}, W::ItemField, I::IconOver, C::Text));
    r.push_back(Row(P::Icon, {"edtIconWidth"}, W::ItemField, I::IconWidth, C::Text));
    r.push_back(Row(P::Icon, {"edtIconHeight"}, W::ItemField, I::IconHeight, C::Text));
    r.push_back(Row(P::Icon, {"edtIconBorderWidth"}, W::ItemField, I::IconBorder, C::Text));
    // Menu Item - Background (mouse out, mouse over)
    for (size_t over = 0; over < 2; ++over) {
        std::string sfx = over ? "Over" : "";
        // For over = 1 every control name gets "Over" and every field moves one position on, e.g.
        // I::BgColor + 1.
        r.push_back(Row(P::Background, {"chkBgTransparent" + sfx, "edtBgColor" + sfx}, W::ItemField,
                        I::BgColor + over, C::ColourOrTransparent));
        r.push_back(Row(P::Background, {"edtBgImage" + sfx}, W::ItemField, I::BgImage + over, C::Text));
        r.push_back(Row(P::Background, {"chkTileV" + sfx}, W::ItemField, I::TileV + over, C::Toggle, kFlagWords));
        r.push_back(Row(P::Background, {"chkTileH" + sfx}, W::ItemField, I::TileH + over, C::Toggle, kFlagWords));
    }
    // Separator - General and Image
    r.push_back(Selector(4, Row(P::SeparatorGeneral, {"chkSepTransparent", "edtSepColor"}, W::SeparatorField,
                                I::BgColor, C::ColourOrTransparent)));
    // BothSizes fills from Height and writes the same text to both Height and Width.
    r.push_back(Selector(0, GeneralGroup(Row(P::SeparatorGeneral, {"edtSepSize"}, W::SeparatorField, I::Height,
                                             C::BothSizes))));
    r.push_back(Selector(1, Row(P::SeparatorImage, {"edtSepImage"}, W::SeparatorField, I::Icon, C::Text)));
    r.push_back(
        Selector(2, Row(P::SeparatorImage, {"edtSepImageHeight"}, W::SeparatorField, I::IconHeight, C::Text)));
    r.push_back(
        Selector(3, Row(P::SeparatorImage, {"edtSepImageWidth"}, W::SeparatorField, I::IconWidth, C::Text)));
    // Menu Group - General
    r.push_back(ChoiceRow(P::GroupGeneral, {"cboLayout"}, W::GroupField, G::Layout, {"h", "v"}, 0));
    // An alpha field that is not an integer leaves the edit showing what it showed.
    r.push_back(Row(P::GroupGeneral, {"edtAlpha"}, W::GroupField, G::Alpha, C::NumberKeep));
    r.push_back(Row(P::GroupGeneral, {"edtSpacing"}, W::GroupField, G::Spacing, C::Text));
    r.push_back(Row(P::GroupGeneral, {"edtPadding"}, W::GroupField, G::Padding, C::Text));
    // Menu Group - Popup Direction
    r.push_back(ChoiceRow(P::GroupPopDir, {"cboPopDir"}, W::GroupField, G::PopupDirection, kPopupCodes, kChoiceNone));
    // An unknown direction code fills the drop-down with kChoiceNone as its index.
    r.push_back(Row(P::GroupPopDir, {"edtXOffset"}, W::GroupField, G::OffsetX, C::Text));
    r.push_back(Row(P::GroupPopDir, {"edtYOffset"}, W::GroupField, G::OffsetY, C::Text));
    // Menu Group - Background
    r.push_back(Row(P::GroupBackground, {"chkGroupBg", "edtGroupBgColor"}, W::GroupField, G::BgColor,
                    C::ColourOrTransparent));
    // The stored colour is parsed and reformatted before it is shown, instead of being copied as
    // written.
    r.back().normalizeColour = true;
    r.push_back(Row(P::GroupBackground, {"edtGroupBgImage"}, W::GroupField, G::BgImage, C::Text));
    r.push_back(Row(P::GroupBackground, {"chkGroupBgTileH"}, W::GroupField, G::TileH, C::Toggle, kFlagWords));
    r.push_back(Row(P::GroupBackground, {"chkGroupBgTileV"}, W::GroupField, G::TileV, C::Toggle, kFlagWords));
    // Menu Group - Arrow: the arrow fields of the node's own item record
    r.push_back(Row(P::GroupArrow, {"edtArrow"}, W::ItemField, I::Arrow, C::Text));
    r.push_back(Row(P::GroupArrow, {"edtArrowOver"}, W::ItemField, I::ArrowOver, C::Text));
    r.push_back(Row(P::GroupArrow, {"edtArrowHeight"}, W::ItemField, I::ArrowHeight, C::Text));
    r.push_back(Row(P::GroupArrow, {"edtArrowWidth"}, W::ItemField, I::ArrowWidth, C::Text));
    r.push_back(Row(P::GroupArrow, {"edtArrowBorder"}, W::ItemField, I::ArrowBorder, C::Text));
    // Menu Group - Effect: the shadow (the effects have their own writer)
    r.push_back(ChoiceRow(P::GroupEffect, {"cboShadowType"}, W::GroupField, G::ShadowType, {"", "0", "1"}, 0));
    // The shadow words make an empty field index 0 of the drop-down.
    r.push_back(Row(P::GroupEffect, {"edtShadowSize"}, W::GroupField, G::ShadowSize, C::Text));
    r.push_back(Row(P::GroupEffect, {"edtShadowColor"}, W::GroupField, G::ShadowColor, C::Colour));
    // Global - General
    r.push_back(Row(P::GlobalGeneral, {"chkClick", "chkHighLight"}, W::GlobalField, L::ClickToShow, C::ClickToShow));
    // The click field is empty when click-to-show is off, otherwise "1" or "0" for the highlight
    // box.
    r.push_back(Row(P::GlobalGeneral, {"edtShowTime"}, W::GlobalField, L::ShowDelay, C::Text));
    r.push_back(Row(P::GlobalGeneral, {"edtHideTime"}, W::GlobalField, L::HideDelay, C::Text));
    // Global - Menu Type
    r.push_back(Row(P::MenuPosition, {"rdoDefault", "rdoScrollable", "rdoContext", "chkStretch"}, W::GlobalField,
                    L::MenuType, C::MenuType));
    r.back().triggerCount = 3;  // the stretch box writes through the stretch width row
    // An unknown alignment leaves the three buttons as they were.
    r.push_back(ChoiceRow(P::MenuPosition, {"rdoLeft", "rdoCenter", "rdoRight"}, W::GlobalField, L::MenuAlign,
                          {"left", "center", "right"}, kChoiceKeep));
    // This row writes two lines: the menu type from the stretch box, then the width with its unit.
    r.push_back(Row(P::MenuPosition, {"edtStretchWidth", "cboStretchUnit", "chkStretch"}, W::GlobalField,
                    L::StretchWidth, C::StretchWidth, {"%", "px"}));
    r.push_back(Row(P::MenuPosition, {"edtScrollXOffset"}, W::GlobalField, L::ScrollOffsetX, C::Text));
    r.push_back(Row(P::MenuPosition, {"edtScrollYOffset"}, W::GlobalField, L::ScrollOffsetY, C::Text));
    r.push_back(Row(P::MenuPosition, {"chkXScroll", "chkYScroll"}, W::GlobalField, L::AutoScroll, C::AutoScroll));
    // Global - Cursor
    r.push_back(Row(P::Cursor, {"lstCursor"}, W::GlobalField, L::Cursor, C::Cursor));
    // Both cursor rows share FillCursor and the Cursor write, each keyed by its own list name.
    r.push_back(Row(P::Cursor, {"lstLinkCursor"}, W::GlobalField, L::LinkCursor, C::Cursor));
    return r;
}

// The first match wins; -1 when the text is not one of the words.
int WordIndex(const std::vector<std::string>& words, const std::string& text) {
    auto it = std::find(words.begin(), words.end(), text);
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

void FillChoice(const Binding& b, const std::string& field, ControlValues& v) {
    int index = WordIndex(b.words, field);
    // Applied before the kChoiceKeep test, so kChoiceKeep as the fallback keeps the controls only
    // for unknown text.
    if (index < 0) index = b.fallback;
    if (index == kChoiceKeep) return;
    if (b.controls.size() == 1) {
        // A single control is a drop-down and takes the index as text.
        v[b.controls[0]] = std::to_string(index);
        return;
    }
    // Only the button at the index is checked and the rest are cleared, e.g. "right" checks
    // btnRight. An index beyond the buttons clears them all.
    for (size_t i = 0; i < b.controls.size(); ++i) SetChecked(v, b.controls[i], int(i) == index);
}

FieldLines WriteChoice(const Binding& b, const ControlValues& v) {
    if (b.controls.size() == 1) {
        int index = SelectedIndex(v, b.controls[0]);
        // No selection, or an index past the words, writes nothing.
        if (index < 0 || index >= int(b.words.size())) return {};
        return {{b.field, b.words[size_t(index)]}};
    }
    // The first checked button in control order decides the word.
    for (size_t i = 0; i < b.controls.size(); ++i)
        if (IsChecked(v, b.controls[i])) return {{b.field, b.words[i]}};
    return {};  // no button checked: nothing to write
}

const char* const kDecorationWords[] = {"underline", "overline", "line-through"};

// The six named captions match case-insensitively, e.g. "pointer" gives index 1. "Custom" itself
// is never matched, so any other text, that one included, is read as a path.
void FillCursor(const Binding& b, const std::string& field, ControlValues& v) {
    const std::string& list = b.controls[0];
    const size_t custom = CursorListCaptions.size() - 1;
    for (size_t i = 0; i < custom; ++i) {
        if (EqualsNoCase(CursorListCaptions[i], field)) {
            v[list] = std::to_string(i);
            // A named cursor keeps the translated custom caption for the list's last entry.
            v[CustomCursorCaptionKey(list)] = MessageText(Msg::CustomCursor);
            return;
        }
    }
    v[list] = std::to_string(custom);
    const std::string path = UnescapePathText(field);
    // A path shows its file-name part as the custom entry's caption and keeps the whole path for
    // writing.
    v[CustomCursorCaptionKey(list)] = FileNamePart(path);
    v[CustomCursorPathKey(list)] = path;
}

}  // namespace

// Built on the first call and never changed, so pointers returned by BindingForControl stay valid.
const std::vector<Binding>& AllBindings() {
    static const std::vector<Binding> bindings = BuildBindings();
    return bindings;
}

const Binding* BindingForControl(const std::string& control) {
    for (const Binding& b : AllBindings()) {
        // A negative triggerCount lets every control trigger the row. Otherwise only the first
        // triggerCount controls do, e.g. "chkStretch" passes over the menu-type row and is found
        // in the stretch-width row.
        size_t triggers = b.triggerCount < 0 ? b.controls.size() : size_t(b.triggerCount);
        for (size_t i = 0; i < triggers; ++i)
            if (b.controls[i] == control) return &b;
    }
    return nullptr;
}

// Only the controls this field decides are set; every other entry of v keeps what it held. The row
// needs at least as many controls as its conversion reads.
void FillBinding(const Binding& b, const std::string& field, ControlValues& v) {
    const std::string& c0 = b.controls[0];
    switch (b.conversion) {
        case C::Text:
        case C::BothSizes:
            v[c0] = UnescapePathText(field);  // stored with EscapePathText
            break;
        case C::Colour:
            v[c0] = field;
            break;
        case C::Escaped:
            v[c0] = UnescapeFieldText(field);
            break;
        case C::MultiLine:
            // Stored line breaks are "\r\n"; the memo shows "\n".
            v[c0] = ReplaceAll(UnescapeFieldText(field), "\r\n", "\n");
            break;
        case C::NumberKeep: {
            long long n = 0;
            // A field that is not an integer leaves the edit unchanged.
            if (ParseInt(field, n)) v[c0] = field;
            break;
        }
        case C::Toggle:
            // Checked only for an exact match with the first word; any other text, empty included,
            // unchecks.
            SetChecked(v, c0, field == b.words[0]);
            break;
        case C::Choice:
            FillChoice(b, field, v);
            break;
        case C::ColourOrTransparent:
            // For "transparent" only the box changes.
            if (field == "transparent") {
                SetChecked(v, c0, true);  // the colour edit keeps what it shows
            } else {
                v[b.controls[1]] = b.normalizeColour ? ColorToText(TextToColor(field)) : field;
                SetChecked(v, c0, false);
            }
            break;
        case C::SizeWithUnit:
        case C::StretchWidth: {
            // An empty field leaves both controls as they were. Otherwise a unit missing from the
            // words sets the drop-down to "-1".
            if (field.empty()) break;
            SizeWithUnit size = SplitSize(UnescapePathText(field));
            v[c0] = size.number;
            v[b.controls[1]] = std::to_string(WordIndex(b.words, size.unit));
            break;
        }
        case C::Decoration:
            // Matched by substring, so "underline overline" checks the first two buttons.
            for (size_t i = 0; i < 3; ++i)
                SetChecked(v, b.controls[i], field.find(kDecorationWords[i]) != std::string::npos);
            break;
        case C::ClickToShow:
            // An empty field clears click-to-show and leaves the highlight box alone; any other
            // text except "0" checks highlight.
            SetChecked(v, b.controls[0], !field.empty());
            if (!field.empty()) SetChecked(v, b.controls[1], field != "0");
            break;
        case C::MenuType: {
            // "3" is a stretched menu, so it selects the first radio button and checks the stretch
            // box. Unknown text leaves the radio buttons as they were but still clears the box.
            SetChecked(v, b.controls[3], false);
            int radio = field == "3" ? 0 : WordIndex({"0", "1", "2"}, field);
            if (radio >= 0)
                for (size_t i = 0; i < 3; ++i) SetChecked(v, b.controls[i], int(i) == radio);
            SetChecked(v, b.controls[3], field == "3");
            break;
        }
        case C::AutoScroll:
            // Only "x", "y" and "xy" check anything; e.g. "yx" clears both boxes.
            SetChecked(v, b.controls[0], field == "x" || field == "xy");
            SetChecked(v, b.controls[1], field == "y" || field == "xy");
            break;
        case C::Cursor:
            FillCursor(b, field, v);
            break;
    }
}

FieldLines WriteBinding(const Binding& b, const ControlValues& v) {
    const std::string& c0 = ValueOf(v, b.controls[0]);
    switch (b.conversion) {
        case C::Text:
            // Whatever is typed or browsed: a comma never splits the record.
            return {{b.field, EscapePathText(c0)}};
        case C::NumberKeep:
            return {{b.field, c0}};
        case C::BothSizes:
            // b.field is not used here; both size fields get the same text.
            return {{ItemField::Height, EscapePathText(c0)}, {ItemField::Width, EscapePathText(c0)}};
        case C::Escaped:
            return {{b.field, EscapeFieldText(c0)}};
        case C::MultiLine: {
            // Every break is made "\n" first, so "a\r\nb\nc" becomes "a\r\nb\r\nc" with no doubled
            // "\r".
            std::string lines = ReplaceAll(ReplaceAll(c0, "\r\n", "\n"), "\n", "\r\n");
            return {{b.field, EscapeFieldText(lines)}};
        }
        case C::Toggle:
            return {{b.field, IsChecked(v, b.controls[0]) ? b.words[0] : b.words[1]}};
        case C::Choice:
            return WriteChoice(b, v);
        case C::Colour:
            return {{b.field, ColorFieldRecordText(c0)}};
        case C::ColourOrTransparent:
            if (IsChecked(v, b.controls[0])) return {{b.field, "transparent"}};
            // The colour edit's text is turned into record text only when the box is unchecked.
            return {{b.field, ColorFieldRecordText(ValueOf(v, b.controls[1]))}};
        case C::SizeWithUnit: {
            // A unit index outside the words writes the bare number, e.g. "12" instead of "12px".
            int unit = SelectedIndex(v, b.controls[1]);
            std::string unitText = unit >= 0 && unit < int(b.words.size()) ? b.words[size_t(unit)] : "";
            return {{b.field, EscapePathText(c0 + unitText)}};
        }
        case C::StretchWidth: {
            int unit = SelectedIndex(v, b.controls[1]);
            std::string unitText = unit >= 0 && unit < int(b.words.size()) ? b.words[size_t(unit)] : "";
            // The menu type is written as "3" with the stretch box checked and "0" without, then
            // the width with its unit.
            return {{GlobalField::MenuType, IsChecked(v, b.controls[2]) ? "3" : "0"},
                    {b.field, EscapePathText(c0 + unitText)}};
        }
        case C::Decoration: {
            // Checked words are joined by single spaces in button order; with none checked the
            // field becomes "none".
            std::string words;
            for (size_t i = 0; i < 3; ++i) {
                if (!IsChecked(v, b.controls[i])) continue;
                if (!words.empty()) words += ' ';
                words += kDecorationWords[i];
            }
            return {{b.field, words.empty() ? "none" : words}};
        }
        case C::ClickToShow:
            // The reverse of the fill: click-to-show unchecked writes an empty field.
            if (!IsChecked(v, b.controls[0])) return {{b.field, ""}};
            return {{b.field, IsChecked(v, b.controls[1]) ? "1" : "0"}};
        case C::MenuType:
            // Static with the stretch box checked stays a stretched menu, so the
            // record always agrees with the boxes the page shows.
            if (IsChecked(v, b.controls[0])) return {{b.field, IsChecked(v, b.controls[3]) ? "3" : "0"}};
            if (IsChecked(v, b.controls[1])) return {{b.field, "1"}};
            if (IsChecked(v, b.controls[2])) return {{b.field, "2"}};
            // No radio button checked writes nothing.
            return {};
        case C::AutoScroll:
            // Both boxes give "xy"; neither gives an empty field.
            return {{b.field, std::string(IsChecked(v, b.controls[0]) ? "x" : "") +
                                  (IsChecked(v, b.controls[1]) ? "y" : "")}};
        case C::Cursor: {
            int index = SelectedIndex(v, b.controls[0]);
            const int custom = int(CursorListCaptions.size()) - 1;
            // No selection writes nothing. The custom entry writes its escaped path, and any other
            // entry writes its English caption.
            if (index < 0 || index > custom) return {};
            if (index == custom) return {{b.field, EscapePathText(ValueOf(v, CustomCursorPathKey(b.controls[0])))}};
            return {{b.field, CursorListCaptions[size_t(index)]}};
        }
    }
    // Reached only for a Conversion value that no case lists.
    return {};
}

std::vector<std::string> ToFieldChangeList(const FieldLines& lines) {
    std::vector<std::string> list;
    // For example, {{5, "bold"}} becomes "5=bold"; the text is added unchanged, with no further
    // escaping.
    for (const auto& [position, text] : lines) list.push_back(std::to_string(position) + "=" + text);
    return list;
}

}  // namespace qv
