#pragma once
// A publish wizard for tests: a folder of its own with pictures, a web site
// and an installation folder, an in-memory settings store, and scripted
// answers in place of message boxes and file dialogs.
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "app/publish/publish_prompts.h"
#include "app/publish/publish_wizard.h"
#include "core/settings/settings_store.h"

namespace qv {

class ScriptedPublishPrompts : public PublishPrompts {
public:
    void warn(QWidget*, const QString& message) override;
    bool askYesNo(QWidget*, const QString& question, MessageKind kind) override;
    QString openFileName(QWidget*, const QString& startName, const QString& filter) override;
    QString saveFileName(QWidget*, const QString& startName, const QString& filter) override;
    QString chooseFolder(QWidget*, const QString& title, const QString& label,
                         const QString& startFolder) override;
    void openPage(QWidget*, const QString& pageFile) override { openedPages << pageFile; }

    std::deque<bool> answers;  // Yes is true; taken in order, none left fails the test
    std::deque<QString> openNames, saveNames, folders;  // "" answers Cancel
    QStringList warnings;
    QStringList openedPages;
    QStringList questions;
    QList<MessageKind> questionKinds;
    QStringList dialogs;  // "open|start|filter", "save|start|filter", "folder|title|label|start"
};

class PublishHarness {
public:
    // installFolder "" gives a made-up installation in the test's folder
    // (res/menu.js and res/blank.gif with known contents).
    explicit PublishHarness(const QString& installFolder = {});
    ~PublishHarness();

    QString path(const QString& relative) const { return dir_.path() + "/" + relative; }
    QString installFolder() const { return installFolder_; }
    void writeFile(const QString& relative, const QByteArray& contents) const;
    QByteArray readFile(const QString& relative) const;

    // The example menu with a picture as the icon of "Home" and as every
    // sub-menu arrow, and the given web path settings.
    PublishSource source(const std::string& imagePath, const std::string& scriptPath) const;

    PublishWizard& open(const PublishSource& source);
    PublishWizard& wizard() { return *wizard_; }
    template <class T>
    T* find(const char* name) const {
        T* w = wizard_->findChild<T*>(name);
        if (!w) qFatal("no control named %s", name);
        return w;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    WizardPage page() const { return wizard_->currentPage(); }
    // next (or Back) as the user clicks it: nothing happens while it is disabled.
    WizardPage next();
    WizardPage back();
    // From the welcome page to the first page of a way.
    WizardPage start(PublishWay way);
    // A web page in the site folder; returns its path.
    QString writePage(const QString& name = "site/index.htm") const;

    MemorySettingsStore store;
    ScriptedPublishPrompts prompts;

private:
    QTemporaryDir dir_;
    QString installFolder_;
    std::unique_ptr<PublishWizard> wizard_;
};

inline constexpr const char* kTestRuntime = "// menu run-time for tests\n";
inline constexpr const char* kTestPage =
    "<html>\r\n<head>\r\n<title>Shop</title>\r\n</head>\r\n<body>\r\n<p>Welcome</p>\r\n</body>\r\n</"
    "html>\r\n";

int RunPublishTests(int argc, char* argv[], QObject* testObject);

}  // namespace qv

#define QV_PUBLISH_TEST_MAIN(TestClass)                \
    int main(int argc, char* argv[]) {                 \
        TestClass test;                                \
        return qv::RunPublishTests(argc, argv, &test); \
    }
