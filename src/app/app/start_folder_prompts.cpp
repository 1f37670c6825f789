/*
 * Wraps another UserPrompts. Message boxes pass straight through, while file dialogs first get a
 * start folder from nextFolder. A chosen path is kept as lastChosen_ and, once a store is set,
 * written to the LastFile setting. setStore loads the stored value only when nothing has been
 * chosen yet this run.
 */
#include "app/app/start_folder_prompts.h"

#include <QDir>
#include <QFileInfo>

#include "core/settings/dialog_folder.h"
#include "core/settings/recent_files.h"
#include "core/settings/settings_store.h"

namespace qv {

StartFolderPrompts::StartFolderPrompts(UserPrompts* inner, std::function<std::string()> documentFile)
    : inner_(inner), documentFile_(std::move(documentFile)) {}

Answer StartFolderPrompts::askYesNoCancel(QWidget* parent, const QString& question) {
    return inner_->askYesNoCancel(parent, question);
}

void StartFolderPrompts::showError(QWidget* parent, const QString& message) { inner_->showError(parent, message); }

QString StartFolderPrompts::nextFolder() const {
    // Gives DialogStartFolder the last choice, the document's file (empty without a callback), the
    // home folder with a trailing slash, and a test that a folder exists.
    return QString::fromStdString(DialogStartFolder(
        lastChosen_, documentFile_ ? documentFile_() : std::string(), (QDir::homePath() + "/").toStdString(),
        [](const std::string& folder) { return QFileInfo(QString::fromStdString(folder)).isDir(); }));
}

void StartFolderPrompts::remember(const QString& chosen) {
    // A cancelled dialog returns an empty string and leaves the last choice in place.
    if (chosen.isEmpty()) return;
    // Stored as an absolute path, so the choice does not depend on the working folder.
    lastChosen_ = QFileInfo(chosen).absoluteFilePath().toStdString();
    if (store_) WriteSetting(*store_, SettingName::LastFile, lastChosen_);
}

void StartFolderPrompts::setStore(SettingsStore* store) {
    store_ = store;
    // A choice already made in this run wins over the stored one.
    if (store_ && lastChosen_.empty()) lastChosen_ = store_->value(SettingName::LastFile);
}

// Does not call remember, so the next ordinary dialog does not open in this folder.
QString StartFolderPrompts::saveFileNameIn(QWidget* parent, const QString& filter, const QString& folder) {
    inner_->setStartFolder(folder);
    return inner_->saveFileName(parent, filter);
}

QString StartFolderPrompts::openFileName(QWidget* parent, const QString& filter) {
    inner_->setStartFolder(nextFolder());
    QString chosen = inner_->openFileName(parent, filter);
    remember(chosen);
    return chosen;
}

QString StartFolderPrompts::saveFileName(QWidget* parent, const QString& filter) {
    inner_->setStartFolder(nextFolder());
    QString chosen = inner_->saveFileName(parent, filter);
    remember(chosen);
    return chosen;
}

}  // namespace qv
