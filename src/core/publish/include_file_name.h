#pragma once
// The name chosen for a JavaScript include file.
#include <string>

namespace qv {

// Appends ".js" unless the name already ends in exactly ".js" (letter case
// counts, so "menu.JS" becomes "menu.JS.js").
std::string WithJsExtension(const std::string& fileName);

}  // namespace qv
