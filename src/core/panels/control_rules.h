#pragma once
// Control-to-control rules of the settings pages: which controls are enabled
// for the values shown, and the corrections some controls make to others.
// They run while filling too; only the writers are held back then.
#include <map>
#include <string>
#include <vector>

#include "core/panels/control_values.h"

namespace qv {

// Enabled state of every control that depends on another control's value.
std::map<std::string, bool> DependentEnabledStates(const ControlValues& values);

// The swatch button paired with a colour edit ("edtFontColor" -> "btnFontColorSelect").
std::string ColorButtonOf(const std::string& colorEdit);
// Every colour edit of the panels, in page order.
const std::vector<std::string>& ColorEdits();

// The Menu Type page's sub-page for the checked type: 0 Static, 1 Float, 2 Context Menu.
int MenuTypeSubPage(const ControlValues& values);

// After a scroll box changed: when neither box is checked any more, the box
// that was just unchecked is checked again. Returns whether it did so.
bool KeepOneScrollBoxChecked(ControlValues& values, const std::string& changed);

}  // namespace qv
