#pragma once
// The show and hide effect controls of the Menu Group - Effect page: two
// effect lists and the duration edit, over the escaped-free effect text.
#include <string>
#include <vector>

#include "core/panels/control_values.h"

namespace qv {

inline constexpr const char* kEffectShowControl = "cboEffectShow";
inline constexpr const char* kEffectHideControl = "cboEffectHide";
inline constexpr const char* kEffectSpeedControl = "edtSpeed";

// Captions of the two effect lists: "Normal", the filters, not "Random".
std::vector<std::string> EffectListCaptions();

// Which component an Effect page control changes: 0 show, 1 hide, 2 speed; -1 for other controls.
int EffectComponentOfControl(const std::string& control);

// Sets the two lists and the speed edit from an (unescaped) effect text; an
// empty or blank text leaves them as they are.
void FillEffectControls(const std::string& effectText, ControlValues& values);

// The effect text after replacing one component (0 show, 1 hide, 2 speed) by
// the control's value; the other two components keep the text's own values.
std::string ChangeEffectComponent(const std::string& effectText, int which, const ControlValues& values);

}  // namespace qv
