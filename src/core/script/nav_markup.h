#pragma once
// The menu as plain HTML: a nav landmark holding nested lists, one link for
// every item, written into the page before the menu data script. Without
// JavaScript it is a readable nested list; with it, the run-time takes the
// markup over and draws the designed menu in its place, so every link is in
// the page from its first byte.
#include <string>
#include <vector>

namespace qv {

// Class of the nav element that the run-time looks for (and renames once it
// has taken the markup over).
inline constexpr const char* kNavMarkupClass = "qvnav";

// The markup for the records of MenuScriptWriter::scriptRecords(): the
// global record first, then items (kind 2), sub-menus (kind 1) and their ends
// ("3") in script order. Items with a link are <a href>, items without one a
// <span>; image items show their image with the caption as its text
// alternative, HTML items the text of their HTML (no element of it, so that
// nothing of it runs before the run-time draws it); separators are list items hidden
// from assistive technology holding a rule. A sub-menu's list stands inside
// the list item of the item that opens it. Lines end with CR LF, the last one
// included.
std::string NavMarkup(const std::vector<std::string>& scriptRecords);

// Text as the content of an HTML element or attribute value: "&", "<", ">"
// and the double quote as entities.
std::string HtmlEscape(const std::string& text);

}  // namespace qv
