#include "cli/commands/menu_project.h"

#include <ostream>

#include "core/project/project_paths.h"
#include "core/model/identifiers.h"
#include "core/model/menu_tree.h"
#include "core/project/project_reader.h"
#include "core/project/project_writer.h"
#include "core/model/template_form.h"
#include "core/script/menu_script_writer.h"
#include "core/script/nav_markup.h"
#include "core/script/web_paths.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv::cli {

bool LoadMenuProject(const std::string& path, MenuProject& project, Io& io, const std::string& installDir) {
    std::string error;
    if (!ReadWholeFile(path, project.text, error)) {
        io.err << error << "\n";
        return false;
    }
    // The same test as `check` and the designer's Open: a web page, random
    // bytes or UTF-16 text would otherwise publish an empty menu.
    if (!IsProjectText(project.text)) {
        io.err << kInvalidProjectMessage << "\n";
        return false;
    }
    project.text.erase(0, project.text.size() - WithoutByteOrderMark(project.text).size());
    // Shipped images named through the marker and images named relative to
    // the project's folder get their full paths, as in the designer; every
    // other byte of the text stays as read.
    project.text = ResolvePortableProjectText(project.text, installDir, path);
    project.path = path;
    project.paths = ReadProjectPathSettings(project.text);
    return true;
}

std::vector<std::string> MenuScript(const MenuProject& project, unsigned flags, const std::string& imagePath,
                                    const std::string& linkPrefix, const std::string& installDir) {
    ScriptWriterSettings settings;
    settings.flags = flags;
    settings.imagePath = (flags & PublishMode) ? WebFolder(imagePath) : std::string();
    settings.linkPrefix = linkPrefix;
    settings.installFolder = installDir;
    return MenuScriptWriter::fromText(project.text, settings)->buildScript();
}

std::string MenuMarkup(const MenuProject& project, const std::string& imagePath, const std::string& linkPrefix,
                       const std::string& installDir) {
    ScriptWriterSettings settings;
    settings.flags = PublishMode;
    settings.imagePath = WebFolder(imagePath);
    settings.linkPrefix = linkPrefix;
    settings.installFolder = installDir;
    return NavMarkup(MenuScriptWriter::fromText(project.text, settings)->scriptRecords());
}

bool ParseNumberOption(const std::string& name, const std::string& text, long& value, Io& io) {
    long long v = 0;
    if (!ParseInt(text, v) || v < 0) {
        io.err << "option " << name << " needs a whole number of at least 0, not \"" << text << "\"\n";
        return false;
    }
    value = long(v);
    return true;
}

bool ParsedWithProject(const ArgParser& parser, const char* usage, Io& io) {
    if (!parser.ok()) {
        io.err << parser.error() << "\n";
        return false;
    }
    if (parser.positional().size() == 1) return true;
    io.err << "usage: quorvane-cli " << usage << "\n";
    return false;
}

}  // namespace qv::cli
