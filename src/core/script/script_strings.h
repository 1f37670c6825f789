#pragma once
// Turning stored (escaped) field text into the body of a single-quoted string
// of the menu data script.
#include <string>
#include <string_view>

namespace qv {

// Text placed in a script string: "\s" becomes a comma, every other escape
// pair is already a valid script escape and is copied; "'" becomes "\'".
// "</script" (any letter case) is written "<\/script" and "<!--" "<\!--" so
// that the text cannot end or derail the inline script block that holds it;
// the string's value is unchanged.
std::string ScriptText(std::string_view field);

// Text shown as HTML: markup characters become entities, a stored line break
// "\r\n" becomes "<br/>", "\\" and "\s" are decoded, and the result is made
// safe for a single-quoted script string.
std::string HtmlText(std::string_view field);

}  // namespace qv
