/*
 * Ties the main window to recovery copies on disk. Writing a copy is left to the window. At start,
 * existing copies are claimed and offered one at a time. An exit signal first writes a copy and
 * only then closes the window, so the unsaved document still exists when it is written.
 */
#include "app/app/recovery.h"

#include <QStandardPaths>
#include <cstdio>

#include "app/app/exit_signals.h"
#include "app/app/main_window.h"
#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "core/document/document.h"
#include "core/document/recovery_files.h"
#include "core/support/file_io.h"

namespace qv {

std::string RecoveryFolder() {
    // The trailing slash lets callers append file names directly.
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString() + "/recovery/";
}

bool KeepRecoveryCopy(MainWindow& window, const std::string& recoveryFolder, std::string& error) {
    return window.writeRecoveryCopy(recoveryFolder, error);
}

bool OfferRecoveryCopy(MainWindow& window, const std::string& recoveryFolder, UserPrompts& prompts) {
    // Copies are taken in listed order, and those that cannot be claimed are skipped. The first
    // claimed copy ends the search on Yes, No or Cancel.
    for (const RecoveryCopy& copy : ListRecoveryCopies(recoveryFolder)) {
        RecoveryClaim claim;
        if (!claim.take(copy)) continue;  // a running designer's own, or another designer is offering it
        const QString name = copy.originalFile.empty() ? Message(Msg::Untitled)
                                                       : QString::fromStdString(copy.originalFile);
        switch (prompts.askYesNoCancel(&window, Message(Msg::RecoverChanges).arg(name))) {
            case Answer::Yes:
                if (!window.recoverDocument(QString::fromStdString(copy.projectPath),
                                            QString::fromStdString(copy.originalFile)))
                    return false;  // reported; the copy stays for another try
                DiscardRecoveryCopy(copy);
                return true;
            // No deletes the copy and returns false, so start-up goes on with its usual document.
            case Answer::No: DiscardRecoveryCopy(copy); return false;
            case Answer::Cancel: return false;
        }
    }
    return false;
}

void EndWithoutQuestions(MainWindow& window, const std::string& recoveryFolder) {
    std::string error;
    // Prints only when writing failed with a message. A false result with an empty error means
    // there were no changes to keep.
    if (!KeepRecoveryCopy(window, recoveryFolder, error) && !error.empty())
        std::fprintf(stderr, "quorvane: cannot keep a recovery copy: %s\n", error.c_str());
    // The window closes whether or not a copy was written.
    window.closeWithoutQuestions();
}

void EndOnExitSignals(ExitSignalWatcher& watcher, MainWindow& window, const std::string& recoveryFolder,
                      std::function<void(int)> ended) {
    // recoveryFolder and ended are captured by value so they outlive the caller's variables. The
    // window is the context object, so the slot is dropped once the window is destroyed.
    QObject::connect(&watcher, &ExitSignalWatcher::exitRequested, &window,
                     [&window, recoveryFolder, ended](int signalNumber) {
                         EndWithoutQuestions(window, recoveryFolder);
                         // ended runs only after the window has been asked to close.
                         ended(signalNumber);
                     });
}

}  // namespace qv
