#pragma once
// Puts every file dialog of the main window in a sensible folder: the
// folder of the file chosen last, else the current document's folder, else
// the home folder (never the process's working folder). Wraps the window's
// prompts, so message boxes pass through unchanged.
#include <functional>
#include <string>

#include "app/app/user_prompts.h"

namespace qv {

class SettingsStore;

class StartFolderPrompts : public UserPrompts {
public:
    StartFolderPrompts(UserPrompts* inner, std::function<std::string()> documentFile);

    Answer askYesNoCancel(QWidget* parent, const QString& question) override;
    void showError(QWidget* parent, const QString& message) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& filter) override;
    // A save dialog that opens in folder; the choice is not remembered.
    QString saveFileNameIn(QWidget* parent, const QString& filter, const QString& folder);

    // The folder the next dialog opens in.
    QString nextFolder() const;
    // A file chosen in any dialog of the window (also the settings panels').
    void remember(const QString& chosen);

    // Keeps the folder of every chosen file in the settings, for the next run.
    void setStore(SettingsStore* store);

private:
    UserPrompts* inner_;
    SettingsStore* store_ = nullptr;
    std::function<std::string()> documentFile_;
    std::string lastChosen_;
};

}  // namespace qv
