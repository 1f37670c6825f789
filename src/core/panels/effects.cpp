/*
 * Builds and reads the text of an effect field, which holds a show filter, an optional hide filter
 * and a speed. EffectFilters maps a list position to a caption and a filter template.
 * ComposeEffect turns positions and a speed into "Filter:" text, resolving the random position
 * through a function the caller supplies. ParseEffect reads such text back by matching templates.
 * ShiftDecimal converts between the integer speed and the decimal duration in both directions.
 * ChangeEffectField unescapes a stored field, parses it, replaces one component, then composes and
 * escapes the result.
 */
#include "core/panels/effects.h"

#include <chrono>
#include <random>
#include <vector>

#include "core/model/records.h"
#include "core/support/text.h"

namespace qv {

const EffectFilter (&EffectFilters())[kEffectFilterCount] {
    static const EffectFilter filters[kEffectFilterCount] = {
        {"Normal", "Normal"},
        {"Fade", "Fade(overlap=.5,enabled=0,Duration="},
        {"Box in", "Iris(irisStyle=SQUARE,motion=in,enabled=0,Duration="},
        {"Box out", "Iris(irisStyle=SQUARE,motion=out,enabled=0,Duration="},
        {"Circle in", "Iris(irisStyle=CIRCLE,motion=in,enabled=0,Duration="},
        {"Circle out", "Iris(irisStyle=CIRCLE,motion=out,enabled=0,Duration="},
        {"Cross in", "Iris(irisStyle=cross,motion=in,enabled=0,Duration="},
        {"Cross out", "Iris(irisStyle=cross,motion=out,enabled=0,Duration="},
        {"Plus in", "Iris(irisStyle=plus,motion=in,enabled=0,Duration="},
        {"Plus out", "Iris(irisStyle=plus,motion=out,enabled=0,Duration="},
        {"Star in", "Iris(irisStyle=star,motion=in,enabled=0,Duration="},
        {"Star out", "Iris(irisStyle=star,motion=out,enabled=0,Duration="},
        {"Diamond in", "Iris(irisStyle=diamond,motion=in,enabled=0,Duration="},
        {"Diamond out", "Iris(irisStyle=diamond,motion=out,enabled=0,Duration="},
        {"Wipe up", "Wipe(GradientSize=1.0,wipeStyle=1,motion=reverse,enabled=0,Duration="},
        {"Wipe down", "Wipe(GradientSize=1.0,wipeStyle=1,motion=forward,enabled=0,Duration="},
        {"Wipe right", "Wipe(GradientSize=1.0,wipeStyle=0,motion=forward,enabled=0,Duration="},
        {"Wipe left", "Wipe(GradientSize=1.0,wipeStyle=0,motion=reverse,enabled=0,Duration="},
        {"Blinds up", "Blinds(bands=8,direction=up,enabled=0,Duration="},
        {"Blinds down", "Blinds(bands=8,direction=DOWN,enabled=0,Duration="},
        {"Blinds right", "Blinds(bands=8,direction=RIGHT,enabled=0,Duration="},
        {"Blinds left", "Blinds(bands=8,direction=left,enabled=0,Duration="},
        {"Checkerboard up", "Checkerboard(squaresX=16,squaresY=16,direction=up,enabled=0,Duration="},
        {"Checkerboard down", "Checkerboard(squaresX=12,squaresY=12,direction=down,enabled=0,Duration="},
        {"Checkerboard right", "Checkerboard(squaresX=16,squaresY=16,direction=right,enabled=0,Duration="},
        {"Checkerboard left", "Checkerboard(squaresX=16,squaresY=16,direction=left,enabled=0,Duration="},
        {"Random dissolve", "RandomDissolve(,enabled=0,Duration="},
        {"Split vertical in", "Barn(orientation=vertical,motion=in,enabled=0,Duration="},
        {"Split vertical out", "Barn(orientation=vertical,motion=out,enabled=0,Duration="},
        {"Split horizontal in", "Barn(orientation=horizontal,motion=in,enabled=0,Duration="},
        {"Split horizontal out", "Barn(orientation=horizontal,motion=out,enabled=0,Duration="},
        {"Strips left down", "Strips(Motion=leftdown,enabled=0,Duration="},
        {"Strips left up", "Strips(Motion=leftup,enabled=0,Duration="},
        {"Strips right down", "Strips(Motion=rightdown,enabled=0,Duration="},
        {"Strips right up", "Strips(Motion=rightup,enabled=0,Duration="},
        {"Random bars horizontal", "RandomBars(orientation=horizontal,enabled=0,Duration="},
        {"Random bars vertical", "RandomBars(orientation=vertical,enabled=0,Duration="},
        {"Wheel", "Wheel(spokes=16,enabled=0,Duration="},
        {"Slide", "Slide(slideStyle=hide,bands=15,enabled=0,Duration="},
        {"Slide push", "Slide(slideStyle=swap,bands=15,enabled=0,Duration="},
        {"Spread", "Inset(,enabled=0,Duration="},
        {"Pixelate", "Pixelate(MaxSquare=15,enabled=0,Duration="},
        {"Stretch right", "Stretch(stretchStyle=hide,enabled=0,Duration="},
        {"Stretch horizontally", "Stretch(stretchStyle=spin,enabled=0,Duration="},
        {"Wipe clock", "RadialWipe(wipeStyle=clock,enabled=0,Duration="},
        {"Wipe wedge", "RadialWipe(wipeStyle=wedge,enabled=0,Duration="},
        {"Wipe radial", "RadialWipe(wipeStyle=radial,enabled=0,Duration="},
        {"Spiral", "Spiral(GridSizeX=16,GridSizeY=16,enabled=0,Duration="},
        {"Zigzag", "Zigzag(GridSizeX=16,GridSizeY=16,enabled=0,Duration="},
        {"", "Random"},
    };
    // The array is a function-local static built once, and positions index it directly.
    return filters;
}

// Moves the decimal point of a non-negative decimal text `shift` places
// (positive: right) and writes the shortest form, without going through
// floating point, so no locale or rounding can creep in. nullopt when the
// text is not a decimal number.
static std::optional<std::string> ShiftDecimal(std::string_view text, int shift) {
    // A leading sign is stripped. Only '-' makes the result negative.
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string digits;
    long point = -1;
    // Only digits and a single '.' are accepted. A second point, a blank or any other character
    // gives nullopt.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c == '.' && point < 0)
            point = long(digits.size());
        else
            return std::nullopt;
    }
    // A text with no digits, such as "" or ".", is not a number.
    if (digits.empty()) return std::nullopt;
    if (point < 0) point = long(digits.size());
    // For example, "150" has its point at 3, and a shift of -2 moves it to 1.
    point += shift;
    // Zeros are added in front until at least one digit precedes the point, and at the end when
    // the point lies past the last digit. For example, "5" shifted by -2 becomes "005" with the
    // point at 1.
    while (point <= 0) {
        digits.insert(digits.begin(), '0');
        ++point;
    }
    while (long(digits.size()) < point) digits += '0';
    std::string whole = digits.substr(0, size_t(point));
    std::string fraction = digits.substr(size_t(point));
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    std::string out = whole + (fraction.empty() ? "" : "." + fraction);
    // A negative value that comes out as "0" is written without a sign.
    return (negative && out != "0" ? "-" : "") + out;
}

