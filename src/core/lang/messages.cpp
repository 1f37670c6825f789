#include "core/lang/messages.h"

#include <array>

#include "core/lang/default_texts.h"
#include "core/lang/translator.h"

namespace qv {

namespace {
constexpr size_t kCount = size_t(Msg::Count);

std::vector<MessageEntry> BuildTable() {
    const std::string ext = kProjectExtension;
    const std::string webPatterns = "*.htm;*.html;*.asp;*.aspx;*.pl;*.jsp;*.cfm;*.ph?";
    std::vector<MessageEntry> t = {
        {"MsgEditFontList", kEditFontListEntry},
        {"MsgFilterNormal", "Normal"},
        {"MsgCustomCursor", kCustomizeCaption},
        {"MsgInvalidProjectFile", kInvalidProjectMessage},
        {"MsgUntitled", kUntitledName},
        {"MsgNeedSave", "Content of the menu has changed.\r\nDo you want to save the changes?"},
        {"MsgDefaultItem", MsgDefaultItem},
        {"MsgAutoDectect", MsgAutoDectect},
        {"MsgFinished", "Finished"},
        {"MsgDirTitle", "Choose the Path"},
        {"MsgDirCaption", "Current Path"},
        {"MsgNext", "&Next"},
        {"MsgFileNotFound", "File not found! Please check the input."},
        {"MsgSamePathWithPage", kSamePathWithPage},
        {"MsgContentChanged", "Content of the web page file has changed.\r\nDo you want to save the changes?"},
        {"MsgNeedInsert",
         "You haven't inserted your menu. Do you want to proceed?\r\n"
         "Note: Choose Yes only if you have inserted your menu before."},
        {"MsgDirCreateFail", kDirCreateFailMessage},
        {"MsgOverwrite", "File already exists. Do you want to overwrite it?"},
        {"MsgProjectFileFilter", "Project Files (*" + ext + ")|*" + ext + "|All Files (*.*)|*.*"},
        {"MsgImageFileFilter",
         "Image Files (*.jpg;*.gif;*.png;*.jpeg)|*.jpg;*.gif;*.png;*.jpeg|JPEG Files (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
         "GIF Files (*.gif)|*.gif|PNG files (*.png)|*.png|All Files (*.*)|*.*"},
        {"MsgHtmlFilter", "Web Pages (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*"},
        {"MsgWebPageFilter", "HTML Files (" + webPatterns + ")|" + webPatterns + "|All Files (*.*)|*.*"},
        {"MsgCursorFilter",
         "Cursor Files (*.cur;*.ani)|*.cur;*.ani|Static Cursor Files (*.cur)|*.cur|"
         "Active Cursor Files (*.ani)|*.ani|All Files (*.*)|*.*"},
        {"MsgJsFilter", "JavaScript Files (*.js)|*.js|All Files (*.*)|*.*"},
        // Programs here carry no extension: any file may be one.
        {"MsgExeFilter", "Programs (*)|*|All Files (*.*)|*.*"},
        {"MsgDirectoryRemoveFailed", "Directory Remove Failed"},
        // %1: the file name.
        {"MsgReplaceFile", "%1 already exists.\r\nDo you want to replace it?"},
        {"MsgFilesNotCopied", "These files could not be copied:"},
        // %1 and %2: line and column of the caret in the page text.
        {"MsgCaretPosition", "Line %1, Column %2"},
        // %1: the settings file that could not be written.
        {"MsgLanguageNotSaved", "The language choice could not be saved.\r\nPlease check that this file can be written:\r\n%1"},
        {"MsgUseDefaultPage", kUseDefaultPageEntry},
        // %1: the page's path.
        {"MsgPageMissing",
         "The page \"%1\" no longer exists. Its insertion point is kept; choose Cancel, or delete the page from "
         "the list."},
        // %1: the chosen file.
        {"MsgNotAProgram", "\"%1\" is not a program that can be started."},
        // %1: a browser's name.
        {"MsgAddInstalled", "Add %1"},
        // %1: the link's target.
        {"MsgLinkNotFollowed", "Link (not followed in the preview): %1"},
        {"MsgDefaultBrowser", MsgDefaultBrowser},
        {"MsgEditBrowserList", MsgEditBrowserList},
        {"MsgUndo", "Undo"},
        {"MsgRedo", "Redo"},
        // %1: the name of the step ("Add Item").
        {"MsgUndoStep", "Undo %1"},
        {"MsgRedoStep", "Redo %1"},
        // %1: the templates folder.
        {"MsgNoTemplates", "No templates in %1"},
        // %1: the document's file name, or the text of MsgUntitled.
        {"MsgRecoverChanges",
         "Quorvane was ended before the changes to \"%1\" were saved.\r\nDo you want to recover them?\r\n\r\n"
         "Yes opens the recovered menu, No deletes it, Cancel keeps it for the next start."},
        // %1: the path of the user guide.
        {"MsgHelpMissing", "The user guide \"%1\" was not found."},
        // %1: the field's name ("BgImage"), %2: whose field it is ("item kxe3"), %3: the file.
        {"MsgNotAPicture",
         "Field %1 of %2 names \"%3\", which is not a picture the menu can use (GIF, PNG, JPEG, WebP, SVG, "
         "ICO, CUR or BMP). It is not copied."},
        // Shown in a settings field whose value differs between the selected items.
        {"MsgMixedValues", "Mixed"},
        // The settings header names what its page edits. %1: the number of selected items.
        {"MsgEditedItems", "%1 items"},
        // %1: the caption of the item that opens the sub-menu.
        {"MsgEditedSubMenu", "Sub-menu of \"%1\""},
        // %1: the number of selected items that open sub-menus.
        {"MsgEditedSubMenus", "Sub-menus of %1 items"},
        {"MsgEditedTopBar", "Top-level bar"},
        // %1: the browser program, or the page for the default browser.
        {"MsgBrowserNotStarted", "The browser could not be started:\r\n%1"},
        // %1: the path of the user guide.
        {"MsgGuideNotOpened", "The user guide could not be opened in a browser:\r\n%1"},
        // %1: the project's path.
        {"MsgRecentFileMissing", "The project \"%1\" no longer exists. It is taken off the list of recent projects."},
        // %1: the document's file.
        {"MsgFileChangedOnDisk",
         "%1 was changed by another program since it was opened or last saved.\r\nDo you want to replace it with "
         "this menu?\r\n\r\nYes replaces it, No saves this menu under another name, Cancel saves nothing."},
        {"MsgImportFilter",
         "Web Pages and Sitemaps (*.htm;*.html;*.xhtml;*.php;*.xml)|*.htm;*.html;*.xhtml;*.php;*.xml|"
         "All Files (*.*)|*.*"},
        // %1: the file; %2: the largest size in megabytes.
        {"MsgImportTooLarge", "\"%1\" is larger than %2 MB. Menus are imported from smaller pages and sitemaps."},
        // %1: the file.
        {"MsgImportNotText", "\"%1\" is neither a web page nor a sitemap."},
        // %1: the file; %2: the XML parser's reason and line.
        {"MsgImportBadSitemap", "The sitemap \"%1\" cannot be read: %2"},
        // %1: the file.
        {"MsgImportNoMenu", "No menu was found in \"%1\". A menu is a list or navigation bar of at least two links."},
        // %1: the file.
        {"MsgImportTooComplex", "\"%1\" is nested too deeply to be read."},
        // %1: where the menu stands ("nav#main"); %2: its line; %3: the number of items.
        {"MsgImportMenuEntry", "%1, line %2: %3 items"},
        // %1: "urlset" or "sitemapindex"; %2: the number of items.
        {"MsgImportSitemapEntry", "%1: %2 items"},
        {"MsgImportDefaultLook", "(Default look)"},
        // %1: the menu's name.
        {"MsgPageHoldsMenu", "This page already holds the menu \"%1\": Insert replaces it where it stands."},
        // %1: line numbers.
        {"MsgUnmarkedCode", "This page holds menu code without markers, written by an earlier version (line %1). It is left as it is.\r\nDo you want to add this menu beside it?"},
        // %1: the files, one per line.
        {"MsgMissingReferences", "The page will not find these files:\r\n%1\r\nDo you want to continue anyway?"},
        // %1 and %2: the image and script folders.
        {"MsgCopyDestination", "Images go to %1\r\nScripts go to %2"},
        // %1 to %5: counts of pages.
        {"MsgSiteSummary", "Updated %1, unchanged %2, skipped %3, failed %4 (%5 pages)."},
        // %1: the page being updated.
        {"MsgSiteProgress", "Updating %1"},
        // The texts Qt puts on the standard buttons of message boxes.
        {"MsgButtonYes", "&Yes"},
        {"MsgButtonNo", "&No"},
        {"MsgButtonCancel", "Cancel"},
        {"MsgButtonOk", "OK"},
    };
    return t;
}

std::array<std::string, kCount>& CurrentTexts() {
    static std::array<std::string, kCount> texts = [] {
        std::array<std::string, kCount> english;
        for (size_t i = 0; i < kCount; ++i) english[i] = MessageTable()[i].english;
        return english;
    }();
    return texts;
}
}  // namespace

const std::vector<MessageEntry>& MessageTable() {
    static const std::vector<MessageEntry> table = BuildTable();
    static_assert(kCount == 73, "every message has a line in the table");
    return table;
}

const MessageEntry& MessageEntryOf(Msg id) { return MessageTable()[size_t(id)]; }

const std::string& MessageText(Msg id) { return CurrentTexts()[size_t(id)]; }

void SetMessageText(Msg id, std::string text) { CurrentTexts()[size_t(id)] = std::move(text); }

void ResetMessageTexts() {
    for (size_t i = 0; i < kCount; ++i) CurrentTexts()[i] = MessageTable()[i].english;
}

std::vector<std::pair<std::string, std::string>> MessageLines() {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const MessageEntry& e : MessageTable()) lines.emplace_back(e.key, e.english);
    return lines;
}

void TranslateMessages(const Translator& lang) {
    for (size_t i = 0; i < kCount; ++i) CurrentTexts()[i] = lang.translate(CurrentTexts()[i]);
}

}  // namespace qv
