#pragma once
// Show and hide effects of sub-menus and the top-level bar: the offered
// filters, and the effect text composed from and parsed into its three parts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct EffectFilter {
    const char* caption;   // list caption
    const char* templ;     // filter name and parameters up to "Duration="
};

inline constexpr int kEffectFilterCount = 50;
inline constexpr int kNormalEffect = 0;
inline constexpr int kRandomEffect = 49;
inline constexpr const char* kEffectFilterPrefix = "progid:DXImageTransform.Microsoft.";

// Position 0 "Normal", 1 to 48 the filters, 49 "Random".
const EffectFilter (&EffectFilters())[kEffectFilterCount];

struct EffectParts {
    int show = 0;
    int hide = 0;
    std::string speed = "50";  // hundredths of a second
};

// The duration in seconds for a speed in hundredths, "." as decimal
// separator in any locale: 50 -> "0.5", 100 -> "1", 25 -> "0.25".
std::string DurationText(long speed);

// Draws a filter position for "Random": uniform over 1 to 48.
using RandomFilterFn = std::function<int()>;
RandomFilterFn ClockSeededRandomFilter();

// The effect text; nullopt when the speed is not a whole number (a stored
// duration such as 0.333 cannot be composed again).
std::optional<std::string> ComposeEffect(const EffectParts& parts,
                                         const RandomFilterFn& randomFilter = ClockSeededRandomFilter());

// The parts of an effect text; nullopt for an empty or blank text, which
// leaves whatever the caller showed before. Unknown filters read as 0; a
// duration that is not a decimal number leaves the speed at its default.
std::optional<EffectParts> ParseEffect(std::string_view text);

// One change of the Effect page applied to a node's stored (escaped) effect
// field: the field is parsed, exactly one component replaced (which: 0 show
// position, 1 hide position, 2 speed text), and the effect composed and
// escaped again, so the node keeps its own other two components. nullopt
// when it cannot be composed; the field is then left as it was.
enum class EffectComponent { Show = 0, Hide = 1, Speed = 2 };
std::optional<std::string> ChangeEffectField(std::string_view storedField, EffectComponent which,
                                             const EffectParts& chosen,
                                             const RandomFilterFn& randomFilter = ClockSeededRandomFilter());

}  // namespace qv
