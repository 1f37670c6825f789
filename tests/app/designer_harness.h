#pragma once
// A designer main window for tests: its own working folder, an in-memory
// settings store and scripted answers in place of modal boxes and dialogs.
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "app/app/main_window.h"
#include "app/app/user_prompts.h"
#include "core/settings/settings_store.h"

namespace qv {

class ScriptedPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget*, const QString& question) override;
    void showError(QWidget*, const QString& message) override;
    QString openFileName(QWidget*, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& filter) override;

    std::deque<Answer> answers;      // taken in order; none left fails the test
    std::deque<QString> openNames;   // "" answers Cancel
    std::deque<QString> saveNames;
    QStringList questions;
    QStringList errors;
    QStringList filters;
    QStringList startFolders;  // the folder each file dialog was to open in
};

class DesignerHarness {
public:
    // The window is created at once unless `create` is false (for tests that
    // prepare the settings store first).
    explicit DesignerHarness(const QString& firstArgument = {}, bool create = true);
    ~DesignerHarness();

    void create();
    MainWindow& window() { return *window_; }
    QString workingFolder() const { return work_.path() + "/"; }
    QString tempPath(const QString& name) const { return files_.path() + "/" + name; }
    // Files in the working folder whose name ends with "Preview.htm".
    QStringList previewPages() const;
    // Waits until the preview has no load in progress.
    bool waitForPreview(int timeoutMs = 20000);
    // Two refresh ticks: the change is stored, then the preview follows.
    void settle();

    MemorySettingsStore store;
    ScriptedPrompts prompts;
    // The installation folder the window is created with (trailing "/").
    QString installFolder = QUORVANE_BIN_DIR;
    // The user's own templates folder ("" for the standard place); a fresh folder by default.
    QString userTemplatesFolder;
    // Where the window keeps recovery copies while changes settle; "" for none.
    QString recoveryFolder;

private:
    QString firstArgument_;
    QTemporaryDir work_;
    QTemporaryDir files_;
    std::unique_ptr<MainWindow> window_;
};

// The application object every designer test program needs.
int RunDesignerTests(int argc, char* argv[], QObject* testObject);

}  // namespace qv

#define QV_DESIGNER_TEST_MAIN(TestClass)                     \
    int main(int argc, char* argv[]) {                       \
        TestClass test;                                      \
        return qv::RunDesignerTests(argc, argv, &test);      \
    }
