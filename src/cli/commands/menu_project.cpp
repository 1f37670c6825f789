#include "cli/commands/menu_project.h"

#include <ostream>

#include "core/script/script_writer.h"
#include "core/script/web_paths.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv::cli {

bool LoadMenuProject(const std::string& path, MenuProject& project, Io& io) {
    std::string error;
    if (!ReadWholeFile(path, project.text, error)) {
        io.err << error << "\n";
        return false;
    }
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
    settings.scriptPath = project.paths.scriptPath;
    settings.installFolder = installDir;
    return TkxIniProjectFile::FromText(project.text, settings)->BuildScript();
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
