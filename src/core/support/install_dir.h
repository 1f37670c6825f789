#pragma once
#include <string>

namespace qv {

// Folder of the running executable with a trailing "/". Resources (res/,
// templates/, lang/) sit beside it, so this is the installation folder.
std::string ExecutableFolder();

// Joins a folder and a relative part with the separator the folder already
// uses: "\" for a Windows-style folder ("C:\Prog\"), "/" otherwise.
std::string JoinFolder(const std::string& folder, const std::string& part);

// The user guide's start page: help/index.html in the installation folder.
std::string UserGuidePath(const std::string& installFolder);

}  // namespace qv
