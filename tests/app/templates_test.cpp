// Templates in the designer: the chooser (listing, settle delay, preview on
// the default page, the start-up box), starting an untitled menu from a
// template, the chooser at start-up, and Save Template.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/app/messages.h"
#include "app/templates/template_chooser.h"
#include "core/model/records.h"
#include "core/model/tree_editor.h"
#include "core/preview/preview_page.h"
#include "core/settings/app_settings.h"
#include "designer_harness.h"

using namespace qv;

namespace {

// Project text that every fixture template starts with. The records added after it are numbered
// mi0, mi1 and so on, and each line ends with CRLF.
const QByteArray kHeader = "[ver]\r\nver=1.1\r\n[global]\r\nImagePath=\r\nScriptPath=\r\nLinkPrefixion=\r\n[menu]\r\n";

// Creates any missing parent folders first, so the first write into templates/ also makes that
// folder. A failed open or a short write stops the whole run with qFatal instead of letting a
// later comparison fail with no clear cause.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison or contains() check.
QString ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Builds the smallest project the chooser accepts: the header, the default global record as mi0,
// and one item record with the given caption as mi1. The first test later searches the built
// preview page for that caption.
QByteArray OneItemTemplate(const std::string& caption) {
    IdCounter c = 0;
    return kHeader + "mi0=" + QByteArray::fromStdString(DefaultGlobalRecord()) + "\r\nmi1=" +
           QByteArray::fromStdString(DefaultItemRecord("0", caption, c)) + "\r\n";
}

// An installation folder of its own: templates/ with the given files, res/
// borrowed from the build.
struct FixtureInstall {
    // The folder is removed with the fixture, so each test's installation lasts only as long as
    // its scope.
    QTemporaryDir dir;
    explicit FixtureInstall(const std::vector<std::pair<QString, QByteArray>>& files) {
        for (const auto& [name, bytes] : files) WriteFile(dir.path() + "/templates/" + name, bytes);
        // res/ is a symbolic link to the build's res folder, so a preview built for this
        // installation refers to real scripts and images under this installation's own path.
        QFile::link(QUORVANE_BIN_DIR "res", dir.path() + "/res");
    }
    // The trailing slash matters, because callers append "templates/..." and "res/..." directly.
    std::string folder() const { return (dir.path() + "/").toStdString(); }
};

// A stand-in for the main window's side of the chooser, recording what the
// chooser asked of it.
struct FakeHost {
    MemorySettingsStore store;
    ScriptedPrompts prompts;
    QTemporaryDir work;
    PreviewOptions option;
    // Filled from option at each build, so the test can tell which page the chooser had set while
    // building.
    std::vector<std::string> pageFilesSeen;  // PreviewFile while each page was built
    // The output path given to each build, in call order.
    std::vector<std::string> outputs;

    // The lambdas capture this, so the FakeHost must outlive any chooser made from the returned
    // host; every test declares it before the chooser.
    TemplateChooserHost host(const std::string& installFolder) {
        // A user page is set up front, so the test can check that the chooser swaps it out for the
        // build and puts it back afterwards.
        option.previewFile = "/home/user/site/index.htm";
        option.bgColor = "#FFFFFF";
        TemplateChooserHost h;
        h.installFolder = installFolder;
        h.workingFolder = (work.path() + "/").toStdString();
        h.store = &store;
        h.prompts = &prompts;
        h.readPreviewOption = [this] { return option; };
        h.writePreviewOption = [this](const PreviewOptions& o) { option = o; };
        // Records the preview file and output path at each call, then builds for real with site
        // addresses. It returns the page address on success and an empty string on failure, with
        // error filled in by BuildPreviewPage.
        h.buildPreviewPage = [this](const std::vector<std::string>& lines, const std::string& res,
                                    const std::string& out, std::string& error) {
            pageFilesSeen.push_back(option.previewFile);
            outputs.push_back(out);
            PreviewPageOptions page;
            page.siteAddresses = true;
            std::string address;
            return BuildPreviewPage(lines, res, out, page, address, error) ? address : std::string();
        };
        return h;
    }
};

// Runs body on the chooser as soon as it is the modal window, while trigger
// runs (and opens it, or not). Returns whether the chooser was seen.
bool WithChooser(const std::function<void()>& trigger, const std::function<void(TemplateChooser&)>& body) {
    // Polls every 5 ms from the event loop that the chooser's modal run spins inside trigger. Once
    // the active modal widget is a chooser, the timer stops, so body runs once; the chooser is
    // then rejected if body left it open, letting trigger return. If trigger never opens a
    // chooser, seen stays false.
    bool seen = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<TemplateChooser*>(QApplication::activeModalWidget());
        if (!chooser) return;
        watch.stop();
        seen = true;
        body(*chooser);
        if (chooser->isVisible()) chooser->reject();
    });
    watch.start();
    trigger();
    // Stopped here too for the case where no chooser ever appeared.
    watch.stop();
    return seen;
}

