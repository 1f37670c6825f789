/*
 * Lists a folder's project files as display names and maps a chosen name back to its path, which
 * appends the extension that TemplateDisplayName strips. IsUsableTemplate then checks that chosen
 * file.
 */
#include "core/templates/template_list.h"

#include <algorithm>
#include <filesystem>

#include "core/project/project_name.h"
#include "core/project/project_paths.h"
#include "core/project/project_reader.h"
#include "core/support/install_dir.h"
#include "core/support/text.h"

namespace qv {

std::string TemplatesFolder(const std::string& installFolder) { return JoinFolder(installFolder, "templates/"); }

static bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string TemplateDisplayName(const std::string& fileName) {
    // A name shorter than the extension gives an empty string instead of a throwing substr.
    const size_t cut = std::string(kProjectExtension).size();
    return fileName.size() >= cut ? fileName.substr(0, fileName.size() - cut) : std::string();
}

std::string TemplatePath(const std::string& folder, const std::string& displayName) {
    return folder + displayName + kProjectExtension;
}

std::vector<std::string> ListTemplates(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    // An error opening the folder or advancing ends the loop, keeping the names already found.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // An entry whose type cannot be read is skipped.
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        // A file called just ".qvx" has no name to show.
        if (name.size() > 4 && EndsWith(name, kProjectExtension)) names.push_back(TemplateDisplayName(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = ToLowerAscii(a), lb = ToLowerAscii(b);
        // Equal lower-case names fall back to raw bytes, so "Blue" precedes "blue".
        return la != lb ? la < lb : a < b;
    });
    return names;
}

bool IsUsableTemplate(const std::string& path, std::string& error) {
    try {
        if (IsProjectFile(path)) return true;
        error = kInvalidProjectMessage;
    } catch (const std::exception& e) {
        // A read failure that throws becomes the reason instead of propagating.
        error = e.what();
    }
    return false;
}

}  // namespace qv
