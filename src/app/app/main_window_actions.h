#pragma once
// The main window's commands. Menus, the toolbar and the structure tree's
// context menu share these actions, so a command's text, shortcut and enabled
// state are set in one place.
class QAction;
class QMenu;

namespace qv {

struct MainWindowActions {
    // File.
    QAction* newDocument = nullptr;  // toolbar New: a blank menu
    QAction* blankMenu = nullptr;    // File > New > Blank Menu
    QAction* fromTemplates = nullptr;
    QAction* open = nullptr;
    QMenu* openRecent = nullptr;      // File > Open Recent: the last ten projects
    QAction* clearRecent = nullptr;   // its last entry
    QAction* close = nullptr;         // closes the project, leaving a new menu
    QAction* importMenu = nullptr;  // a menu from a web page or a sitemap
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* saveAsTemplate = nullptr;  // into the user's templates folder
    QAction* saveTemplate = nullptr;    // toolbar button with "/TemplatesMode" (the shipped folder)
    QAction* publish = nullptr;
    QAction* updateSite = nullptr;
    QAction* exit = nullptr;
    // Edit.
    QAction* undo = nullptr;  // the menu entries name the step ("Undo Add Item")
    QAction* redo = nullptr;
    QAction* undoButton = nullptr;  // the toolbar's: fixed text, the step in the tooltip
    QAction* redoButton = nullptr;
    // Tree commands (structure panel).
    QAction* addItem = nullptr;
    QAction* addSubItem = nullptr;
    QAction* addSeparator = nullptr;
    QAction* deleteItem = nullptr;
    QAction* moveUp = nullptr;
    QAction* moveDown = nullptr;
    QAction* copy = nullptr;
    QAction* cut = nullptr;
    QAction* paste = nullptr;         // after the focused item
    QAction* pasteAsChild = nullptr;  // as its last children
    QAction* duplicate = nullptr;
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