QListWidget* List(TemplateChooser& c) { return c.findChild<QListWidget*>("lstTemplates"); }
void Click(TemplateChooser& c, const char* button) { c.findChild<QPushButton*>(button)->click(); }
// findItems(...).value(0) gives null for a name that is not listed, so a wrong name passes null to
// setCurrentItem instead of failing at this line.
void Select(TemplateChooser& c, const QString& name) {
    QListWidget* list = List(c);
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
}

}  // namespace

// Each slot builds its own installation, host or designer harness, so no state carries over
// between tests.
class TemplatesTest : public QObject {
    Q_OBJECT
private slots:
    void listsProjectFilesByNameAndPreviewsOnceSettled() {
        FixtureInstall install({{"Blue.qvx", OneItemTemplate("Blue Home")},
                                {"Amber.qvx", OneItemTemplate("Amber Home")},
                                {"notes.txt", "not a template"}});
        FakeHost fake;
        TemplateChooser chooser(fake.host(install.folder()));
        QCOMPARE(chooser.minimumSize(), QSize(501, 401));
        // Blue.qvx is written first, yet Amber comes first and notes.txt is missing: the list
        // holds project files only, sorted, without the extension.
        QCOMPARE(chooser.templateNames(), (QStringList{"Amber", "Blue"}));
        chooser.show();
        // The first entry is current and selected as soon as the chooser is shown.
        QCOMPARE(List(chooser)->currentRow(), 0);
        QVERIFY(List(chooser)->currentItem()->isSelected());
        // The 500 ms settle period. Each 200 ms wait below is shorter, so every new selection
        // restarts the wait before it ends: no builds after about 400 ms, then one build about 500
        // ms after the last selection.
        QCOMPARE(chooser.previewTimer()->interval(), 500);

        // Moving through the list builds nothing until one entry stays for a full period.
        Select(chooser, "Blue");
        QTest::qWait(200);
        Select(chooser, "Amber");
        QTest::qWait(200);
        QCOMPARE(chooser.previewBuildCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(chooser.previewBuildCount(), 1, 2000);
        QCOMPARE(chooser.previewedTemplate(), QString("Amber"));
        // 700 ms is longer than a settle period, yet the count stays at 1, so a selection that
        // does not change is not rebuilt.
        QTest::qWait(700);  // a selection that stays is built once
        QCOMPARE(chooser.previewBuildCount(), 1);

        // Built on the default page into temppre.htm; the user's page is back afterwards.
        QCOMPARE(fake.pageFilesSeen, std::vector<std::string>{""});
        // The only build saw an empty preview file, meaning the default page, and the user's page
        // is back afterwards.
        QCOMPARE(fake.option.previewFile, std::string("/home/user/site/index.htm"));
        QCOMPARE(QString::fromStdString(fake.outputs[0]), fake.work.path() + "/temppre.htm");
        QString page = ReadFile(fake.work.path() + "/temppre.htm");
        // Written for the preview's own site: every local file by its path, no file address.
        const QString folder = QString::fromStdString(install.folder());
        // The page must show the caption and give the res files as plain paths under the
        // installation, with no file: address anywhere.
        QVERIFY2(page.contains("Amber Home") && page.contains("'" + folder + "res/blank.gif'") &&
                     page.contains("src=\"" + folder + "res/menu.js\"") && !page.contains("file:"),
                 qPrintable(page));
    }

    // A broken template keeps the chooser open with no result. A good one closes it and returns
    // the template's full path.
    void invalidTemplateKeepsTheChooserOpenAndEmptyFolderGivesNothing() {
        FixtureInstall install({{"Broken.qvx", "[ver]\r\n[menu]\r\n"}, {"Good.qvx", OneItemTemplate("Fine")}});
        FakeHost fake;
        TemplateChooser chooser(fake.host(install.folder()));
        chooser.show();
        Select(chooser, "Broken");
        Click(chooser, "btnOk");
        // Exactly one error, and it is the invalid-project message.
        QCOMPARE(fake.prompts.errors, QStringList{Message(Msg::InvalidProjectFile)});
        QVERIFY(chooser.isVisible());
        QVERIFY(chooser.resultPath().isEmpty());
        Select(chooser, "Good");
        Click(chooser, "btnOk");
        QVERIFY(!chooser.isVisible());
        QVERIFY(!chooser.cancelled());
        QCOMPARE(chooser.resultPath(), QString::fromStdString(install.folder()) + "templates/Good.qvx");

        // Both the templates folder and res/ are missing here.
        QTemporaryDir bare;  // no templates folder at all
        FakeHost fake2;
        TemplateChooser empty(fake2.host((bare.path() + "/").toStdString()));
        empty.show();
        QVERIFY(empty.templateNames().isEmpty());
        QVERIFY(empty.findChild<QLabel*>("lblEmpty")->isVisible());
        // Longer than a settle period, yet nothing is built when there is nothing to select.
        QTest::qWait(700);
        QCOMPARE(empty.previewBuildCount(), 0);
        // OK on an empty list counts as accepted, not cancelled, with an empty path;
        // missingTemplatesFolderIsCreated shows that the window then keeps its default new menu.
        Click(empty, "btnOk");
        QVERIFY(!empty.cancelled());
        QVERIFY(empty.resultPath().isEmpty());
    }

    void startupBoxIsStoredOnEveryClickAndCancelKeepsIt() {
        DesignerHarness h({}, false);
        // An empty stored value is read as showTemplates set, as the next check confirms.
        h.store.setValue(SettingName::ShowTemplates, "");  // first run: nothing stored yet
        h.create();
        MainWindow& w = h.window();
        QVERIFY(TestAccess(w).settings().showTemplates);
        bool boxWasSet = false;
        QStringList stored;
        // The trigger shows the window and waits for the template timer to stop, because the
        // chooser is opened from that timer rather than from show().
        bool opened = WithChooser([&] { w.show(); QTRY_VERIFY(!TestAccess(w).templateTimer()->isActive()); }, [&](TemplateChooser& c) {
            auto* box = c.findChild<QCheckBox*>("chkShowAtStartup");
            QCOMPARE(box->text(), QString("Show this dialog at startup"));
            boxWasSet = box->isChecked();
            // Each click is stored at once, not on close, so three clicks leave False, True, False
            // in turn.
            box->click();
            stored << QString::fromStdString(h.store.value(SettingName::ShowTemplates));
            box->click();
            stored << QString::fromStdString(h.store.value(SettingName::ShowTemplates));
            box->click();
            stored << QString::fromStdString(h.store.value(SettingName::ShowTemplates));
            // Cancel after an odd number of clicks leaves "False" stored and the untitled menu in
            // place.
            Click(c, "btnCancel");
        });
        QVERIFY2(opened, "the chooser opens by itself on the first run");
        QVERIFY(boxWasSet);
        QCOMPARE(stored, (QStringList{"False", "True", "False"}));
        QVERIFY(!TestAccess(w).settings().showTemplates);
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled]"));  // Cancel kept the new menu

        // The next start does not open it.
        DesignerHarness next({}, false);
        // Carries the stored choice over to a fresh harness, as a second start would read it.
        next.store.setValue(SettingName::ShowTemplates, h.store.value(SettingName::ShowTemplates));
        next.create();
        bool openedAgain = WithChooser(
            [&] {
                next.window().show();
                QTRY_VERIFY(!TestAccess(next.window()).templateTimer()->isActive());
                // A short extra wait, so a chooser opened just after the timer stops would still
                // be caught.
                QTest::qWait(20);
            },
            [](TemplateChooser&) {});
        QVERIFY(!openedAgain);
    }

