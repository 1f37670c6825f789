#pragma once
// The binding tables of the settings pages: for every control, the record
// field it shows, how the field fills the control and how the control's value
// is written back. The widgets stay thin: they only move values between
// controls and a ControlValues map and name the control that changed.
#include <string>
#include <utility>
#include <vector>

#include "core/panels/control_values.h"
#include "core/panels/nav_list.h"
#include "core/lang/default_texts.h"

namespace qv {

// The record a binding's field lives in, and the writer that stores it.
enum class Writer {
    ItemField,       // the node's item record (WriteItemField)
    SeparatorField,  // a separator's item record (WriteSeparatorField)
    GroupField,      // a sub-menu's group record, or the top node's global record (WriteGroupField)
    GlobalField,     // the top node's global record (WriteGlobalField)
};

// How a field fills its controls and how they are written back.
enum class Conversion {
    Text,                 // the text as is (paths, numbers, colour text shown as typed)
    Escaped,              // unescaped into the control, escaped back
    MultiLine,            // like Escaped; the control's lines are stored joined by CR LF
    NumberKeep,           // a number; an empty or non-numeric field leaves the control as it is
    Toggle,               // pressed exactly when the field is words[0]; writes words[0] or words[1]
    Choice,               // one button per word, or one fixed list over the words; see fallback
    Colour,               // field text into the colour edit; writes ColorToText of its colour
    ColourOrTransparent,  // [check box, colour edit]: "transparent" or the colour
    SizeWithUnit,         // [number edit, unit list over words]: "8" and "pt" give "8pt"
    Decoration,           // [underline, overline, strike-through] toggles
    BothSizes,            // one number into Height and Width (separator size)
    ClickToShow,          // [chkClick, chkHighLight]
    MenuType,             // [Static, Float, Context Menu radios, stretch box]
    StretchWidth,         // [width edit, unit list, stretch box]; writes MenuType, then StretchWidth
    AutoScroll,           // [horizontal box, vertical box]
    Cursor,               // a cursor list: seven names and a custom entry keeping a file path
};

// Choice fallbacks when no word matches the field.
inline constexpr int kChoiceNone = -1;  // select nothing
inline constexpr int kChoiceKeep = -2;  // leave the controls as they are

struct Binding {
    PageId page;
    std::vector<std::string> controls;  // controls the conversion reads and sets
    Writer writer;
    size_t field;
    Conversion conversion;
    std::vector<std::string> words{};  // Toggle, Choice and SizeWithUnit word lists
    int fallback = kChoiceNone;        // Choice: entry selected when no word matches
    int triggerCount = -1;             // how many leading controls write on change (-1: all)
    int selector = -1;                 // separator writer selector
    bool normalizeColour = false;      // the colour edit shows ColorToText(TextToColor(field))
    bool generalGroup = false;         // filled only while a General page is active
};

// Every binding of every page.
const std::vector<Binding>& AllBindings();

// The binding whose change is triggered by the control, or nullptr.
const Binding* BindingForControl(const std::string& control);

// Fills the binding's controls from its field text. Choice and the other
// multi-control conversions set every control they own.
void FillBinding(const Binding& binding, const std::string& fieldText, ControlValues& values);

// The field lines the binding writes for the current control values.
using FieldLines = std::vector<std::pair<size_t, std::string>>;
FieldLines WriteBinding(const Binding& binding, const ControlValues& values);

// Field list entries in "position=text" form.
std::vector<std::string> ToFieldChangeList(const FieldLines& lines);

// Captions of the fixed lists and of the cursor list.
extern const std::vector<std::string> CursorListCaptions;  // seven names and "Custom"
extern const std::vector<std::string> TargetChoices;  // "_self", "_blank", "_top", "_parent"

}  // namespace qv
