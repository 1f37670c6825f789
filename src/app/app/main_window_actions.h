#pragma once
// The main window's commands. Menus, the toolbar and the structure tree's
// context menu share these actions, so a command's text, shortcut and enabled
// state are set in one place.
class QAction;

namespace qv {

struct MainWindowActions {
    // File.
    QAction* newDocument = nullptr;  // toolbar New: a blank menu
    QAction* blankMenu = nullptr;    // File > New > Blank Menu
    QAction* fromTemplates = nullptr;
    QAction* open = nullptr;
    QAction* importMenu = nullptr;  // a menu from a web page or a sitemap
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* saveTemplate = nullptr;  // shown with "/TemplatesMode"
    QAction* publish = nullptr;
    QAction* updateSite = nullptr;
    QAction* exit = nullptr;
    // Edit.
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // Tree commands (structure panel).
    QAction* addItem = nullptr;
    QAction* addSubItem = nullptr;
    QAction* addSeparator = nullptr;
    QAction* deleteItem = nullptr;
    QAction* moveUp = nullptr;
    QAction* moveDown = nullptr;
    QAction* copy = nullptr;
    QAction* cut = nullptr;
    QAction* paste = nullptr;
    // Preview.
    QAction* preview = nullptr;  // in the default browser; its drop-down lists the others
    QAction* autoRefresh = nullptr;
    QAction* refresh = nullptr;
    QAction* designMode = nullptr;
    QAction* phone = nullptr;
    // Advanced and Help.
    QAction* options = nullptr;
    QAction* helpContents = nullptr;
    QAction* about = nullptr;
};

}  // namespace qv
