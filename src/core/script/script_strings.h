#pragma once
// Turning stored field text into the body of a single-quoted string of the
// menu data script. Every argument of the script goes through one of these,
// so no field text, however it was made, can end its string or the inline
// script block that holds the script.
#include <string>
#include <string_view>

namespace qv {

// Plain text written as the body of a single-quoted script string: "\" as
// "\\", "'" as "\'", CR as "\r", LF as "\n", U+2028 and U+2029 as "\u2028"
// and "\u2029"; "</script" (any letter case) as "<\/script" and "<!--" as
// "<\!--", so that an HTML parser neither ends nor derails the script block
// there. The string's value is the plain text itself.
std::string ScriptStringBody(std::string_view plain);

// A stored field as script text: its escape pairs are decoded first ("\\" to
// "\", "\s" to a comma, "\r" and "\n" to CR and LF; any other backslash, a
// lone trailing one included, stays as it stands), then the plain text is
// written with ScriptStringBody.
std::string ScriptText(std::string_view field);

// Text shown as HTML: markup characters become entities, a stored line break
// "\r\n" becomes "<br/>", "\\" and "\s" are decoded, and the result is written
// with ScriptStringBody.
std::string HtmlText(std::string_view field);

}  // namespace qv
