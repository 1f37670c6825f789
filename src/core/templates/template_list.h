#pragma once
// The templates folder of an installation and the templates it holds: every
// project file in it, listed by display name (the file name without ".qvx").
#include <string>
#include <vector>

namespace qv {

// installFolder + "templates" + separator.
std::string TemplatesFolder(const std::string& installFolder);

// The display names of the files in folder whose names end in ".qvx",
// sorted by text (letter case ignored first, then counted, so the order is
// stable). Folders and other files are left out; a missing or unreadable
// folder gives an empty list.
std::vector<std::string> ListTemplates(const std::string& folder);

// "Blue.qvx" -> "Blue": the name without its last four characters.
std::string TemplateDisplayName(const std::string& fileName);

// folder + displayName + ".qvx".
std::string TemplatePath(const std::string& folder, const std::string& displayName);

// Whether path can start a new menu: a readable project file. False with a
// reason (the invalid-format message, or the system's reason when the file
// cannot be read) otherwise.
bool IsUsableTemplate(const std::string& path, std::string& error);

}  // namespace qv