// std::to_string of a long yields only an optional '-' and digits, so ShiftDecimal always succeeds
// here. For example, 150 gives "1.5".
std::string DurationText(long speed) { return *ShiftDecimal(std::to_string(speed), -2); }

RandomFilterFn ClockSeededRandomFilter() {
    return [] {
        // Each call seeds a fresh generator from the steady clock and draws one position from 1 to
        // kRandomEffect - 1. The random position itself and position 0 are never returned.
        std::mt19937 rng(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
        return std::uniform_int_distribution<int>(1, kRandomEffect - 1)(rng);
    };
}

std::optional<std::string> ComposeEffect(const EffectParts& parts, const RandomFilterFn& randomFilter) {
    long long speed = 0;
    // Blanks around the speed are trimmed. A speed that is not an integer makes the whole
    // composition return nullopt. For example, " 150 " gives the duration "1.5".
    if (!ParseInt(TrimBlanks(parts.speed), speed)) return std::nullopt;
    const std::string duration = DurationText(long(speed));
    auto resolve = [&](int position) {
        // The random position is replaced by a concrete one from randomFilter. Any other position
        // outside 1 to kRandomEffect - 1 falls back to kNormalEffect.
        if (position == kRandomEffect) return randomFilter();
        return position > 0 && position < kRandomEffect ? position : kNormalEffect;
    };
    const int show = resolve(parts.show);
    const int hide = resolve(parts.hide);
    auto filter = [&](int position) {
        // Most templates end in "Duration=", so appending the duration and ")" completes the
        // filter text.
        return std::string(kEffectFilterPrefix) + EffectFilters()[position].templ + duration + ")";
    };
    // A show position of zero writes a none part carrying only the duration. The hide part follows
    // after one space, and only when hide is nonzero.
    std::string text = "Filter:" + (show ? filter(show) : "none(Duration=" + duration + ")");
    if (hide) text += " " + filter(hide);
    return text;
}

// Position of the filter whose template is the piece list before the
// duration, or 0.
static int TemplatePosition(const std::vector<std::string>& pieces) {
    // The last piece holds the duration, so the pieces before it are rejoined with commas and
    // "Duration=" is appended, rebuilding the template to look up.
    std::string templ;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) templ += pieces[i] + ",";
    templ += "Duration=";
    for (int p = 0; p < kEffectFilterCount; ++p)
        if (templ == EffectFilters()[p].templ) return p;
    // With no match, including for a single-piece list, the result is kNormalEffect.
    return kNormalEffect;
}

