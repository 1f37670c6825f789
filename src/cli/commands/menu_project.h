#pragma once
// What the rendering and publishing commands share: reading the project and
// producing its menu data script.
#include <string>
#include <vector>

#include "cli/arg_parser.h"
#include "cli/cli.h"
#include "core/script/project_text.h"

namespace qv::cli {

struct MenuProject {
    std::string path;
    std::string text;
    ProjectPathSettings paths;
};

// Reads the project and checks it as `check` does (a UTF-8 byte-order mark
// is dropped); on failure writes one line to io.err. File references written
// "<res>\name" (templates, the examples) are pointed into installDir's res
// folder, as the designer does when it opens a project, so scripts name real
// files and publishing copies them.
bool LoadMenuProject(const std::string& path, MenuProject& project, Io& io, const std::string& installDir);

// The menu data script. Publish mode uses WebFolder(imagePath) for file
// references; preview mode uses local file addresses.
std::vector<std::string> MenuScript(const MenuProject& project, unsigned flags, const std::string& imagePath,
                                    const std::string& linkPrefix, const std::string& installDir);

// The menu as HTML (NavMarkup) for a page that the publish-mode script goes
// into: links with the link prefix, images under the image path.
std::string MenuMarkup(const MenuProject& project, const std::string& imagePath, const std::string& linkPrefix,
                       const std::string& installDir);

// A whole number option; on failure writes one line to io.err.
bool ParseNumberOption(const std::string& name, const std::string& text, long& value, Io& io);

// The options parsed and exactly one positional argument (the project) given;
// otherwise writes the parser's error or the usage line.
bool ParsedWithProject(const ArgParser& parser, const char* usage, Io& io);

}  // namespace qv::cli
