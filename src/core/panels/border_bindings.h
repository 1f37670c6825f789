#pragma once
// The Border pages: one width and one style for all borders of a record, and a
// colour edit per border. Every action rewrites all of the page's border
// fields together.
#include <string>
#include <vector>

#include "core/model/records.h"
#include "core/panels/control_values.h"
#include "core/panels/nav_list.h"

namespace qv {

struct BorderColourControl {
    std::string control;
    size_t field;
};

struct BorderPage {
    PageId page;
    std::string styleControl;  // fixed list over BorderStyleNames
    std::string widthControl;
    size_t widthStyleSource;   // the field that shows width and style
    size_t firstField;         // the page's border fields are firstField .. firstField + count - 1
    size_t fieldCount;
    // Colour edits in selector order: selector 2 is colours[0], 3 is colours[1], ...
    std::vector<BorderColourControl> colours;
};

// Selectors of the border writers: style chosen, width changed, then one per colour edit.
inline constexpr int kBorderStyleSelector = 0;
inline constexpr int kBorderWidthSelector = 1;
inline constexpr int kFirstBorderColourSelector = 2;

const BorderPage& ItemBorderPage();   // item fields 34 to 41, mouse out and over
const BorderPage& GroupBorderPage();  // group fields 9 to 12

// The border page and selector whose control changed, or nullptr.
const BorderPage* BorderPageForControl(const std::string& control, int& selector);

// Fills the page's controls from a record's fields (group or item positions).
// An empty width-and-style border shows style "None", width "0" and white colours.
void FillBorderControls(const BorderPage& page, const Fields& fields, ControlValues& values);

// The border texts after one action, given the current texts of the page's
// fields (in field order). An empty border counts as "0px None #FFFFFF".
std::vector<std::string> ChangeBorders(const BorderPage& page, std::vector<std::string> borders, int selector,
                                       const ControlValues& values);

// The "None" style rule: width and colour controls are enabled unless the style is the first entry.
bool BorderControlsEnabled(const BorderPage& page, const ControlValues& values);

}  // namespace qv
