/*
 * Property records are read and written as field lists. SplitRecord breaks a record into fields,
 * callers change fields by position, and JoinRecord writes the list back. GetField, SetField and
 * ApplyFieldChanges throw RecordIndexError for a position past the end. Escaping and unescaping
 * share the EscapePairs table: free text uses all four pairs, while paths and captions use only
 * the first two. The rest parses and formats border, colour and size texts, maps group settings
 * onto the global record, and builds the default records.
 */
#include "core/model/records.h"

#include "core/support/text.h"

namespace qv {

// The message carries the position and field count, and both are also kept as members so callers
// can read them without parsing the text.
RecordIndexError::RecordIndexError(size_t pos, size_t cnt)
    : std::out_of_range("List index out of bounds (" + std::to_string(pos) + "): the record has " +
                        std::to_string(cnt) + " fields"),
      position(pos),
      count(cnt) {}

Fields SplitRecord(std::string_view text) {
    // Commas and line breaks both end a field; a CR LF pair counts once.
    std::vector<std::string_view> views;
    SplitAtBreaks(text, true, views);
    return Fields(views.begin(), views.end());
}

void SplitRecordViews(std::string_view text, std::vector<std::string_view>& out) {
    SplitAtBreaks(text, true, out);
}

std::string JoinRecord(const Fields& fields) {
    // Each field is followed by exactly one comma, the last one included, so {"2","x"} gives
    // "2,x," of length 4.
    size_t total = 0;
    for (const auto& f : fields) total += f.size() + 1;
    std::string out;
    out.reserve(total);
    for (const auto& f : fields) {
        out += f;
        out += ',';
    }
    return out;
}

std::string GetField(std::string_view record, size_t position) {
    Fields f = SplitRecord(record);
    // The whole record is split on every call, and a position equal to the field count already
    // throws.
    if (position >= f.size()) throw RecordIndexError(position, f.size());
    return f[position];
}

std::string SetField(std::string_view record, size_t position, const std::string& value) {
    Fields f = SplitRecord(record);
    if (position >= f.size()) throw RecordIndexError(position, f.size());
    f[position] = value;
    // JoinRecord writes only commas, so fields that were separated by line breaks come back
    // separated by commas.
    return JoinRecord(f);
}

// A change line "position=text": the position, and the text after the first "=".
struct FieldChange {
    size_t position;
    std::string value;
};
// The value is everything after the first "=", so "3=a=b" sets field 3 to "a=b". A missing "=", a
// position that does not parse or a negative position throws std::invalid_argument.
static FieldChange ParseFieldChange(const std::string& line) {
    const size_t eq = line.find('=');
    long long pos = 0;
    if (eq == std::string::npos || !ParseInt(std::string_view(line).substr(0, eq), pos) || pos < 0)
        throw std::invalid_argument("Malformed field change: " + line);
    return {size_t(pos), line.substr(eq + 1)};
}

// Changes are made on a local copy that is joined only at the end, so a throw part way through
// leaves the caller's record untouched. A later line for the same position overwrites an earlier
// one.
std::string ApplyFieldChanges(std::string_view record, const FieldChangeList& changes) {
    Fields f = SplitRecord(record);
    for (const std::string& line : changes) {
        FieldChange c = ParseFieldChange(line);
        if (c.position >= f.size()) throw RecordIndexError(c.position, f.size());
        f[c.position] = std::move(c.value);
    }
    return JoinRecord(f);
}

std::string EscapeFieldText(std::string_view plain) {
    std::string out;
    out.reserve(plain.size() + 8);
    // Equivalent to applying the pairs in order as whole-text replacements:
    // each plain character maps to exactly one escape.
    for (char c : plain) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case ',':
                out += "\\s";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string EscapePathText(std::string_view plain) {
    std::string out;
    out.reserve(plain.size() + 4);
    for (size_t i = 0; i < plain.size(); ++i) {
        const char c = plain[i];
        switch (c) {
            case ',': out += "\\s"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            // Stored text `\s` becomes `\\s`, so reading it back gives `\s` again rather than a
            // comma. A trailing backslash, or one before an ordinary character as in C:\Prog,
            // stays single.
            case '\\': {
                // Doubled when the next stored character would make an escape of it.
                const char next = i + 1 < plain.size() ? plain[i + 1] : '\0';
                const bool startsEscape = next == '\\' || next == ',' || next == 's';
                out += startsEscape ? "\\\\" : "\\";
                break;
            }
            default: out += c;
        }
    }
    return out;
}

// Scans left to right and tries only the first pairCount entries of EscapePairs. A match consumes
// both characters, so `\\s` reads as a backslash followed by "s". An unknown escape, or a lone
// backslash at the end, is copied literally.
static std::string UnescapeWith(std::string_view field, size_t pairCount) {
    std::string out;
    out.reserve(field.size());
    size_t i = 0;
    while (i < field.size()) {
        char c = field[i];
        if (c != '\\' || i + 1 >= field.size()) {
            out += c;
            ++i;
            continue;
        }
        std::string_view two = field.substr(i, 2);
        bool matched = false;
        for (size_t p = 0; p < pairCount; ++p) {
            if (EscapePairs[p].escaped == two) {
                out += EscapePairs[p].plain;
                i += 2;
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += '\\';
            ++i;
        }
    }
    return out;
}

std::string UnescapeFieldText(std::string_view field) { return UnescapeWith(field, 4); }
std::string UnescapePathText(std::string_view field) { return UnescapeWith(field, kCaptionEscapePairCount); }

// A one-character placeholder that hides the four-character text `\r\n` from escaping and
// unescaping. The text is put back afterwards.
static const std::string kMarker(1, '\x01');

// The caption escapes for backslash and comma are undone, but the literal `\r\n` stays as written.
// For example, `a\sb\r\n` becomes `a,b\r\n`.
std::string CaptionDisplayText(std::string_view content) {
    std::string marked = ReplaceAll(content, "\\r\\n", kMarker);
    return ReplaceAll(UnescapeWith(marked, kCaptionEscapePairCount), kMarker, "\\r\\n");
}

// Without the placeholder, EscapeFieldText would double both backslashes of a literal `\r\n`.
std::string CaptionFieldText(std::string_view caption) {
    std::string marked = ReplaceAll(caption, "\\r\\n", kMarker);
    return ReplaceAll(EscapeFieldText(marked), kMarker, "\\r\\n");
}

static std::vector<std::string> SplitOnSpaces(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Each single space splits, so two spaces in a row give an empty part. Empty text still gives
    // one empty part, which ParseBorder discards.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

Border ParseBorder(std::string_view text) {
    std::vector<std::string> parts = SplitOnSpaces(text);
    if (text.empty()) parts.clear();
    // Both the position and the count in the error equal the number of parts found. Parts after
    // the third are ignored.
    if (parts.size() < 3) throw RecordIndexError(parts.size(), parts.size());
    Border b;
    // The last two characters are dropped as the unit, so "1px" gives "1". Width is not trimmed,
    // while style and colour are.
    b.width = parts[0].size() >= 2 ? parts[0].substr(0, parts[0].size() - 2) : std::string();
    b.style = TrimBlanks(parts[1]);
    b.color = TrimBlanks(parts[2]);
    return b;
}

std::string FormatBorder(const std::string& width, const std::string& style, const std::string& color) {
    return width + "px " + style + " " + color;
}

// Part 0 takes a bare number because FormatBorder appends "px". For example, "1px Solid #ACA899"
// with part 2 set to "#000000" gives "1px Solid #000000". An invalid part still throws only after
// the text has parsed.
std::string ReplaceBorderPart(std::string_view text, int part, const std::string& value) {
    Border b = ParseBorder(text);
    if (part == 0)
        b.width = value;
    else if (part == 1)
        b.style = value;
    else if (part == 2)
        b.color = value;
    else
        throw RecordIndexError(size_t(part), 3);
    return FormatBorder(b.width, b.style, b.color);
}

// Writes the high byte first in uppercase, so 0xACA899 gives "#ACA899". Bits above the low 24 are
// ignored.
std::string ColorToText(Rgb color) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "#";
    for (int shift = 16; shift >= 0; shift -= 8) {
        unsigned byte = (color >> shift) & 0xFF;
        out += hex[byte >> 4];
        out += hex[byte & 0xF];
    }
    return out;
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the first six hex digits after an optional '#', in either case, and ignores anything after
// them. Text that is too short or holds a non-hex digit gives 0, the same value as black.
Rgb TextToColor(std::string_view text) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() < 6) return 0;
    Rgb value = 0;
    for (size_t i = 0; i < 6; ++i) {
        int d = HexDigit(text[i]);
        if (d < 0) return 0;
        value = (value << 4) | Rgb(d);
    }
    return value;
}

// A trailing "%" is a one-character unit, and otherwise the last two characters are the unit,
// unchecked. So "12px" gives ("12","px"), "8" gives ("","8") and empty text gives two empty
// strings.
SizeWithUnit SplitSize(std::string_view text) {
    if (text.empty()) return {};
    if (text.back() == '%') return {std::string(text.substr(0, text.size() - 1)), "%"};
    if (text.size() < 2) return {"", std::string(text)};
    return {std::string(text.substr(0, text.size() - 2)), std::string(text.substr(text.size() - 2))};
}

// Each group field goes to the global field of the same name, for example 9 BorderLeft to 12 and
// 22 Alpha to 29. Id, PopupDirection, the offsets and the reserved fields have no counterpart.
int GroupToGlobalFieldMap(size_t g) {
    switch (g) {
        case 4:
            return 1;
        case 7:
            return 10;
        case 8:
            return 11;
        case 9:
            return 12;
        case 10:
            return 13;
        case 11:
            return 14;
        case 12:
            return 15;
        case 13:
            return 17;
        case 14:
            return 18;
        case 15:
            return 19;
        case 16:
            return 20;
        case 18:
            return 22;
        case 19:
            return 23;
        case 20:
            return 24;
        case 21:
            return 25;
        case 22:
            return 29;
        default:
            return -1;
    }
}

// Order is kept. For example, "13=#FFFFFF" becomes "17=#FFFFFF", and "1=x" is dropped. A malformed
// line throws std::invalid_argument.
FieldChangeList GroupChangesForGlobalRecord(const FieldChangeList& groupChanges) {
    FieldChangeList out;
    for (const std::string& line : groupChanges) {
        const FieldChange c = ParseFieldChange(line);
        const int global = GroupToGlobalFieldMap(c.position);
        if (global >= 0) out.push_back(std::to_string(global) + "=" + c.value);
    }
    return out;
}

std::string DefaultGlobalRecord() {
    return "0,v,,xy,,250,250,0,0,1,1,2,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,"
           "1px Solid #ACA899,left,#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,Default,"
           "Pointer,100%,100,0,";
}

// The identifier in field 1 comes from NewId with the caller's counter, so the counter is passed
// by reference.
std::string DefaultGroupRecord(IdCounter& counter) {
    return "1," + NewId(counter) +
           ",,5,v,0,0,1,2,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,1px Solid #ACA899,"
           "#FFFFFF,,1,1,,Filter:none(Duration=0.5),,#C0C0C0,0,100,";
}

std::string DefaultItemRecord(const std::string& itemType, const std::string& caption, IdCounter& counter) {
    // The separator uses CurrentId rather than NewId. In both records the caption lands in field
    // 3, Content, as it is given.
    if (itemType == kItemTypeSeparator) {
        return "2," + CurrentId(counter) + ",," + caption +
               ",,,,,,,,,1,1,,,,,,,,,,,,,#000000,,,,,,,,,,,,,,,,,,,,,,,,2,,,,,,,,";
    }
    return "2," + NewId(counter) + ",," + caption +
           ",,,,,,,0,0,,,Arial,Arial,8pt,8pt,normal,normal,#000000,#FFFFFF,normal,normal,"
           "none,none,#FFFFFF,#60667B,,,1,1,1,1,1px Solid #FFFFFF,1px Solid #FFFFFF,1px Solid #FFFFFF,"
           "1px Solid #FFFFFF,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,1px Solid #3A4057,"
           "middle,left,,,,_self,,," +
           itemType + ",,,,,0,0,0,";
}

}  // namespace qv
