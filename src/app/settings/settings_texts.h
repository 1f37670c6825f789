#pragma once
// Texts of the settings windows: the Options dialog, the insertion-point
// picker and the two font list windows. Kept together so they can be
// translated in one place.
#include "app/app/button_texts.h"
#include "app/lang/app_messages.h"
#include "core/settings/preview_pages.h"

namespace qv {

// Options dialog.
inline constexpr const char* TxtOptionsTitle = "Options";
inline constexpr const char* TxtPreviewTab = "Preview";
inline constexpr const char* TxtLanguageTab = "Language";
inline constexpr const char* TxtDefaultPageGroup = "Default Page";
inline constexpr const char* TxtLeftMargin = "Left Margin:";
inline constexpr const char* TxtTopMargin = "Top Margin:";
inline constexpr const char* TxtBackground = "Background Color:";
inline constexpr const char* TxtPickColorHint = "Click to Pick a Color";
inline constexpr const char* TxtPreviewPageGroup = "Preview Page";
inline constexpr const char* TxtPreviewPageNote =
    "The selected page is used for the preview; the menu is inserted at the point chosen for it.";
inline constexpr const char* TxtUseDefaultPage = kUseDefaultPageEntry;

// Insertion-point picker.
inline constexpr const char* TxtPickerTitle = "Insert Menu";
inline constexpr const char* TxtPickerInstruction = "Move the cursor to where you want to insert the menu.";
inline constexpr const char* TxtPickerExample =
    "eg: <TABLE><TR><TD>|</TD></TR></TABLE> means you will insert the menu into the table.";
// The caret position, the missing page and the page filter are in the
// message table (app/lang/app_messages.h).

// Font list window and stack editor.
inline constexpr const char* TxtFontListTitle = "Edit Font List";
inline constexpr const char* TxtFontStackTitle = "Choose Font";
inline constexpr const char* TxtAvailableFonts = "Available Fonts";
inline constexpr const char* TxtChosenFonts = "Chosen Fonts";
inline constexpr const char* TxtCopyFont = ">";
inline constexpr const char* TxtRemoveFont = "<";
inline constexpr const char* TxtCopyFontHint = "Add the selected font";
inline constexpr const char* TxtRemoveFontHint = "Remove the selected font";
inline constexpr const char* TxtGenericFamilies = "Generic families";

}  // namespace qv