    void templateReplacesUnsavedMenuAsUntitledAfterNo() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        w.editor().addItem();
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));

        // Cancel to the save question keeps the changed menu.
        h.prompts.answers.push_back(Answer::Cancel);
        QVERIFY(WithChooser([&] { TestAccess(w).actions().fromTemplates->trigger(); },
                            [](TemplateChooser& c) {
                                Select(c, "Midnight Bar");
                                Click(c, "btnOk");
                            }));
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));
        // Three nodes: the top node, the first item and the added one, so the template did not
        // replace anything.
        QCOMPARE(w.tree().count(), size_t(3));

        // No discards the changes, so this second attempt loads the template.
        h.prompts.answers.push_back(Answer::No);
        QVERIFY(WithChooser([&] { TestAccess(w).actions().fromTemplates->trigger(); },
                            [](TemplateChooser& c) {
                                Select(c, "Midnight Bar");
                                Click(c, "btnOk");
                            }));
        // The save question was asked on both attempts, once before Cancel and once before No.
        QCOMPARE(h.prompts.questions, (QStringList{Message(Msg::NeedSave), Message(Msg::NeedSave)}));
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled]"));
        QVERIFY(w.documentFileName().empty());
        QCOMPARE(w.tree().focused()->text(colStructure), std::string("Home"));
        QCOMPARE(w.focusWidget(), static_cast<QWidget*>(TestAccess(w).structureView()));

        // Every file reference now names an existing file of the installation's res/.
        int references = 0;
        // Every path field of every item must point to an existing file in the build's res/, so
        // template paths are rewritten against the installation.
        for (MenuNode* node : w.tree().allNodes()) {
            if (node->isTop()) continue;
            const Fields f = SplitRecord(node->text(colProperties));
            for (size_t pos : kItemPathFields) {
                if (f[pos].empty()) continue;
                ++references;
                QVERIFY2(QString::fromStdString(f[pos]).startsWith(QUORVANE_BIN_DIR "res/"), f[pos].c_str());
                QVERIFY2(QFile::exists(QString::fromStdString(f[pos])), f[pos].c_str());
            }
        }
        QVERIFY(references > 0);

        // Untitled: Save asks for a name.
        const int dialogs = h.prompts.filters.size();
        // The filters list grows by one per file dialog, which shows that Save on an untitled menu
        // asks for a name.
        TestAccess(w).actions().save->trigger();
        QCOMPARE(h.prompts.filters.size(), dialogs + 1);
    }

    // The installation has no templates folder, and opening the chooser must create one.
    void missingTemplatesFolderIsCreated() {
        QTemporaryDir install;
        DesignerHarness h({}, false);
        h.installFolder = install.path() + "/";
        h.create();
        bool emptyList = false;
        QVERIFY(WithChooser([&] { TestAccess(h.window()).actions().fromTemplates->trigger(); },
                            [&](TemplateChooser& c) {
                                emptyList = c.templateNames().isEmpty();
                                Click(c, "btnOk");
                            }));
        QVERIFY(emptyList);
        QVERIFY(QDir(install.path() + "/templates").exists());
        // OK on the empty list leaves the window's default new menu.
        QCOMPARE(h.window().tree().focused()->text(colStructure), std::string("New Menu Item"));
    }

    // Two groups share the id kxe5. The saved template keeps kxe5 for the first and gives the
    // second kxe6, while the item ids kxe1 to kxe4 stay as they are.
    void saveTemplateRenumbersRepeatedGroupsAndCompletesTheName() {
        IdCounter c = 0;
        auto group = [&](const char* id) {
            return QByteArray::fromStdString(SetField(DefaultGroupRecord(c), GroupField::Id, id));
        };
        // The arrow is set only when one is given, so only item A carries the absolute arrow path.
        auto item = [&](const char* id, const std::string& caption, const std::string& arrow = {}) {
            std::string r = SetField(DefaultItemRecord("0", caption, c), ItemField::Id, id);
            return QByteArray::fromStdString(arrow.empty() ? r : SetField(r, ItemField::Arrow, arrow));
        };
        QByteArray text = kHeader + "mi0=" + QByteArray::fromStdString(DefaultGlobalRecord()) + "\r\nmi1=" +
                          item("kxe1", "A", "/srv/pics/arrow.png") + "\r\nmi2=" + group("kxe5") + "\r\nmi3=" +
                          item("kxe2", "A1") + "\r\nmi4=3\r\nmi5=" + item("kxe3", "B") + "\r\nmi6=" + group("kxe5") +
                          "\r\nmi7=" + item("kxe4", "B1") + "\r\nmi8=3\r\n";

        // In this mode Save Template is both shown and enabled, as the next two checks assert.
        DesignerHarness h("/TemplatesMode");
        MainWindow& w = h.window();
        QVERIFY(TestAccess(w).actions().saveTemplate->isVisible());
        QVERIFY(TestAccess(w).actions().saveTemplate->isEnabled());
        WriteFile(h.tempPath("two-groups.qvx"), text);
        // Opened as untitled, so the first Save Template has to ask for a name.
        w.openAsUntitled(h.tempPath("two-groups.qvx"));
        // The answered name ends in a dot. The extension is completed to "mymenu.qvx", and no file
        // named "mymenu." is left behind.
        h.prompts.saveNames.push_back(h.tempPath("mymenu."));
        TestAccess(w).actions().saveTemplate->trigger();

        const QString saved = h.tempPath("mymenu.qvx");
        // After saving, the window is named by the saved template file.
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + saved + "]");
        QVERIFY(!QFile::exists(h.tempPath("mymenu.")));
        const QString written = ReadFile(saved);
        QVERIFY2(written.contains("mi2=1,kxe5,") && written.contains("mi6=1,kxe6,"), qPrintable(written));
        // The absolute arrow path is stored relative to <res>, with a backslash.
        QVERIFY2(written.contains(",<res>\\arrow.png,"), qPrintable(written));

        // Named now: the next Save Template writes there without asking.
        const int dialogs = h.prompts.filters.size();
        // Now that the menu is named, no dialog opens and the same content is written again.
        TestAccess(w).actions().saveTemplate->trigger();
        QCOMPARE(h.prompts.filters.size(), dialogs);
        QCOMPARE(ReadFile(saved), written);
    }
};

QV_DESIGNER_TEST_MAIN(TemplatesTest)
#include "templates_test.moc"
