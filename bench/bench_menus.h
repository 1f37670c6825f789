#pragma once
// Large menus for the benchmarks, as project texts and as normalized lists.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/model/records.h"

namespace qv::bench {

inline std::string Item(long id, const std::string& caption) {
    IdCounter unused = 0;
    return SetField(DefaultItemRecord("0", caption, unused), ItemField::Id, "kxe" + std::to_string(id));
}

// Items that look alike: only the identifier and the caption differ.
inline std::vector<std::string> LookAlikeItems(long count) {
    std::vector<std::string> items;
    for (long i = 1; i <= count; ++i) items.push_back(Item(i, "Item " + std::to_string(i)));
    return items;
}

// Items that differ from one another in at least three fields while every
// changed value is shared by many items: the identifier, plus six fields
// holding the base-4 digits of the item's number and a seventh holding
// their sum modulo 4 (two numbers differ in two of these at least). No
// record has a close enough neighbour for the early choice, and no field
// value is unique, so every earlier candidate has to be looked at.
inline std::vector<std::string> DistinctItems(long count) {
    static const char* const colours[] = {"#000000", "#FF0000", "#00FF00", "#0000FF"};
    const size_t fields[] = {ItemField::FontColor,     ItemField::FontColorOver, ItemField::BgColor,
                             ItemField::BgColorOver,   ItemField::FontWeight,    ItemField::TextDecoration,
                             ItemField::TextDecorationOver};
    static const char* const words[] = {"normal", "bold", "underline", "none"};
    std::vector<std::string> items;
    for (long i = 0; i < count; ++i) {
        std::string item = Item(i + 1, "Item");
        long n = i, sum = 0;
        for (size_t d = 0; d < 7; ++d) {
            long digit = d < 6 ? n % 4 : sum % 4;
            sum += digit;
            n /= 4;
            item = SetField(item, fields[d], d < 4 ? colours[digit] : words[digit]);
        }
        items.push_back(item);
    }
    return items;
}

// Items with the look of real menus: each starts from one of four model items
// (a style each: fonts, colours, borders, alignment), has its own identifier,
// caption and (mostly) link, and up to six random field changes drawn from a
// few values per field, as a designer makes single items stand out.
inline std::vector<std::string> VariedItems(long count, unsigned seed = 42) {
    std::mt19937 rng(seed);
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    struct Model {
        const char *font, *size, *color, *colorOver, *bg, *bgOver, *border, *borderOver, *align;
    };
    static const Model models[] = {
        {"Arial", "8pt", "#000000", "#FFFFFF", "#FFFFFF", "#60667B", "1px Solid #FFFFFF", "1px Solid #3A4057", "left"},
        {"Verdana\\sArial", "10pt", "#222222", "#000000", "#F4F4F4", "#FFCC00", "1px Solid #CCCCCC", "1px Solid #000000", "left"},
        {"Tahoma", "9pt", "#FFFFFF", "#FFFFFF", "#223344", "#445566", "0px None #000000", "1px Dashed #FFFFFF", "center"},
        {"Georgia", "11pt", "#333366", "#990000", "transparent", "#EEEEEE", "1px Dotted #999999", "1px Solid #990000", "right"},
    };
    struct Change {
        size_t field;
        std::vector<const char*> values;
    };
    static const std::vector<Change> changes = {
        {ItemField::FontColor, {"#FF0000", "#00AA00", "#0000FF", "#666666", "#000000"}},
        {ItemField::FontColorOver, {"#FFFF00", "#FFFFFF", "#000000"}},
        {ItemField::BgColor, {"#FFEEEE", "#EEFFEE", "#EEEEFF", "#FFFFFF"}},
        {ItemField::BgColorOver, {"#990000", "#009900", "#000099"}},
        {ItemField::FontWeight, {"bold"}},
        {ItemField::FontWeightOver, {"bold"}},
        {ItemField::FontStyle, {"italic"}},
        {ItemField::TextDecorationOver, {"underline", "overline", "underline overline"}},
        {ItemField::FontSize, {"7pt", "9pt", "12pt", "14px"}},
        {ItemField::Height, {"20", "24", "30"}},
        {ItemField::Width, {"120", "150", "200"}},
        {ItemField::HAlign, {"center", "right"}},
        {ItemField::VAlign, {"top", "bottom"}},
        {ItemField::BorderBottom, {"1px Solid #000000", "2px Solid #990000"}},
        {ItemField::BorderTopOver, {"1px Dashed #000000"}},
        {ItemField::Target, {"_blank", "_top", "content"}},
        {ItemField::Tip, {"Opens in a new window", "New!", "Members only"}},
        {ItemField::Icon, {"C:\\site\\icons\\new.gif", "C:\\site\\icons\\star.gif"}},
        {ItemField::Status, {"Go", "More"}},
        {ItemField::FontFaceOver, {"Arial\\sHelvetica", "Courier"}},
    };
    std::vector<std::string> items;
    items.reserve(size_t(count));
    for (long i = 1; i <= count; ++i) {
        const Model& m = models[pick(4)];
        Fields f = SplitRecord(Item(i, "Item " + std::to_string(i)));
        f[ItemField::FontFace] = f[ItemField::FontFaceOver] = m.font;
        f[ItemField::FontSize] = f[ItemField::FontSizeOver] = m.size;
        f[ItemField::FontColor] = m.color;
        f[ItemField::FontColorOver] = m.colorOver;
        f[ItemField::BgColor] = m.bg;
        f[ItemField::BgColorOver] = m.bgOver;
        for (size_t b = ItemField::BorderLeft; b <= ItemField::BorderBottom; ++b) f[b] = m.border;
        for (size_t b = ItemField::BorderLeftOver; b <= ItemField::BorderBottomOver; ++b) f[b] = m.borderOver;
        f[ItemField::HAlign] = m.align;
        if (pick(5) != 0) f[ItemField::Link] = "page" + std::to_string(i) + ".htm";
        for (size_t k = pick(7); k > 0; --k) {
            const Change& c = changes[pick(changes.size())];
            f[c.field] = c.values[pick(c.values.size())];
        }
        items.push_back(JoinRecord(f));
    }
    return items;
}

// The adversarial case: every field value but the record kind and the
// identifier is shared with exactly one other item (a random pairing per
// field), so no item has a close neighbour and every value's list is short.
inline std::vector<std::string> PairedItems(long count, unsigned seed = 7) {
    std::mt19937 rng(seed);
    std::vector<Fields> rows(static_cast<size_t>(count), Fields(kItemFieldCount));
    std::vector<size_t> order(static_cast<size_t>(count));
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t p = 0; p < kItemFieldCount; ++p) {
        std::shuffle(order.begin(), order.end(), rng);
        for (size_t k = 0; k < order.size(); ++k) {
            Fields& row = rows[order[k]];
            if (p == 0) row[p] = "2";
            else if (p == ItemField::Id) row[p] = "kxe" + std::to_string(order[k] + 1);
            else row[p] = "v" + std::to_string(p) + "_" + std::to_string(k / 2);
        }
    }
    std::vector<std::string> items;
    items.reserve(rows.size());
    for (const Fields& row : rows) items.push_back(JoinRecord(row));
    return items;
}

inline std::string ProjectTextOf(const std::vector<std::string>& items) {
    std::string text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n";
    text += "mi0=" + DefaultGlobalRecord() + "\r\n";
    for (size_t i = 0; i < items.size(); ++i) text += "mi" + std::to_string(i + 1) + "=" + items[i] + "\r\n";
    return text;
}

}  // namespace qv::bench
