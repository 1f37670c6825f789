#pragma once
// Property records: every setting of a node is one line of comma-separated
// field texts, each followed by ",". These helpers read and change fields and
// build the default records.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/identifiers.h"

namespace qv {

using Fields = std::vector<std::string>;

// Raised when a field position is at or beyond a record's field count.
class RecordIndexError : public std::out_of_range {
public:
    RecordIndexError(size_t position, size_t count);
    size_t position;
    size_t count;
};

// Record kinds in field 0.
inline constexpr const char* kGlobalRecordType = "0";
inline constexpr const char* kGroupRecordType = "1";
inline constexpr const char* kItemRecordType = "2";
inline constexpr const char* kEndGroupLine = "3";

inline constexpr size_t kGlobalFieldCount = 31;
inline constexpr size_t kGroupFieldCount = 23;
inline constexpr size_t kItemFieldCount = 58;

// Item types (item field 50).
inline constexpr const char* kItemTypeText = "0";
inline constexpr const char* kItemTypeImage = "1";
inline constexpr const char* kItemTypeSeparator = "2";
inline constexpr const char* kItemTypeHtml = "3";

// Field positions, one name after another as in the field tables.
// clang-format off
namespace GlobalField {
enum : size_t {
    RecordType, Layout, Reserved2, AutoScroll, ClickToShow, ShowDelay, HideDelay, ScrollOffsetX,
    ScrollOffsetY, ContextMenu, Padding, Spacing, BorderLeft, BorderRight, BorderTop, BorderBottom,
    MenuAlign, BgColor, BgImage, TileH, TileV, Reserved21, Effect, ShadowType, ShadowColor,
    ShadowSize, Cursor, LinkCursor, StretchWidth, Alpha, MenuType
};
}
namespace GroupField {
enum : size_t {
    RecordType, Id, Reserved2, PopupDirection, Layout, OffsetX, OffsetY, Padding, Spacing,
    BorderLeft, BorderRight, BorderTop, BorderBottom, BgColor, BgImage, TileH, TileV, Reserved17,
    Effect, ShadowType, ShadowColor, ShadowSize, Alpha
};
}
namespace ItemField {
enum : size_t {
    RecordType, Id, Reserved2, Content, Icon, IconOver, IconHeight, IconWidth, Arrow, ArrowOver,
    ArrowHeight, ArrowWidth, Height, Width, FontFace, FontFaceOver, FontSize, FontSizeOver,
    FontStyle, FontStyleOver, FontColor, FontColorOver, FontWeight, FontWeightOver, TextDecoration,
    TextDecorationOver, BgColor, BgColorOver, BgImage, BgImageOver, TileV, TileVOver, TileH,
    TileHOver, BorderLeft, BorderRight, BorderTop, BorderBottom, BorderLeftOver, BorderRightOver,
    BorderTopOver, BorderBottomOver, VAlign, HAlign, Link, Tip, Status, Target, Reserved48,
    Reserved49, ItemType, Image, ImageOver, ImageHeight, ImageWidth, ArrowBorder, IconBorder,
    ImageBorder
};
}
// clang-format on

// Free-text fields, escaped with the four escape pairs.
inline constexpr size_t kEscapedItemFields[] = {3, 14, 15, 44, 45, 46, 47};
inline constexpr size_t kEscapedGroupFields[] = {18};
inline constexpr size_t kEscapedGlobalFields[] = {22};

// Path fields: stored with EscapePathText, read with UnescapePathText, so a
// comma in a path never splits its record.
inline constexpr size_t kItemPathFields[] = {4, 5, 8, 9, 28, 29, 51, 52};
inline constexpr size_t kGroupPathFields[] = {14};
inline constexpr size_t kGlobalPathFields[] = {18, 26, 27};

struct EscapePair {
    std::string_view plain;
    std::string_view escaped;
};
// Backslash first, so the backslashes the others bring in are not doubled again.
inline constexpr EscapePair EscapePairs[] = {{"\\", "\\\\"}, {",", "\\s"}, {"\r", "\\r"}, {"\n", "\\n"}};
inline constexpr size_t kCaptionEscapePairCount = 2;  // CaptionEscapePairs: the first two pairs

inline constexpr const char* BorderStyleNames[] = {"None",   "Solid", "Double", "Dotted", "Dashed",
                                                   "Groove", "Ridge", "Outset", "Inset"};
inline constexpr const char* CursorNames[] = {"Default", "Pointer", "CrossHair", "Help",
                                              "Text",    "Move",    "Wait"};
inline constexpr const char* SizeUnits[] = {"pt", "px", "em", "ex", "pc", "in", "cm", "mm", "%"};
// Popup direction list order: Auto, Left, Right, Up, Down.
inline constexpr const char* PopupDirectionCodes[] = {"5", "4", "6", "8", "2"};

inline constexpr const char* kSeparatorCaption = "----------";
inline constexpr const char* kTopNodeCaption = "<Top Level Menu>";

// Split and join.
Fields SplitRecord(std::string_view text);
std::string JoinRecord(const Fields& fields);
// SplitRecord without copies: views into text, written into out (cleared
// first) so a reader can reuse one vector for every line.
void SplitRecordViews(std::string_view text, std::vector<std::string_view>& out);

std::string GetField(std::string_view record, size_t position);
std::string SetField(std::string_view record, size_t position, const std::string& value);

// Lines "position=text", applied in order. Throws RecordIndexError (record unchanged)
// when a position is out of range, or std::invalid_argument for a malformed line.
using FieldChangeList = std::vector<std::string>;
std::string ApplyFieldChanges(std::string_view record, const FieldChangeList& changes);

// Escaping of free text.
std::string EscapeFieldText(std::string_view plain);
std::string UnescapeFieldText(std::string_view field);
std::string CaptionDisplayText(std::string_view content);
// The stored form of a text typed into a field that is not free text (paths,
// sizes, offsets), with the captions' escape pairs: "," becomes "\s", and a
// backslash is doubled only where it would otherwise be read as the start of
// one ("\\", "\s"), so a path without commas ("<res>\arrow.gif",
// "C:\Prog\res\arrow.gif") is stored as typed. Line breaks, which no
// single-line field takes, are stored as "\r" and "\n" and so never split
// the record. UnescapePathText reads the text back.
std::string EscapePathText(std::string_view plain);
std::string UnescapePathText(std::string_view field);
std::string CaptionFieldText(std::string_view caption);

// Borders "1px Solid #ACA899".
struct Border {
    std::string width;
    std::string style;
    std::string color;
};
Border ParseBorder(std::string_view text);  // throws RecordIndexError with fewer than three parts
std::string FormatBorder(const std::string& width, const std::string& style, const std::string& color);
std::string ReplaceBorderPart(std::string_view text, int part, const std::string& value);

// Colours: 24-bit 0xRRGGBB.
using Rgb = std::uint32_t;
std::string ColorToText(Rgb color);
Rgb TextToColor(std::string_view text);

// Sizes with unit: "12px" -> ("12", "px"), "100%" -> ("100", "%").
struct SizeWithUnit {
    std::string number;
    std::string unit;
};
SizeWithUnit SplitSize(std::string_view text);

// Group position -> global position for settings of the top-level bar; -1 when dropped.
int GroupToGlobalFieldMap(size_t groupPosition);
// A change list addressed to group positions, as it applies to the top node's
// global record: positions mapped, changes without a counterpart dropped.
FieldChangeList GroupChangesForGlobalRecord(const FieldChangeList& groupChanges);

// Default records.
std::string DefaultGlobalRecord();
std::string DefaultGroupRecord(IdCounter& counter);
std::string DefaultItemRecord(const std::string& itemType, const std::string& caption, IdCounter& counter);

}  // namespace qv
