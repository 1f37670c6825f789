#pragma once
// The preview of a template in the chooser: the menu data script written as
// for publishing, with the installation's res folder as the image folder, so
// every "<res>\" reference of the template shows the shipped file. The
// chooser shows it on the embedded preview's own site
// (core/preview/preview_site.h), where every picture is a file of res.
#include <string>
#include <vector>

#include "core/settings/preview_options.h"

namespace qv {

// The page the chooser shows: "temppre.htm" of the working folder.
inline constexpr const char* kTemplatePreviewPage = "temppre.htm";

// The res folder's address on the preview's site (SiteAddress):
// "C:\Apps\X\" gives "/C:/Apps/X/res/", "/opt/my q/" gives "/opt/my%20q/res/".
std::string ResourceAddress(const std::string& installFolder);

// The menu data script of the template at path, in publish mode with the
// resource address as image path and no link prefix. An unreadable file
// gives the script of an empty menu and error tells why.
std::vector<std::string> TemplatePreviewScript(const std::string& path, const std::string& installFolder,
                                               std::string& error);

// Whether the template at path is a context menu, which shows only when the
// page is right-clicked; false when it cannot be read.
bool IsContextMenuTemplate(const std::string& path);

// The preview settings a template is shown with: the user's, on the default
// page instead of the user's own page.
PreviewOptions TemplatePreviewOption(PreviewOptions option);

}  // namespace qv