static std::vector<std::string> SplitOn(std::string_view text, char c) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Every separator ends a piece, so "a,,b" gives three pieces and an empty text gives one empty
    // piece. The result is never empty, which ParseEffect relies on when it reads halves[0].
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == c) {
            parts.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

static std::string From(const std::string& text, size_t index) {
    // Skipping past the end yields "" instead of throwing.
    return index < text.size() ? text.substr(index) : std::string();
}

std::optional<EffectParts> ParseEffect(std::string_view text) {
    // A blank text gives nullopt, which ChangeEffectField turns into default parts.
    if (TrimBlanks(text).empty()) return std::nullopt;
    EffectParts parts;
    std::vector<std::string> halves = SplitOn(text, ' ');
    // "Filter:none(" is 12 characters, "Filter:" + the prefix 41, the prefix 34.
    const bool none = text.find("none") != std::string_view::npos;
    const std::vector<std::string> show = SplitOn(From(halves[0], none ? 12 : 41), ',');
    for (const std::string& piece : show) {
        // Only the first piece starting with "Duration=" is read. Its closing ")" is dropped and
        // the value is shifted two places right, so "1.5" becomes "150". An unreadable duration
        // leaves parts.speed at its default.
        if (piece.rfind("Duration=", 0) != 0) continue;
        std::string duration = piece.substr(9);
        if (!duration.empty()) duration.pop_back();  // the ")"
        if (auto speed = ShiftDecimal(duration, 2)) parts.speed = *speed;
        break;
    }
    // For a none half, the only piece is the duration, so no template matches and show becomes
    // kNormalEffect.
    parts.show = TemplatePosition(show);
    // The hide half is the second space-separated part, read after its prefix. Without one,
    // parts.hide keeps its default.
    if (halves.size() > 1) parts.hide = TemplatePosition(SplitOn(From(halves[1], 34), ','));
    return parts;
}

std::optional<std::string> ChangeEffectField(std::string_view storedField, EffectComponent which,
                                             const EffectParts& chosen, const RandomFilterFn& randomFilter) {
    // The stored text is unescaped before parsing, and the result is escaped again on return. A
    // blank field starts from default EffectParts.
    EffectParts parts = ParseEffect(UnescapeFieldText(storedField)).value_or(EffectParts{});
    // Only the named component is taken from chosen. The other two keep their stored values, so a
    // stored random choice comes back as the concrete filter it was resolved to.
    switch (which) {
        case EffectComponent::Show: parts.show = chosen.show; break;
        case EffectComponent::Hide: parts.hide = chosen.hide; break;
        case EffectComponent::Speed: parts.speed = chosen.speed; break;
    }
    auto text = ComposeEffect(parts, randomFilter);
    // nullopt when the speed is not an integer, for example after the Speed component receives
    // text that is not a number.
    if (!text) return std::nullopt;
    return EscapeFieldText(*text);
}

}  // namespace qv
