/*
 * Reads and writes the user's browser list setting, builds the Preview drop-down from it plus the
 * detected browser, turns a drop-down position into a launch plan, and finds known browser
 * programs along a PATH value. The drop-down order fixes the positions PlanBrowserLaunch reads: 0
 * is the default browser, 1 a separator, 2 the detected browser, and 3 onward the list entries in
 * order. A change to BrowserMenuItems' order has to move those offsets with it.
 */
#include "core/preview/browser_list.h"

#include <algorithm>

#include "core/lang/messages.h"
#include "core/publish/resource_path_page.h"
#include "core/settings/settings_store.h"
#include "core/support/text.h"

namespace qv {

std::vector<BrowserEntry> ParseBrowserList(const std::string& text) {
    std::vector<BrowserEntry> entries;
    for (const std::string& line : SplitSettingLines(text)) {
        // Only the first separator splits, so any later code-1 character stays part of the path.
        size_t sep = line.find(kBrowserSeparator);
        if (sep == std::string::npos)
            entries.push_back({line, std::string()});
        else
            entries.push_back({line.substr(0, sep), line.substr(sep + 1)});
    }
    return entries;
}

std::string BrowserListText(const std::vector<BrowserEntry>& entries) {
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    // An entry with an empty path is still written with the separator, so it reads back as the
    // same name with an empty path.
    for (const BrowserEntry& e : entries) lines.push_back(e.name + kBrowserSeparator + e.path);
    return JoinSettingLines(lines);
}

// A stored version shorter than three characters comes back whole.
std::string ShortBrowserVersion(const std::string& stored) { return stored.substr(0, 3); }

std::string DetectedMenuCaption(const DetectedBrowser& detected) {
    return MessageText(Msg::DefaultItem) + " " + detected.version;
}

std::string DetectedListRow(const DetectedBrowser& detected) {
    return DetectedMenuCaption(detected) + " " + MessageText(Msg::AutoDectect);
}

std::vector<BrowserMenuItem> BrowserMenuItems(const std::vector<BrowserEntry>& entries,
                                              const DetectedBrowser& detected) {
    std::vector<BrowserMenuItem> items;
    items.push_back({BrowserMenuKind::DefaultBrowser, MessageText(Msg::DefaultBrowser)});
    items.push_back({BrowserMenuKind::Separator, ""});
    items.push_back({BrowserMenuKind::Detected, DetectedMenuCaption(detected)});
    // Entry items carry their list index, so a click maps back to the entry without relying on its
    // caption, which may repeat.
    for (size_t i = 0; i < entries.size(); ++i) items.push_back({BrowserMenuKind::Entry, entries[i].name, int(i)});
    items.push_back({BrowserMenuKind::Separator, ""});
    items.push_back({BrowserMenuKind::EditList, MessageText(Msg::EditBrowserList)});
    return items;
}

BrowserLaunch PlanBrowserLaunch(int position, const std::string& page, const DetectedBrowser& detected,
                                const std::vector<BrowserEntry>& entries) {
    BrowserLaunch launch;
    launch.argument = page;
    launch.workingFolder = FolderOfPath(page);
    // Position 1 (a separator), negative positions and positions past the last entry leave the
    // program empty and so plan nothing.
    if (position == 0) {
        launch.kind = BrowserLaunch::OpenWithDefault;
    } else if (position == 2) {
        launch.program = detected.path;
    } else if (position >= 3 && size_t(position - 3) < entries.size()) {
        launch.program = entries[size_t(position - 3)].path;
    }
    // No program (nothing detected, or an entry without a path) opens nothing.
    if (position != 0 && !launch.program.empty()) launch.kind = BrowserLaunch::StartProgram;
    // Checked last: without a page every position plans Nothing, the default browser included.
    if (page.empty()) launch.kind = BrowserLaunch::Nothing;
    return launch;
}

bool BrowserEntryComplete(const std::string& name, const std::string& path) {
    return !TrimBlanks(name).empty() && !TrimBlanks(path).empty();
}

// Keeps the row unless it was the last one: removing row 4 of 5 leaves 4 rows and selects row 3; a
// list left empty gives -1.
int RowAfterRemoval(int row, int rowCount) { return std::min(row, rowCount - 1); }

std::vector<BrowserEntry> FindInstalledBrowsers(const std::string& pathVariable,
                                                const std::function<bool(const std::string&)>& isExecutable) {
    struct Known {
        const char* name;
        std::vector<const char*> programs;  // the first one found is taken
    };
    static const Known known[] = {
        {"Firefox", {"firefox", "firefox-esr"}},
        {"Chromium", {"chromium", "chromium-browser"}},
        {"Google Chrome", {"google-chrome", "google-chrome-stable"}},
        {"Brave", {"brave-browser", "brave"}},
        {"Microsoft Edge", {"microsoft-edge", "microsoft-edge-stable"}},
        {"Vivaldi", {"vivaldi", "vivaldi-stable"}},
        {"Opera", {"opera"}},
        {"Epiphany", {"epiphany", "epiphany-browser"}},
        {"Falkon", {"falkon"}},
        {"Konqueror", {"konqueror"}},
    };
    std::vector<std::string> folders;
    size_t from = 0;
    // Splits on ':' keeping empty elements, and keeps only absolute folders: "/usr/bin:bin::/opt"
    // yields "/usr/bin/" and "/opt/", while the relative "bin" and the empty element are dropped.
    for (;;) {
        size_t colon = pathVariable.find(':', from);
        std::string folder = pathVariable.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        // An empty PATH element means the current folder: never look there.
        if (!folder.empty() && folder.front() == '/') folders.push_back(TrimTrailing(folder, '/') + "/");
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    std::vector<BrowserEntry> found;
    // Each browser tries its program names in the listed order, each name across all folders in
    // PATH order. The first executable match ends that browser's search, so a browser adds one
    // entry or none.
    for (const Known& k : known) {
        bool done = false;
        for (const char* program : k.programs) {
            for (const std::string& folder : folders) {
                std::string candidate = folder + program;
                if (isExecutable(candidate)) {
                    found.push_back({k.name, candidate});
                    done = true;
                    break;
                }
            }
            if (done) break;
        }
    }
    return found;
}

}  // namespace qv
