#include "core/panels/show_hide_page.h"

#include "core/panels/effect.h"

namespace qv {

std::vector<std::string> EffectListCaptions() {
    std::vector<std::string> captions;
    for (int i = 0; i < 49; ++i) captions.emplace_back(EffectFilters[i].caption);
    return captions;
}

int EffectComponentOfControl(const std::string& control) {
    if (control == kEffectShowControl) return 0;
    if (control == kEffectHideControl) return 1;
    if (control == kEffectSpeedControl) return 2;
    return -1;
}

void FillEffectControls(const std::string& effectText, ControlValues& values) {
    EffectParts parts;
    if (!ParseEffect(effectText, parts)) return;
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
    ParseEffect(effectText, parts);
    if (which == 0) parts.show = SelectedIndex(values, kEffectShowControl);
    if (which == 1) parts.hide = SelectedIndex(values, kEffectHideControl);
    if (which == 2) parts.speed = ValueOf(values, kEffectSpeedControl);
    return ComposeEffect(parts);
}

}  // namespace qv
