#pragma once
// Large menus for the benchmarks, as project texts and as normalized lists.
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

inline std::string ProjectTextOf(const std::vector<std::string>& items) {
    std::string text = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n";
    text += "mi0=" + DefaultGlobalRecord() + "\r\n";
    for (size_t i = 0; i < items.size(); ++i) text += "mi" + std::to_string(i + 1) + "=" + items[i] + "\r\n";
    return text;
}

}  // namespace qv::bench
