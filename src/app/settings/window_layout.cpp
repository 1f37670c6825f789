/*
 * Converts a WindowLayout to and from its "WindowState" text through one table of names and member
 * pointers, so writing and reading share the same names and order. It also holds the panel size
 * limits.
 */
#include "app/settings/window_layout.h"

#include <climits>
#include <map>

#include "core/support/text.h"

namespace qv {

namespace {
// A stored name and the WindowLayout int member it fills.
struct LayoutLine {
    const char* name;
    int WindowLayout::*field;
};
// The stored order.
constexpr LayoutLine kLines[] = {
    {"pnlStructure", &WindowLayout::structureWidth},
    {"NavSettings", &WindowLayout::navWidth},
    {"pnlSettings", &WindowLayout::settingsHeight},
    {"Max", &WindowLayout::showState},
    {"WHeight", &WindowLayout::height},
    {"WWidth", &WindowLayout::width},
    {"Left", &WindowLayout::left},
    {"Top", &WindowLayout::top},
};
}  // namespace

std::string FormatWindowLayout(const WindowLayout& layout) {
    std::vector<std::string> lines;
    // Lines follow the kLines order, such as "pnlStructure=225" first.
    for (const LayoutLine& line : kLines) lines.push_back(std::string(line.name) + "=" + std::to_string(layout.*line.field));
    return JoinSettingLines(lines);
}

WindowLayout ParseWindowLayout(const std::string& text) {
    std::map<std::string, std::string> values;
    for (const std::string& line : SplitSettingLines(text)) {
        std::string name, value;
        SplitNameValue(line, name, value);
        values.emplace(name, value);  // the first line of a name counts
    }
    WindowLayout layout;
    for (const LayoutLine& line : kLines) {
        long long number = 0;
        auto it = values.find(line.name);
        // Numbers outside the int range also read as 0, rather than being cut down to fit.
        bool ok = it != values.end() && ParseInt(it->second, number) && number >= INT_MIN && number <= INT_MAX;
        layout.*line.field = ok ? static_cast<int>(number) : 0;
    }
    return layout;
}

WindowLayout ReadWindowLayout(SettingsStore& store, const WindowLayout& designed) {
    // The designed layout, as text, is what ReadSetting is given as the default.
    return ParseWindowLayout(ReadSetting(store, "WindowState", FormatWindowLayout(designed), true));
}

void SaveWindowLayout(SettingsStore& store, const WindowLayout& layout) {
    WriteSetting(store, "WindowState", FormatWindowLayout(layout));
}

bool AcceptsWindowSize(int outerWidth, int outerHeight) { return outerWidth > 800 && outerHeight > 600; }

// With clientWidth 1000 the upper limit is 875: a request of 900 keeps current, 100 becomes 225,
// and 500 stays 500.
int LimitStructureWidth(int requested, int current, int clientWidth) {
    if (requested > clientWidth - kStructureRightReserve) return current;
    return requested < kMinStructureWidth ? kMinStructureWidth : requested;
}

int LimitNavWidth(int requested, int current, int clientWidth) {
    if (requested > clientWidth - kNavRightReserve) return current;
    return requested < kMinNavWidth ? kMinNavWidth : requested;
}

// Unlike the width limits, a height below the minimum is refused and keeps current, rather than
// being raised.
int LimitSettingsHeight(int requested, int current, int clientHeight) {
    if (requested < kMinSettingsHeight || requested > clientHeight - kSettingsTopReserve) return current;
    return requested;
}

int ReopenedSettingsHeight(int remembered) {
    return remembered < kMinSettingsHeight ? kMinSettingsHeight : remembered;
}

}  // namespace qv
