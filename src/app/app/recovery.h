#pragma once
// Unsaved changes: kept as a recovery copy in the per-user data folder while
// the designer runs and when a signal ends it, offered when the designer
// next starts after a signal, a crash or kill -9.
#include <functional>
#include <string>

namespace qv {

class ExitSignalWatcher;
class MainWindow;
class UserPrompts;

// ~/.local/share/Halvik/Quorvane/recovery/ (the per-user data folder): kept
// across a reboot, unlike the temporary folder, since the signal that ends a
// designer is often the one of a logout or shutdown.
std::string RecoveryFolder();

// Writes the window's document into `recoveryFolder` when it has changes not
// yet saved (MainWindow::writeRecoveryCopy). Returns true when a copy was
// written; false with `error` empty when there was nothing to keep.
bool KeepRecoveryCopy(MainWindow& window, const std::string& recoveryFolder, std::string& error);

// Offers the newest recovery copy that no other designer is offering. Yes
// loads it as the document, modified and named after its own file; No
// deletes it; Cancel keeps it for the next start. Returns true when the
// document was recovered.
bool OfferRecoveryCopy(MainWindow& window, const std::string& recoveryFolder, UserPrompts& prompts);

// What SIGTERM, SIGINT and SIGHUP do: keep a recovery copy when there are
// unsaved changes, then close the window as Exit does, without questions.
void EndWithoutQuestions(MainWindow& window, const std::string& recoveryFolder);

// Ends `window` with EndWithoutQuestions on each signal the watcher reports,
// then calls `ended` with the signal's number (the designer leaves its event
// loops there).
void EndOnExitSignals(ExitSignalWatcher& watcher, MainWindow& window, const std::string& recoveryFolder,
                      std::function<void(int)> ended);

}  // namespace qv
