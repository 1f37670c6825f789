#pragma once
// The texts of message boxes and file dialogs. Each has a key and an English
// text; at start-up every text is replaced by its translation, and the
// program shows the current text from here. The file-dialog filters keep the
// "description|patterns|..." form until they are handed to a dialog.
#include <string>
#include <utility>
#include <vector>

namespace qv {

enum class Msg {
    EditFontList,
    FilterNormal,
    CustomCursor,
    InvalidProjectFile,
    Untitled,
    NeedSave,
    DefaultItem,
    AutoDectect,
    Finished,
    DirTitle,
    DirCaption,
    Next,
    FileNotFound,
    SamePathWithPage,
    ContentChanged,
    NeedInsert,
    DirCreateFail,
    Overwrite,
    ProjectFileFilter,
    ImageFileFilter,
    HtmlFilter,
    WebPageFilter,
    CursorFilter,
    JsFilter,
    ExeFilter,
    // Further messages of this designer.
    DirectoryRemoveFailed,
    ReplaceFile,
    FilesNotCopied,
    CaretPosition,
    LanguageNotSaved,
    UseDefaultPage,
    PageMissing,
    NotAProgram,
    AddInstalled,
    LinkNotFollowed,
    DefaultBrowser,
    EditBrowserList,
    Undo,
    Redo,
    UndoStep,
    RedoStep,
    NoTemplates,
    RecoverChanges,
    HelpMissing,
    NotAPicture,
    // A settings field of several selected items whose values differ.
    MixedValues,
    // The settings header: what the page edits.
    EditedItems,
    EditedSubMenu,
    EditedSubMenus,
    EditedTopBar,
    BrowserNotStarted,
    GuideNotOpened,
    RecentFileMissing,
    FileChangedOnDisk,
    // Importing a menu from a page or a sitemap.
    ImportFilter,
    ImportTooLarge,
    ImportNotText,
    ImportBadSitemap,
    ImportNoMenu,
    ImportTooComplex,
    ImportMenuEntry,
    ImportSitemapEntry,
    ImportDefaultLook,
    PageHoldsMenu,
    UnmarkedCode,
    MissingReferences,
    CopyDestination,
    SiteSummary,
    SiteProgress,
    // Qt's standard buttons of message boxes.
    ButtonYes,
    ButtonNo,
    ButtonCancel,
    ButtonOk,
    Count
};

struct MessageEntry {
    const char* key;      // "MsgFinished"
    std::string english;  // "Finished"
};

// The table in key order: every message with its English text.
const std::vector<MessageEntry>& MessageTable();
const MessageEntry& MessageEntryOf(Msg id);

// The text shown now: the English text until a translation replaced it.
const std::string& MessageText(Msg id);
void SetMessageText(Msg id, std::string text);
// Back to English (tests, and a run without a translator).
void ResetMessageTexts();

// Lines key=English text, in table order (the translator's message list in export mode).
std::vector<std::pair<std::string, std::string>> MessageLines();

class Translator;
// Replaces every message text by its translation.
void TranslateMessages(const Translator& lang);

}  // namespace qv
