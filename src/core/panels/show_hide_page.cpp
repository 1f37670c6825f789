/*
 * Moves a group's effect text to and from the Effect page's show list, hide list and speed
 * control. Show and hide are kept as list indexes in text form and speed as text.
 */
#include "core/panels/show_hide_page.h"

#include <stdexcept>

#include "core/panels/effects.h"

namespace qv {

std::vector<std::string> EffectListCaptions() {
    std::vector<std::string> captions;
    // Only filters before kRandomEffect get a caption, so later entries do not appear in the
    // lists.
    for (int i = 0; i < kRandomEffect; ++i) captions.emplace_back(EffectFilters()[i].caption);
    return captions;
}

// The numbers match the which argument of ChangeEffectComponent and WriteEffect; -1 means the
// control is not an effect control.
int EffectComponentOfControl(const std::string& control) {
    if (control == kEffectShowControl) return 0;
    if (control == kEffectHideControl) return 1;
    if (control == kEffectSpeedControl) return 2;
    return -1;
}

void FillEffectControls(const std::string& effectText, ControlValues& values) {
    std::optional<EffectParts> parsed = ParseEffect(effectText);
    // An unreadable effect text leaves all three controls as they are.
    if (!parsed) return;
    const EffectParts& parts = *parsed;
    values[kEffectShowControl] = std::to_string(parts.show);
    values[kEffectHideControl] = std::to_string(parts.hide);
    values[kEffectSpeedControl] = parts.speed;
}

std::string ChangeEffectComponent(const std::string& effectText, int which, const ControlValues& values) {
    // A text that cannot be read keeps the components the page shows.
    EffectParts parts;
    parts.show = SelectedIndex(values, kEffectShowControl);
    parts.hide = SelectedIndex(values, kEffectHideControl);
    parts.speed = ValueOf(values, kEffectSpeedControl);
    // Example: stored show 3, hide 5, speed s; changing the hide list to 2 gives show 3, hide 2,
    // speed s.
    if (std::optional<EffectParts> parsed = ParseEffect(effectText)) parts = *parsed;
    if (which == 0) parts.show = SelectedIndex(values, kEffectShowControl);
    if (which == 1) parts.hide = SelectedIndex(values, kEffectHideControl);
    if (which == 2) parts.speed = ValueOf(values, kEffectSpeedControl);
    std::optional<std::string> composed = ComposeEffect(parts);
    // A stored duration finer than hundredths cannot be composed again; the write stops unchanged.
    if (!composed) throw std::invalid_argument("'" + parts.speed + "' is not a valid effect duration");
    return *composed;
}

}  // namespace qv
