/*
 * Derives enabled states and small corrections between settings controls from the current
 * ControlValues. ColorEdits and ColorButtonOf name every colour edit and its swatch button.
 * DependentEnabledStates builds one map from control name to enabled flag out of check boxes and
 * lists, and leaves the border pages to BorderControlsEnabled. KeepOneScrollBoxChecked reverses an
 * uncheck that would leave both scroll boxes empty.
 */
#include "core/panels/control_rules.h"

#include "core/panels/border_bindings.h"

namespace qv {

const std::vector<std::string>& ColorEdits() {
    // Built once on first call. The border colour edits are taken from the page tables, so this
    // list follows their order and contents.
    static const std::vector<std::string> edits = [] {
        std::vector<std::string> list = {"edtFontColor", "edtFontColorOver", "edtBgColor", "edtBgColorOver"};
        for (const auto& c : ItemBorderPage().colours) list.push_back(c.control);
        list.push_back("edtSepColor");
        list.push_back("edtGroupBgColor");
        for (const auto& c : GroupBorderPage().colours) list.push_back(c.control);
        list.push_back("edtShadowColor");
        return list;
    }();
    return edits;
}

std::string ColorButtonOf(const std::string& colorEdit) {
    // Only a leading "edt" is stripped, so "edtBgColorOver" gives "btnBgColorOver". The two font
    // colour edits are special cases with differently named buttons.
    std::string base = colorEdit.rfind("edt", 0) == 0 ? colorEdit.substr(3) : colorEdit;
    if (base == "FontColor") return "btnFontColorSelect";
    if (base == "FontColorOver") return "btnFontColorSelectOver";
    return "btn" + base;
}

namespace {
void SetGroup(std::map<std::string, bool>& states, bool enabled, std::initializer_list<std::string> edits) {
    for (const std::string& edit : edits) {
        states[edit] = enabled;
        // Each edit and its swatch button get the same state.
        states[ColorButtonOf(edit)] = enabled;
    }
}
void SetBorderPage(std::map<std::string, bool>& states, const BorderPage& page, const ControlValues& values) {
    bool enabled = BorderControlsEnabled(page, values);
    states[page.widthControl] = enabled;
    for (const auto& c : page.colours) {
        states[c.control] = enabled;
        states[ColorButtonOf(c.control)] = enabled;
    }
}
}  // namespace

std::map<std::string, bool> DependentEnabledStates(const ControlValues& v) {
    std::map<std::string, bool> s;
    SetGroup(s, !IsChecked(v, "chkBgTransparent"), {"edtBgColor"});
    SetGroup(s, !IsChecked(v, "chkBgTransparentOver"), {"edtBgColorOver"});
    SetGroup(s, !IsChecked(v, "chkSepTransparent"), {"edtSepColor"});
    SetGroup(s, !IsChecked(v, "chkGroupBg"), {"edtGroupBgColor"});
    SetBorderPage(s, ItemBorderPage(), v);
    SetBorderPage(s, GroupBorderPage(), v);
    // Only an index above 0 enables the shadow controls. No selection (-1) and the first entry
    // both disable them.
    bool shadow = SelectedIndex(v, "cboShadowType") > 0;
    s["edtShadowSize"] = shadow;
    SetGroup(s, shadow, {"edtShadowColor"});
    s["chkHighLight"] = IsChecked(v, "chkClick");
    bool stretch = IsChecked(v, "chkStretch");
    s["edtStretchWidth"] = stretch;
    s["cboStretchUnit"] = stretch;
    // The additional-settings label is disabled only on the Context Menu sub-page.
    s["lblAdditionalSettings"] = MenuTypeSubPage(v) != 2;
    return s;
}

int MenuTypeSubPage(const ControlValues& v) {
    // When both radios read checked, Float is chosen.
    if (IsChecked(v, "rdoScrollable")) return 1;
    if (IsChecked(v, "rdoContext")) return 2;
    return 0;
}

bool KeepOneScrollBoxChecked(ControlValues& v, const std::string& changed) {
    if (changed != "chkXScroll" && changed != "chkYScroll") return false;
    // When the other box is still checked, nothing is changed. For example, after chkYScroll is
    // unchecked with chkXScroll off, chkYScroll is set back to "1" and true is returned.
    if (IsChecked(v, "chkXScroll") || IsChecked(v, "chkYScroll")) return false;
    SetChecked(v, changed, true);
    return true;
}

}  // namespace qv
