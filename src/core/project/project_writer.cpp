/*
 * Turns a menu tree into project file text and writes it to disk. BuildProjectText has
 * MenuTextWriter produce the menu's record lines, then writes the version, the three path settings
 * and the numbered menu entries. SaveProjectTo works out the project folder, builds the text,
 * creates the working folder and only then writes the file atomically, so a failure while building
 * leaves the disk untouched.
 */
#include "core/project/project_writer.h"

#include "core/model/menu_text_writer.h"
#include "core/model/template_form.h"
#include "core/support/text.h"
#include "core/support/file_io.h"

namespace qv {

std::string BuildProjectText(const MenuTree& tree, const ProjectPaths& paths, bool templateForm,
                             const std::string& installDir, const std::string& projectFolder) {
    MenuTextWriter menuText(tree);
    menuText.relocatePaths = templateForm;
    menuText.markedInstallDir = installDir;
    menuText.relativeFolder = projectFolder;
    const std::vector<std::string> lines = menuText.menuLines();

    // The reserve size is an estimate: 64 bytes for the fixed lines, each path, and for every menu
    // line its length plus 12 for "mi", the index digits, "=" and CR LF. It only saves
    // reallocations, so a low guess still gives correct text.
    size_t total = 64 + paths.imagePath.size() + paths.scriptPath.size() + paths.linkPrefix.size();
    for (const std::string& l : lines) total += l.size() + 12;
    std::string out;
    out.reserve(total);
    auto line = [&out](const std::string& a, const std::string& b = {}) {
        out += a;
        out += b;
        out += "\r\n";
    };
    line("[ver]");
    line("ver=", kProjectVersion);
    line("[global]");
    line("ImagePath=", paths.imagePath);
    line("ScriptPath=", paths.scriptPath);
    line("LinkPrefixion=", paths.linkPrefix);
    line("[menu]");
    // The index counts only written lines, so skipped empty ones leave no gap: the lines "a", "",
    // "b" give mi0=a and mi1=b.
    size_t index = 0;
    for (const std::string& l : lines) {
        if (l.empty()) continue;  // a record cell that holds no value
        out += "mi";
        out += std::to_string(index++);
        out += '=';
        line(l);
    }
    return out;
}

void SaveProjectTo(const std::string& path, const MenuTree& tree, const ProjectPaths& paths,
                   bool templateForm, const std::string& workingFolder, const std::string& installDir) {
    // Build first: an internal error must stop the save before any file is touched.
    const std::string projectFolder = installDir.empty() ? std::string() : FolderOfPath(AbsoluteFilePath(path));
    const std::string text = BuildProjectText(tree, paths, templateForm, installDir, projectFolder);
    if (!workingFolder.empty()) ForceFolders(workingFolder);
    std::string error;
    if (!WriteFileAtomically(path, text, error)) throw FileError(error);
}

}  // namespace qv
