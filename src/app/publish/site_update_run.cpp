/*
 * Runs a whole-site update of a published menu in three stages. It counts the pages below the
 * folder, copies the menu's resource and runtime files once into the image and script folders
 * resolved from the site's top page, then rewrites each page that holds the menu through
 * UpdateSitePages while a cancellable, window-modal progress dialog is shown. A failed count or
 * any failed copy ends the run before any page is touched, and report.copied records whether the
 * copy stage passed. Every path ends in prompts.warn with the report text.
 */
#include "app/publish/site_update_run.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QStringList>

#include "app/publish/publish_messages.h"
#include "app/publish/publish_prompts.h"
#include "app/publish/publish_wizard.h"
#include "core/publish/resource_path_page.h"
#include "core/script/menu_script_writer.h"
#include "core/script/resources.h"
#include "core/script/web_paths.h"
#include "core/support/install_dir.h"

namespace qv {

// Turns the core layer's std::string paths and messages into QString for dialogs and message text.
static QString Q(const std::string& text) { return QString::fromStdString(text); }

SiteUpdateReport RunSiteUpdate(QWidget* parent, const PublishSource& source, const std::string& folder,
                               PublishPrompts& prompts) {
    SiteUpdateReport report;
    std::string error;
    size_t total = 0;
    // A failed count returns with only the error text, so report.copied stays false and the
    // summary keeps its defaults.
    if (!CountSitePages(folder, total, error)) {
        report.text = Q(error);
        prompts.warn(parent, report.text);
        return report;
    }

    // The files first, once for the whole site: no page is changed unless
    // everything it loads is in place.
    const std::string topPage = JoinFolder(folder, "index.htm");
    // Both targets are resolved against index.htm in the site folder, so the project's ImagePath
    // and ScriptPath land relative to the site's top folder.
    const std::string imageFolder = DefaultPublishFolder(topPage, source.paths.imagePath);
    const std::string scriptFolder = DefaultPublishFolder(topPage, source.paths.scriptPath);
    std::vector<std::string> files = ResourceFiles(source.nodeRecords, source.installFolder);
    // Runtime files are appended after the node resources, so a single CopyResources call places
    // both sets.
    for (const std::string& f : RuntimeFiles(source.installFolder)) files.push_back(f);
    CopyResult copied = CopyResources(ResourceEntries(files), imageFolder, scriptFolder, topPage);
    // There are two failure shapes. If ok is false, the copy's own message is used; if ok is true
    // but some copies failed, the generic message is used. In both cases each failed path is added
    // on its own line.
    if (!copied.ok || !copied.failedCopies.empty()) {
        report.text = copied.ok ? Message(Msg::FilesNotCopied) : Q(copied.message);
        for (const std::string& f : copied.failedCopies) report.text += "\n" + Q(f);
        prompts.warn(parent, report.text);
        return report;
    }
    report.copied = true;

    ScriptWriterSettings settings;
    settings.flags = PublishMode;
    settings.imagePath = WebFolder(source.paths.imagePath);
    settings.linkPrefix = source.paths.linkPrefix;
    settings.installFolder = source.installFolder;
    MenuCode code;
    code.name = source.menuName;
    code.scriptPath = source.paths.scriptPath;
    // The script is built once, in publish mode, and the same MenuCode is written into every page.
    code.script = MenuScriptWriter::fromText(source.projectText, settings)->buildScript();

    QProgressDialog progress(Message(Msg::SiteProgress).arg(Q(folder)), Message(Msg::ButtonCancel), 0,
                             int(std::max<size_t>(total, 1)), parent);
    progress.setObjectName("dlgSiteProgress");
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // With auto close and auto reset off, reaching the maximum neither hides nor rewinds the
    // dialog during the run; it is closed explicitly after the loop.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QStringList problems;
    // Runs for each page: it keeps any page message, moves the bar, and pumps events so the Cancel
    // click is seen. It returns false once Cancel has been pressed.
    const bool listed = UpdateSitePages(folder, code, [&](const SitePage& page) {
        if (!page.message.empty()) problems << Q(page.message);
        progress.setMaximum(int(page.total));
        progress.setValue(int(page.index));
        progress.setLabelText(Message(Msg::SiteProgress).arg(Q(page.path)));
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    }, report.summary, error);
    progress.close();

    const SiteSummary& s = report.summary;
    report.text = Message(Msg::SiteSummary)
                      .arg(s.updated)
                      .arg(s.unchanged)
                      .arg(s.skipped)
                      .arg(s.failed)
                      .arg(s.pages);
    // A listing error is put ahead of the per-page messages, but the summary counts are still
    // reported.
    if (!listed) problems.prepend(Q(error));
    if (!problems.isEmpty()) report.text += "\n\n" + problems.join("\n");
    prompts.warn(parent, report.text);
    return report;
}

}  // namespace qv
