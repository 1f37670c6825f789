#pragma once
// Marks a window part gives itself for the translator (dynamic properties).
namespace qv {

// The part's own texts are not the window's design texts (a document
// caption): they are neither exported nor translated. Its children still are.
inline constexpr const char* kKeepTextProperty = "qvKeepText";
// The part's content is data (a record's memo, a list whose entry holds a
// file name): its items or text stay; its captions and tooltip are translated.
inline constexpr const char* kHoldsDataProperty = "qvHoldsData";
// A tree of navigation captions: every entry's caption is translated.
inline constexpr const char* kNavigationListProperty = "qvNavigationList";

// The label (a QObject*) that names a control, or a composite field, for
// screen readers where the label cannot be its buddy; and the column header
// ("Mouse Over") that completes the name.
inline constexpr const char* kNameLabelProperty = "qvNameLabel";
inline constexpr const char* kNameStateProperty = "qvNameState";

// Set on a window once its texts are translated.
inline constexpr const char* kTranslatedProperty = "qvTranslated";

}  // namespace qv
