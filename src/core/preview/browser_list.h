#pragma once
// External preview browsers: the user's list (stored in "Browsers", one
// entry per line, name and program path separated by the code-1
// character), the Preview drop-down built from it, what a click on one of
// its items starts, and the browsers installed on this machine.
#include <functional>
#include <string>
#include <vector>
#include "core/lang/default_texts.h"

namespace qv {

inline constexpr const char* kBrowsersSetting = "Browsers";
inline constexpr char kBrowserSeparator = '\x01';


struct BrowserEntry {
    std::string name;
    std::string path;  // the program file
    bool operator==(const BrowserEntry& o) const { return name == o.name && path == o.path; }
};

// One entry per line; a line without the separator is a name with an empty path.
std::vector<BrowserEntry> ParseBrowserList(const std::string& text);
// Lines name + code 1 + path, each followed by CR LF; "" for no entries.
std::string BrowserListText(const std::vector<BrowserEntry>& entries);

// The browser found by the platform's detection (nothing on Linux).
struct DetectedBrowser {
    std::string version;  // already shortened, e.g. "6.0"
    std::string path;
};
// The first three characters of a stored version ("7.00.5730.11" -> "7.0").
std::string ShortBrowserVersion(const std::string& stored);
// Drop-down caption: "Internet Explorer" + blank + version.
std::string DetectedMenuCaption(const DetectedBrowser& detected);
// List window row: caption + blank + "<Auto Detect>".
std::string DetectedListRow(const DetectedBrowser& detected);

// The drop-down, in order: Default Browser, separator, the detected browser,
// one item per entry, separator, Edit Browser List...
enum class BrowserMenuKind { DefaultBrowser, Separator, Detected, Entry, EditList };
struct BrowserMenuItem {
    BrowserMenuKind kind;
    std::string text;
    int entry = -1;  // index into the list for Entry items
};
std::vector<BrowserMenuItem> BrowserMenuItems(const std::vector<BrowserEntry>& entries,
                                              const DetectedBrowser& detected);

// What a click on the drop-down item at `position` starts; the Preview
// button itself counts as position 0 (Default Browser).
struct BrowserLaunch {
    enum Kind { Nothing, OpenWithDefault, StartProgram } kind = Nothing;
    std::string program;
    std::string argument;       // the page path, one argument
    std::string workingFolder;  // the page's folder
};
BrowserLaunch PlanBrowserLaunch(int position, const std::string& page, const DetectedBrowser& detected,
                                const std::vector<BrowserEntry>& entries);

// The editor's OK needs a name and a path that are not only blanks.
bool BrowserEntryComplete(const std::string& name, const std::string& path);

// The row to select after removing `row` from a list that now has rowCount rows.
int RowAfterRemoval(int row, int rowCount);

// Browsers installed here: the known browser programs found in the folders
// of a PATH value, in a fixed order, one entry per browser.
std::vector<BrowserEntry> FindInstalledBrowsers(const std::string& pathVariable,
                                                const std::function<bool(const std::string&)>& isExecutable);

}  // namespace qv
