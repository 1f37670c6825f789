/*
 * Runs the publish wizard's behaviour, taking the current menu through a stack of pages to a web
 * page, a code listing, an include file or a folder of copied resources. Next and Back go through
 * position_, which picks each following page from the chosen way. checkBeforeNext does a page's
 * work when the user leaves it (reading the page, copying, writing the include file) and can keep
 * the user there. enterPage fills the page being shown. The menu script and its markup are built
 * once, on first use, and shared by the code boxes, the include file and the place-menu page.
 * Histories of typed paths are read from the settings store at start and saved only after the step
 * that used them succeeds.
 */
#include "app/publish/publish_wizard.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "app/app/accessible_names.h"
#include "app/lang/form_texts.h"
#include "app/publish/history_combo.h"
#include "app/publish/place_menu_page.h"
#include "app/publish/publish_messages.h"
#include "app/publish/publish_prompts.h"
#include "core/publish/include_file_name.h"
#include "core/publish/menu_block.h"
#include "core/publish/page_lines.h"
#include "core/publish/resource_path_page.h"
#include "core/publish/script_tags.h"
#include "core/script/menu_script_writer.h"
#include "core/script/nav_markup.h"
#include "core/script/resources.h"
#include "core/script/web_paths.h"
#include "core/settings/history_list.h"
#include "core/support/file_io.h"
#include "core/support/text.h"

