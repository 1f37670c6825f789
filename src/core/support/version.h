#pragma once
// The product's version and licence, defined once in the top-level
// CMakeLists.txt and shown by both programs' --version and the About box.
#include <string>

namespace qv {

// "MAJOR.MINOR.PATCH", e.g. "0.1.0".
const char* ProductVersion();

// One line naming the licence the product is distributed under.
const char* ProductLicence();

// "Copyright © YEAR Halvik".
const char* ProductCopyright();

// The line --version prints: "<program> <version> (installation folder <folder>)".
std::string VersionLine(const std::string& program, const std::string& installFolder);

}  // namespace qv