namespace qv {

// Converts a standard string to a QString through Qt's UTF-8 reading, for every text passed from
// the core code into widgets.
static QString Q(const std::string& text) { return QString::fromStdString(text); }

// The code boxes show line breaks the way the editor keeps them.
static QString BoxText(const std::string& code) { return Q(code).replace("\r\n", "\n"); }

// The source is moved in, while the settings store and prompts are held by reference and must
// outlive the dialog.
PublishWizard::PublishWizard(PublishSource source, SettingsStore& store, PublishPrompts& prompts, QWidget* owner)
    : QDialog(owner), source_(std::move(source)), store_(store), prompts_(prompts) {
    // The window is built first, because loadHistories fills combo boxes that buildWindow creates.
    buildWindow();
    loadHistories();
    // Going through showPage also sets the buttons and runs enterPage for the welcome page.
    showPage(WizardPage::tbWelcome);
}

PublishWizard::~PublishWizard() = default;

// Each of the four fields gets its own list from the store, kept in a member so later additions
// can be saved back under the same name.
void PublishWizard::loadHistories() {
    pageHistory_ = LoadHistory(store_, HistoryName::PageFile);
    jsHistory_ = LoadHistory(store_, HistoryName::JsFile);
    imageHistory_ = LoadHistory(store_, HistoryName::ImageFile);
    scriptHistory_ = LoadHistory(store_, HistoryName::ScriptPath);
    SetHistoryItems(cboPageFile_, pageHistory_);
    SetHistoryItems(cboJsFile_, jsHistory_);
    SetHistoryItems(cboImagePath_, imageHistory_);
    SetHistoryItems(cboScriptPath_, scriptHistory_);
    // The last page published into is the likeliest next one.
    if (!pageHistory_.empty()) cboPageFile_->setEditText(Q(pageHistory_.front()));
}

// Builds the script only on the first call and caches it in script_; later calls return the same
// vector, so a change to the source after that is not seen.
const std::vector<std::string>& PublishWizard::publishScript() {
    if (!script_) {
        ScriptWriterSettings settings;
        settings.flags = PublishMode;
        settings.imagePath = WebFolder(source_.paths.imagePath);
        settings.linkPrefix = source_.paths.linkPrefix;
        settings.installFolder = source_.installFolder;
        // The writer is set to publish mode and given the web image folder and link prefix, so the
        // script points where the published files will be.
        auto writer = MenuScriptWriter::fromText(source_.projectText, settings);
        script_ = writer->buildScript();
        // The markup comes from the same writer's records, so it always matches the cached script.
        markup_ = NavMarkup(writer->scriptRecords());
    }
    return *script_;
}

// Calls publishScript first because the markup is filled only as a side effect of building the
// script.
const std::string& PublishWizard::publishMarkup() {
    publishScript();
    return *markup_;
}

PublishWay PublishWizard::chosenWay() const {
    // Index i is cast to PublishWay, so the radio buttons must stay in the same order as the
    // enum's values, as buildTypePage adds them.
    for (int i = 0; i < 4; ++i)
        if (rdoWays_[i]->isChecked()) return PublishWay(i);
    // Reached only if no button is checked; the first one is checked when the page is built.
    return PublishWay::InsertIntoPage;
}

std::string PublishWizard::pageFile() const {
    // Typed names count from the current folder, as the existence check does.
    QString typed = cboPageFile_->currentText();
    // An empty field gives an empty string, which callers treat as having no page; otherwise a
    // relative name such as "index.html" is made absolute against the current folder.
    return typed.isEmpty() ? std::string() : QFileInfo(typed).absoluteFilePath().toStdString();
}

// ---------------------------------------------------------------- navigation

void PublishWizard::next() {
    // On the last page the Next button reads Finished and closes the dialog as accepted.
    if (position_.page() == WizardPage::tbFinished) {
        accept();
        return;
    }
    // checkBeforeNext sets skipNext, and position_.next uses it with the chosen way to pick the
    // page that follows.
    bool skipNext = false;
    if (!checkBeforeNext(skipNext)) return;
    showPage(position_.next(chosenWay(), skipNext));
}

void PublishWizard::back() {
    // The place-menu page may refuse to be left; Back then does nothing.
    if (position_.page() == WizardPage::tbPlaceMenu && !placeMenu_->leave(false)) return;
    showPage(position_.back());
}

bool PublishWizard::checkBeforeNext(bool& skipNext) {
    // Pages with no case need no check and always let Next through.
    switch (position_.page()) {
        case WizardPage::tbFile:
            // Next stays disabled until the page exists; it may have gone since.
            if (!QFileInfo(cboPageFile_->currentText()).isFile()) {
                // Disables Next again so the button agrees with the file that is now missing.
                updateNextEnabled();
                return false;
            }
            {
                // A page that cannot take the menu is refused before anything is copied.
                std::string bytes, error;
                // Reads the whole page and checks its encoding; either failure leaves an error
                // text that is shown as it stands.
                if (!ReadWholeFile(pageFile(), bytes, error) || !CheckPageEncoding(pageFile(), bytes, error)) {
                    prompts_.warn(this, Q(error));
                    return false;
                }
            }
            // The page goes into the history only once it is accepted, and the combo is refilled
            // to show the new order.
            AddToHistory(pageHistory_, FieldText(cboPageFile_), store_, HistoryName::PageFile);
            SetHistoryItems(cboPageFile_, pageHistory_);
            return true;
        case WizardPage::tbCopyRes:
            // An unchecked box means nothing is copied now, so skipNext is set.
            skipNext = !chkCopyNow_->isChecked();
            // Nothing is copied: the page's references must find the files as they are.
            return !skipNext || confirmReferences(false);
        case WizardPage::tbResPath:
            // References are checked first, so a user who declines in the prompt stops before any
            // file is copied.
            return confirmReferences(true) && copyResources();
        case WizardPage::tbPlaceMenu:
            // Passing true asks the page to finish its work before moving on.
            return placeMenu_->leave(true);
        case WizardPage::tbIncludeFile:
            return writeIncludeFile();
        default:
            return true;
    }
}

// The stacked widget index is the WizardPage value, which relies on buildWindow adding the pages
// in enum order.
void PublishWizard::showPage(WizardPage page) {
    pages_->setCurrentIndex(int(page));
    WizardButtons buttons = ButtonsOnPage(page);
    btnBack_->setEnabled(buttons.backEnabled);
    btnCancel_->setEnabled(buttons.cancelEnabled);
    // The same button shows Next or Finished as ButtonsOnPage decides for that page.
    btnNext_->setText(buttons.finishedCaption ? Message(Msg::Finished) : Message(Msg::Next));
    updateNextEnabled();
    // enterPage runs last, so a page that fails on entry can call showPage again for the previous
    // page.
    enterPage(page);
}

void PublishWizard::updateNextEnabled() {
    // Only the page-file page gates Next, and only on the typed path naming an existing file.
    btnNext_->setEnabled(position_.page() != WizardPage::tbFile || QFileInfo(cboPageFile_->currentText()).isFile());
}

bool PublishWizard::confirmReferences(bool copying) {
    // The copying flag and the typed folders are passed on so MissingPageReferences can work out
    // where each resource would be found.
    if (position_.way() != PublishWay::InsertIntoPage) return true;  // no page to check against
    ReferenceCheck check;
    check.pageFile = pageFile();
    check.imagePath = source_.paths.imagePath;
    check.scriptPath = source_.paths.scriptPath;
    // The rows of the resource list give each file name (column 0) and source path (column 1).
    for (int i = 0; i < lstResources_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstResources_->topLevelItem(i);
        check.entries.push_back({row->text(0).toStdString(), row->text(1).toStdString()});
    }
    check.copying = copying;
    check.imageFolder = FieldText(cboImagePath_);
    check.scriptFolder = FieldText(cboScriptPath_);
    check.samePathText = MessageText(Msg::SamePathWithPage);
    std::vector<MissingReference> missing = MissingPageReferences(check);
    // With nothing missing, no prompt is shown.
    if (missing.empty()) return true;
    QStringList lines;
    // Each missing reference is listed with the path where it was expected, for example "logo.gif
    // (C:/site/images/logo.gif)".
    for (const MissingReference& m : missing) lines << Q(m.reference) + "  (" + Q(m.expectedPath) + ")";
    // Answering yes goes on with the missing references, and no keeps the user on the page.
    return prompts_.askYesNo(this, Message(Msg::MissingReferences).arg(lines.join("\n")), MessageKind::Warning);
}

void PublishWizard::enterPage(WizardPage page) {
    switch (page) {
        case WizardPage::tbPlaceMenu: {
            std::string error;
            // An empty page name, from a cleared field, also ends up here as a failure.
            if (!placeMenu_->enter(pageFile(), error)) {
                // Found a moment ago but unreadable now: choose again.
                prompts_.warn(this, Q(error));
                // Sends the user back to the page before.
                showPage(position_.back());
            }
            break;
        }
        case WizardPage::tbFile:
            cboPageFile_->setFocus();
            break;
        case WizardPage::tbIncludeFile:
            cboJsFile_->setFocus();
            break;
        case WizardPage::tbCopyRes:
            // The list is rebuilt each time the page is entered, so going back and forth neither
            // duplicates rows nor keeps stale ones.
            fillResourceList();
            break;
        case WizardPage::tbResPath:
            fillPathPage();
            break;
        case WizardPage::tbCopyCodeHeader:
            memHeadCode_->setPlainText(BoxText(MarkedHeadCode(source_.menuName, source_.paths.scriptPath)));
            break;
        case WizardPage::tbCopyCodeBody:
            // Building this box can trigger the first build of the script.
            memBodyCode_->setPlainText(BoxText(MarkedCopyCodeBody(source_.menuName, publishScript(), publishMarkup())));
            break;
        case WizardPage::tbIncludeCode:
            memIncludeHead_->setPlainText(BoxText(MarkedHeadCode(source_.menuName, source_.paths.scriptPath)));
            // The body box depends on the include file name and the checkbox, so it is rebuilt
            // from their current state.
            showIncludeBody();
            break;
        case WizardPage::tbFinished:
            fillFinishedPage();
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------- pages

void PublishWizard::fillResourceList() {
    // The list is cleared first because the page can be entered more than once in a run.
    lstResources_->clear();
    std::vector<std::string> files = ResourceFiles(source_.nodeRecords, source_.installFolder);
    // Runtime files from the install folder are listed after the files the menu's nodes refer to.
    for (const std::string& f : RuntimeFiles(source_.installFolder)) files.push_back(f);
    for (const ResourceEntry& entry : ResourceEntries(files)) {
        auto* row = new QTreeWidgetItem(lstResources_, {Q(entry.fileName), Q(entry.sourcePath)});
        // The tooltip shows the full source path when the column is too narrow to show it.
        row->setToolTip(1, Q(entry.sourcePath));
    }
    // A field naming something other than a picture stays off the list, and
    // the user is told which field and file it is.
    QStringList refused;
    // Each refused resource gives one message, and they are shown together in a single warning,
    // separated by blank lines.
    for (const RefusedResource& r : RefusedResources(source_.nodeRecords)) refused << Q(r.message);
    if (!refused.isEmpty()) prompts_.warn(this, refused.join("\n\n"));
    // Where the files will go, as the next page proposes it.
    fillPathPage();
    auto shown = [this](const QComboBox* field) {
        const QString text = field->currentText();
        if (text == Message(Msg::SamePathWithPage) || text.isEmpty())
            return pageFile().empty() ? Message(Msg::SamePathWithPage) : Q(FolderOfPath(pageFile()));
        return text;
    };
    // The message takes the image folder as its first argument and the script folder as its
    // second; Windows line breaks are made plain for the label.
    lblCopyDestination_->setText(
        Message(Msg::CopyDestination).arg(shown(cboImagePath_), shown(cboScriptPath_)).replace("\r\n", "\n"));
}

void PublishWizard::fillPathPage() {
    ResourcePathRequest request;
    // The insert way lets the view base the proposed folders on the page file.
    request.insertIntoPage = position_.way() == PublishWay::InsertIntoPage;
    request.pageFile = pageFile();
    request.imagePath = source_.paths.imagePath;
    request.scriptPath = source_.paths.scriptPath;
    request.samePathText = MessageText(Msg::SamePathWithPage);
    // ResourcePathPage decides every value and whether each folder can be edited; this method only
    // copies the result into the widgets.
    ResourcePathView view = ResourcePathPage(request);
    lblRootPath_->setText(Q(view.rootPath));
    lblImagePath_->setText(Q(view.imagePathValue));
    lblScriptPath_->setText(Q(view.scriptPathValue));
    // Overwrites whatever is typed in the two folder fields each time the page is filled.
    cboImagePath_->setEditText(Q(view.imageFolder));
    cboScriptPath_->setEditText(Q(view.scriptFolder));
    cboImagePath_->setEnabled(view.imageEnabled);
    // Each Browse button is enabled together with its field.
    btnBrowseImage_->setEnabled(view.imageEnabled);
    cboScriptPath_->setEnabled(view.scriptEnabled);
    btnBrowseScript_->setEnabled(view.scriptEnabled);
    // Resets the bar so a copy made earlier in the run no longer shows as done.
    pbCopy_->setValue(0);
}

bool PublishWizard::copyResources() {
    const std::string imageFolder = FieldText(cboImagePath_);
    const std::string scriptFolder = FieldText(cboScriptPath_);
    const std::string page = pageFile();
    // "N/A" means the page's folder; without a page the files would land in
    // whatever folder the designer runs in.
    const std::string& samePath = MessageText(Msg::SamePathWithPage);
    // Either folder set to N/A with no page chosen is refused before anything is copied.
    if (page.empty() && (imageFolder == samePath || scriptFolder == samePath)) {
        prompts_.warn(this, Message(Msg::DirCreateFail));
        return false;
    }
    // The entries are taken from the list widget, the same rows the user saw on the previous page.
    std::vector<ResourceEntry> entries;
    for (int i = 0; i < lstResources_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lstResources_->topLevelItem(i);
        entries.push_back({row->text(0).toStdString(), row->text(1).toStdString()});
    }
    CopyProgress progress;
    // One step per copied file, ending full.
    progress.start = [this](int maximum) {
        // The range is one more than the maximum given, so for a maximum of 3 the range is 0 to 4.
        pbCopy_->setRange(0, maximum + 1);
        pbCopy_->setValue(0);
    };
    progress.step = [this] { pbCopy_->setValue(pbCopy_->value() + 1); };
    CopyResult result =
        CopyResources(entries, imageFolder, scriptFolder, page, progress, samePath);
    // A failure of the copy as a whole shows its message and keeps the user on the page.
    if (!result.ok) {
        prompts_.warn(this, Q(result.message));
        return false;
    }
    // A file that did not arrive stops here, before the page is changed.
    if (!result.failedCopies.empty()) {
        QString list;
        for (const std::string& f : result.failedCopies) list += "\n" + Q(f);
        prompts_.warn(this, Message(Msg::FilesNotCopied) + list);
        return false;
    }
    written_.clear();  // copied again after going back: the last copy counts
    // Each entry's destination is worked out again from the same folders and page, for the list on
    // the last page.
    for (const ResourceEntry& entry : entries)
        written_.push_back(
            {entry.fileName, ResourceDestination(entry, imageFolder, scriptFolder, page, samePath)});
    // The folder histories are updated only after every file has been copied.
    AddToHistory(imageHistory_, imageFolder, store_, HistoryName::ImageFile);
    SetHistoryItems(cboImagePath_, imageHistory_);
    AddToHistory(scriptHistory_, scriptFolder, store_, HistoryName::ScriptPath);
    SetHistoryItems(cboScriptPath_, scriptHistory_);
    return true;
}

bool PublishWizard::writeIncludeFile() {
    const std::string path = FieldText(cboJsFile_);
    // Overwriting an existing file needs a yes; no stays on the page and writes nothing.
    if (QFileInfo::exists(Q(path)) && !prompts_.askYesNo(this, Message(Msg::Overwrite), MessageKind::Warning))
        return false;
    std::string error;
    // The file text is built from the cached publish script.
    if (!WriteFileAtomically(path, IncludeFileText(publishScript()), error)) {
        prompts_.warn(this, Q(error));
        return false;
    }
    // The path joins the history only after the file is written.
    AddToHistory(jsHistory_, path, store_, HistoryName::JsFile);
    SetHistoryItems(cboJsFile_, jsHistory_);
    return true;
}

void PublishWizard::showIncludeBody() {
    // IncludeTag builds the script tag from the include file path, using the script path setting
    // only when the box is checked.
    memIncludeBody_->setPlainText(BoxText(MarkedIncludeTag(
        source_.menuName, IncludeTag(FieldText(cboJsFile_), chkUseScriptPath_->isChecked(), source_.paths.scriptPath), publishMarkup())));
}

void PublishWizard::fillFinishedPage() {
    lstWritten_->clear();
    // The page counts as written only on the insert way and only if the place-menu page reports it
    // saved.
    const bool pageWritten = position_.way() == PublishWay::InsertIntoPage && placeMenu_->saved();
    if (pageWritten) {
        const std::string page = pageFile();
        // The page row comes first and is set in bold.
        auto* row = new QTreeWidgetItem(lstWritten_, {Q(FileNamePart(page)), Q(page)});
        QFont bold = row->font(0);
        bold.setBold(true);
        row->setFont(0, bold);
    }
    // The include file is listed only on the include way; writeIncludeFile has already written it
    // by this point.
    if (position_.way() == PublishWay::IncludeFile) {
        const std::string include = FieldText(cboJsFile_);
        new QTreeWidgetItem(lstWritten_, {Q(FileNamePart(include)), Q(include)});
    }
    // Then each copied resource with its destination, as recorded by the last successful copy.
    for (const auto& [name, where] : written_) new QTreeWidgetItem(lstWritten_, {Q(name), Q(where)});
    // Open Page is offered only when a page was written.
    btnOpenPage_->setVisible(pageWritten);
}

// ------------------------------------------------------------ small commands

void PublishWizard::browsePageFile() {
    QString chosen = prompts_.openFileName(this, cboPageFile_->currentText(), Message(Msg::WebPageFilter));
    // An empty result means the dialog was cancelled, so the field keeps its text; the same holds
    // for the other Browse commands.
    if (!chosen.isEmpty()) cboPageFile_->setEditText(chosen);
}

void PublishWizard::browseIncludeFile() {
    QString chosen = prompts_.saveFileName(this, cboJsFile_->currentText(), Message(Msg::JsFilter));
    // The chosen name gets a .js extension from WithJsExtension before it is shown.
    if (!chosen.isEmpty()) cboJsFile_->setEditText(Q(WithJsExtension(chosen.toStdString())));
}

void PublishWizard::browseFolder(QComboBox* field) {
    QString chosen = prompts_.chooseFolder(this, Message(Msg::DirTitle), Message(Msg::DirCaption), field->currentText());
    if (!chosen.isEmpty()) field->setEditText(chosen);
}

// Opens the page through the prompts object, using the same absolute path as pageFile.
void PublishWizard::openPage() { prompts_.openPage(this, Q(pageFile())); }

void PublishWizard::copyAll(QPlainTextEdit* box) {
    // Selecting everything first makes copy place the whole text on the clipboard.
    box->selectAll();
    box->copy();
}

void PublishWizard::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The translated_ flag makes translation happen on the first show only, not each time the
    // dialog is shown again.
    if (translated_) return;
    translated_ = true;
    // Translation happens after the base show event, when every page widget already exists.
    TranslateAndNameWindow(this);
}

}  // namespace qv
