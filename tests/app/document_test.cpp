// The life of a document in the main window: caption and modified mark,
// New, Open, Save, Save As and closing, the save question, the first
// command-line argument.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "core/model/records.h"
#include "core/model/tree_commands.h"
#include "core/model/tree_editor.h"
#include "core/project/project_writer.h"
#include "designer_harness.h"

using namespace qv;

namespace {
// Any change of the menu: a new item after the focused one. The window
// hears of it at once, without a tick of the refresh timer.
void Change(DesignerHarness& h) { h.window().document().runCommand(TreeCommand::AddItem); }

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString ReadFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

std::string ProjectText(MainWindow& w) { return BuildProjectText(w.tree(), w.paths(), false); }
}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT
private slots:
    // A star inside the file name must not be read as the modified mark: the caption is built from
    // the name and the modified flag separately, so the same name shows with and without a
    // trailing star depending only on that flag.
    void aStarInTheProjectPathIsNotTheModifiedMark() {
        DesignerHarness h;
        MainWindow& w = h.window();
        // The name itself holds two stars, so a caption check based on "ends with *" or "contains
        // *" would wrongly report a change here.
        QString path = h.tempPath("sale*50*.qvx");
        h.prompts.saveNames.push_back(path);
        TestAccess(w).actions().save->trigger();
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "]");
        QVERIFY(!w.documentModified());
        // Nothing changed: New asks no question.
        TestAccess(w).actions().newDocument->trigger();
        QVERIFY(h.prompts.questions.isEmpty());

        // Opening the file just saved replaces the current document, so the caption and the clean
        // state come from the loaded file, not from the earlier save.
        h.prompts.openNames.push_back(path);
        TestAccess(w).actions().open->trigger();
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "]");
        QVERIFY(!w.documentModified());
        Change(h);
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "*]");
        QVERIFY(w.documentModified());
        // The document now has a name, so Save writes straight to it and takes no name from the
        // queue; clearing the mark is what lets the following New go ahead without a question.
        TestAccess(w).actions().save->trigger();
        QVERIFY(!w.documentModified());
        TestAccess(w).actions().newDocument->trigger();
        QVERIFY(h.prompts.questions.isEmpty());
    }

    // Each row is a name that already looks like a mark: a trailing star, a lone star, or Qt's
    // "[*]" window-title placeholder. Each must appear in the caption unchanged, with at most one
    // real mark added after it.
    void captionShowsTheNameAsItIs_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("ends in the mark") << "/menus/star*";
        QTest::newRow("only the mark") << "*";
        QTest::newRow("Qt's placeholder") << "/menus/a[*]b.qvx";
    }
    void captionShowsTheNameAsItIs() {
        QFETCH(QString, name);
        DesignerHarness h;
        MainWindow& w = h.window();
        // Naming the document sets the caption but must not set the modified flag.
        w.showDocumentName(name.toStdString());
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + name + "]");
        QVERIFY(!w.documentModified());
        w.markModified();
        w.markModified();  // once, however often
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + name + "*]");
        QVERIFY(w.documentModified());
        // Naming the document again keeps the mark: only a save clears it.
        w.showDocumentName(name.toStdString());
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + name + "*]");
    }

    // The four states are untitled and clean, untitled and marked, named and clean, and named and
    // marked. Each one is reached in turn and its exact caption checked.
    void captionInItsFourStates() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled]"));
        // A new document holds two nodes: the top node and one item named "New Menu Item". The
        // item is at index 1 of allNodes and has the focus.
        QCOMPARE(w.tree().count(), size_t(2));
        QCOMPARE(w.tree().focused(), w.tree().allNodes()[1]);
        QCOMPARE(w.tree().focused()->text(colStructure), std::string("New Menu Item"));

        Change(h);
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));
        Change(h);  // marking again keeps one mark
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));

        // The name is given without an extension, so the caption and the file on disk both get
        // ".qvx" appended, as in "top" -> "top.qvx".
        QString path = h.tempPath("top");
        h.prompts.saveNames.push_back(path);
        TestAccess(w).actions().save->trigger();
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + ".qvx]");
        QCOMPARE(ReadFile(path + ".qvx").toStdString(), ProjectText(w));
        // The save dialog gets one pipe-separated filter string of description and pattern pairs;
        // filters records what each dialog was shown.
        QCOMPARE(h.prompts.filters.value(0), QString("Project Files (*.qvx)|*.qvx|All Files (*.*)|*.*"));

        Change(h);
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + ".qvx*]");
        // Save of a named document asks nothing.
        TestAccess(w).actions().save->trigger();
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + ".qvx]");
        // Still one recorded filter: the second save opened no dialog.
        QCOMPARE(h.prompts.filters.size(), 1);
        QVERIFY(h.prompts.questions.isEmpty());
    }

    // Only an exact lower-case ".qvx" ending is kept as typed, and a trailing dot is replaced. Any
    // other ending has ".qvx" appended, so "top.txt" becomes "top.txt.qvx" and "top.QVX" becomes
    // "top.QVX.qvx".
    void saveAsNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "top" << "top.qvx";
        QTest::newRow("trailing dot") << "top." << "top.qvx";
        QTest::newRow("upper case") << "top.QVX" << "top.QVX.qvx";
        QTest::newRow("other extension") << "top.txt" << "top.txt.qvx";
        QTest::newRow("kept") << "top.qvx" << "top.qvx";
    }
    void saveAsNames() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        DesignerHarness h;
        h.prompts.saveNames.push_back(h.tempPath(typed));
        TestAccess(h.window()).actions().saveAs->trigger();
        // The appended name must be used both for the file on disk and as the document's file
        // name.
        QVERIFY(QFile::exists(h.tempPath(written)));
        QCOMPARE(QString::fromStdString(h.window().documentFileName()), h.tempPath(written));
    }

    // The dialog can only warn about the name it was given. When the program then adds ".qvx" and
    // lands on an existing file, it has to ask about replacing that file itself.
    void completedNameIsNotReplacedWithoutAsking() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QString existing = h.tempPath("top.qvx");
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep");
        f.close();
        // "top" typed: the dialog saw no such file, but top.qvx is there.
        h.prompts.saveNames.push_back(h.tempPath("top"));
        // No to the replace question cancels the whole Save As: the old file keeps its bytes, and
        // the document stays untitled.
        h.prompts.answers = {Answer::No};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Cancelled);
        // The question names the completed path, not the name that was typed, and uses "\r\n"
        // between its two lines.
        QCOMPARE(h.prompts.questions.value(0), existing + " already exists.\r\nDo you want to replace it?");
        QCOMPARE(ReadFile(existing), QString("keep"));
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled]"));

        // The same name, this time answered Yes, overwrites the file with the current project
        // text.
        h.prompts.saveNames.push_back(h.tempPath("top"));
        h.prompts.answers = {Answer::Yes};
        QCOMPARE(w.saveAsCommand(), SaveOutcome::Saved);
        QCOMPARE(ReadFile(existing).toStdString(), ProjectText(w));
    }

    // New asks the save question only when the document is marked. Cancel leaves the tree as it
    // was; No discards it and builds a fresh two-node menu.
    void newAsksOnlyWhenMarked() {
        DesignerHarness h;
        MainWindow& w = h.window();
        TestAccess(w).actions().newDocument->trigger();
        QVERIFY(h.prompts.questions.isEmpty());

        Change(h);
        size_t nodes = w.tree().count();
        h.prompts.answers = {Answer::Cancel};
        TestAccess(w).actions().newDocument->trigger();
        QCOMPARE(h.prompts.questions.value(0),
                 QString("Content of the menu has changed.\r\nDo you want to save the changes?"));
        QCOMPARE(w.tree().count(), nodes);
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));

        h.prompts.answers = {Answer::No};
        TestAccess(w).actions().newDocument->trigger();
        QCOMPARE(w.tree().count(), size_t(2));
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled]"));
        // The fresh menu also restarts the id counter at 1, so ids from the discarded menu are not
        // carried over.
        QCOMPARE(w.idCounter(), IdCounter(1));
    }

    void yesThenACancelledSaveDialogKeepsTheMenu_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << "new";
        QTest::newRow("Open") << "open";
        QTest::newRow("Exit") << "exit";
    }
    // Yes to the save question on an untitled document opens the save dialog. Here the name queue
    // is empty, so that save fails and New, Open or Exit must stop: the menu, the mark and the
    // window all stay.
    void yesThenACancelledSaveDialogKeepsTheMenu() {
        QFETCH(QString, command);
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        Change(h);
        const std::string before = ProjectText(w);
        h.prompts.answers = {Answer::Yes};  // no name given: the save dialog is cancelled
        h.prompts.openNames.push_back(h.tempPath("never-asked.qvx"));
        const MainWindowActions& a = TestAccess(w).actions();
        (command == "new" ? a.newDocument : command == "open" ? a.open : a.exit)->trigger();
        QCOMPARE(h.prompts.questions.size(), 1);
        QCOMPARE(ProjectText(w), before);
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));
        QVERIFY(w.isVisible());
        // The queued open name was never taken, so Open stopped before showing its file dialog.
        QCOMPARE(h.prompts.openNames.size(), size_t(1));  // Open never got to its dialog
    }

    // The edit and the quit both come from real key presses. The item is added through the tree
    // view's Insert key and the quit through the window's Ctrl+Q shortcut, so the mark must
    // already be set when the close path checks it.
    void ctrlQRightAfterAnEditAsks() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView* tree = TestAccess(w).structureView();
        tree->setFocus();
        const size_t nodes = w.tree().count();
        QTest::keyClick(tree, Qt::Key_Insert);
        QCOMPARE(w.tree().count(), nodes + 1);
        // Gives the event loop a moment to process the insert before the quit key arrives.
        QTest::qWait(10);
        h.prompts.answers = {Answer::Cancel};
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(h.prompts.questions,
                 QStringList{"Content of the menu has changed.\r\nDo you want to save the changes?"});
        QVERIFY(w.isVisible());
        QCOMPARE(w.tree().count(), nodes + 1);
    }

    // The mark follows the undo history, not the preview. Undoing back to the saved state clears
    // it, while Refresh, Auto Refresh, Design Mode and a refresh tick never clear it.
    void deleteThenUndoLeavesNoMarkAndRefreshNeverClearsOne() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeView* tree = TestAccess(w).structureView();
        Change(h);  // two items, so Delete is available
        QString path = h.tempPath("menu.qvx");
        h.prompts.saveNames.push_back(path);
        TestAccess(w).actions().save->trigger();
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "]");
        tree->setFocus();
        // Focuses the second child of the top node, the one added by Change, so Delete has an item
        // to remove.
        w.tree().focusOnly(w.tree().top()->children()[1]);
        QVERIFY(TestAccess(w).actions().deleteItem->isEnabled());

        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "*]");
        // Refresh, Auto Refresh and Design Mode rebuild the preview: the mark stays.
        TestAccess(w).actions().refresh->trigger();
        TestAccess(w).actions().autoRefresh->trigger();
        TestAccess(w).actions().designMode->trigger();
        // Runs one refresh timer tick directly instead of waiting for the timer.
        TestAccess(w).refreshTick();
        QVERIFY(w.documentModified());
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "*]");

        QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "]");
        QVERIFY(!w.documentModified());
        // The answer queue is empty, so any question at close would find no answer; the empty
        // question list proves none was asked.
        h.prompts.answers = {};
        QVERIFY(w.close());  // nothing to ask about
        QVERIFY(h.prompts.questions.isEmpty());
    }

    // After a save, the program notices when another program has rewritten the file. Cancel aborts
    // the save. No keeps the other program's file and saves under a name taken from the save
    // dialog. Yes overwrites it.
    void saveAsksWhenTheFileChangedOnDisk() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QString path = h.tempPath("shared.qvx");
        h.prompts.saveNames.push_back(path);
        TestAccess(w).actions().save->trigger();
        Change(h);
        const std::string mine = ProjectText(w);
        QTest::qWait(20);  // a modification time of its own
        WriteFile(path, "[ver]\r\nver=1.1\r\n[global]\r\n[menu]\r\n");  // another program's save

        h.prompts.answers = {Answer::Cancel};
        // Cancel leaves the foreign content on disk and the document still marked.
        QCOMPARE(w.saveCommand(), SaveOutcome::Cancelled);
        QVERIFY(h.prompts.questions.value(0).startsWith(path + " was changed by another program"));
        QCOMPARE(ReadFile(path), QString("[ver]\r\nver=1.1\r\n[global]\r\n[menu]\r\n"));
        QVERIFY(w.documentModified());

        // No saves under another name; the other file stays.
        QString copy = h.tempPath("mine.qvx");
        h.prompts.answers = {Answer::No};
        h.prompts.saveNames.push_back(copy);
        // No counts as Saved because the project was written to the new name, which becomes the
        // document's file.
        QCOMPARE(w.saveCommand(), SaveOutcome::Saved);
        QCOMPARE(ReadFile(copy).toStdString(), mine);
        QCOMPARE(ReadFile(path), QString("[ver]\r\nver=1.1\r\n[global]\r\n[menu]\r\n"));

        // Yes replaces it; a save of our own is no change by another program.
        Change(h);
        QTest::qWait(20);
        // The copy is now the document's file, so changing it on disk triggers the question again.
        WriteFile(copy, "changed elsewhere");
        h.prompts.answers = {Answer::Yes};
        QCOMPARE(w.saveCommand(), SaveOutcome::Saved);
        QCOMPARE(ReadFile(copy).toStdString(), ProjectText(w));
        Change(h);
        // The last save follows the program's own write, so it asks nothing; the three recorded
        // questions are the Cancel, No and Yes ones.
        QCOMPARE(w.saveCommand(), SaveOutcome::Saved);
        QCOMPARE(h.prompts.questions.size(), 3);  // Cancel, No, Yes: none for the last save
    }

    // A menu with sub-items, a separator and a second sub-item under the first child is saved,
    // replaced by New, then opened again. The reopened project text must equal the saved text
    // exactly.
    void saveBuildOpenNestedMenu() {
        DesignerHarness h;
        MainWindow& w = h.window();
        TreeEditor& e = w.editor();
        e.addItem();
        e.addSubItem();
        e.addSubItem();
        e.addSeparator();
        w.tree().focusOnly(w.tree().top()->children()[0]);
        e.addSubItem();
        std::string saved = ProjectText(w);
        QString path = h.tempPath("nested.qvx");
        h.prompts.saveNames.push_back(path);
        TestAccess(w).actions().save->trigger();

        // The document was just saved, so New asks nothing and no answers are needed.
        h.prompts.answers = {};
        TestAccess(w).actions().newDocument->trigger();
        QVERIFY(ProjectText(w) != saved);
        h.prompts.openNames.push_back(path);
        TestAccess(w).actions().open->trigger();
        QCOMPARE(ProjectText(w), saved);
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "]");
        // After Open, the focus is back on the node at index 1 of allNodes, as in a new document.
        QCOMPARE(w.tree().focused(), w.tree().allNodes()[1]);
        QCOMPARE(w.tree().top()->children()[1]->imageIndex(), 7);  // owner of a sub-menu
    }

    // An icon inside the project's folder is written relative to the project file and resolved
    // against the folder of the opened file. A copied folder therefore points at its own image.
    void aProjectCopiedWithItsFolderKeepsItsOwnImages() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QVERIFY(QDir().mkpath(h.tempPath("site/img")));
        WriteFile(h.tempPath("site/img/home.gif"), "GIF89a");
        MenuNode* item = w.tree().allNodes()[1];
        const std::string icon = h.tempPath("site/img/home.gif").toStdString();
        // Replaces only the Icon field inside the item's properties text, giving it an absolute
        // path under the project's folder.
        w.tree().setText(item, colProperties, SetField(item->text(colProperties), ItemField::Icon, icon));
        h.prompts.saveNames.push_back(h.tempPath("site/menu.qvx"));
        TestAccess(w).actions().save->trigger();
        const QString written = ReadFile(h.tempPath("site/menu.qvx"));
        // The icon appears as "img/home.gif" between commas, and the project folder's absolute
        // path appears nowhere. On failure, the written text is printed.
        QVERIFY2(written.contains(",img/home.gif,") && !written.contains(h.tempPath("site/")), qPrintable(written));

        // Copied elsewhere with its folder, the project opens with its image and unmarked.
        QVERIFY(QDir().mkpath(h.tempPath("copy/img")));
        QVERIFY(QFile::copy(h.tempPath("site/menu.qvx"), h.tempPath("copy/menu.qvx")));
        QVERIFY(QFile::copy(h.tempPath("site/img/home.gif"), h.tempPath("copy/img/home.gif")));
        h.prompts.openNames.push_back(h.tempPath("copy/menu.qvx"));
        TestAccess(w).actions().open->trigger();
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + h.tempPath("copy/menu.qvx") + "]");
        // The relative path is turned back into an absolute one under the copy's folder, not the
        // original site folder.
        QCOMPARE(GetField(w.tree().allNodes()[1]->text(colProperties), ItemField::Icon),
                 h.tempPath("copy/img/home.gif").toStdString());
        QVERIFY(!w.documentModified());
    }

    // A rejected file leaves the current document, its text and its mark untouched. The No queued
    // first answers the save question asked because the document is marked.
    void invalidFileKeepsTheDocumentAndItsMark() {
        DesignerHarness h;
        MainWindow& w = h.window();
        Change(h);
        std::string before = ProjectText(w);
        QString bad = h.tempPath("bad.qvx");
        QFile f(bad);
        f.open(QIODevice::WriteOnly);
        f.write("[ver]\r\nver=1.1\r\n[menu]\r\nmi0=0,\r\n");
        f.close();
        h.prompts.answers = {Answer::No};
        h.prompts.openNames.push_back(bad);
        TestAccess(w).actions().open->trigger();
        // The format error is reported through the error prompt, not the question prompt.
        QCOMPARE(h.prompts.errors, QStringList{"Invalid file format! Please check the file."});
        QCOMPARE(ProjectText(w), before);
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));

        // A file that cannot be read reports the system's reason.
        h.prompts.answers = {Answer::No};
        h.prompts.openNames.push_back(h.tempPath("missing.qvx"));
        TestAccess(w).actions().open->trigger();
        QCOMPARE(h.prompts.errors.size(), 2);
        QVERIFY(h.prompts.errors[1].contains("missing.qvx"));
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));
    }

    // A failed Save As keeps the previous file name and the mark. A failed save while closing
    // keeps the window open.
    void failedSaveKeepsNameAndMark() {
        DesignerHarness h;
        MainWindow& w = h.window();
        QString path = h.tempPath("a.qvx");
        h.prompts.saveNames.push_back(path);
        TestAccess(w).actions().save->trigger();
        Change(h);
        // The folder path does not exist, so writing "b.qvx" there fails and reports an error.
        h.prompts.saveNames.push_back(h.tempPath("no/such/folder/b"));
        TestAccess(w).actions().saveAs->trigger();
        QCOMPARE(h.prompts.errors.size(), 1);
        QVERIFY(!h.prompts.errors[0].isEmpty());
        QCOMPARE(QString::fromStdString(w.documentFileName()), path);
        QCOMPARE(ShownTitle(w), "Quorvane -  [" + path + "*]");

        // Closing with Yes and a save that fails keeps the window open.
        QFile::remove(path);
        // With a folder in place of the file, the next write to the document's path fails.
        QVERIFY(QDir().mkdir(path));  // a folder where the file should go
        // Yes to saving, Yes to replacing what is now on disk.
        h.prompts.answers = {Answer::Yes, Answer::Yes};
        // close returns false because the save failed, and a second error is recorded.
        QVERIFY(!w.close());
        QCOMPARE(h.prompts.errors.size(), 2);
    }

    // Closing a marked document asks first. Cancel keeps both the window and its preview page; No
    // closes the window and removes the page.
    void closeAsksAndRemovesThePreviewPage() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        Change(h);
        h.prompts.answers = {Answer::Cancel};
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(h.previewPages().size(), 1);
        h.prompts.answers = {Answer::No};
        QVERIFY(w.close());
        QVERIFY(h.previewPages().isEmpty());
        // On close, the window state is stored with Max=0 for a window that was shown without
        // being maximized.
        QVERIFY(h.store.value("WindowState").find("Max=0") != std::string::npos);
    }

    // The first command-line argument can be a project path or the "/TemplatesMode" switch. The
    // switch is matched case-sensitively, and a missing or invalid path falls back to a new
    // untitled menu.
    void firstArgument() {
        QString project;
        {
            DesignerHarness h;
            h.window().editor().addItem();
            project = h.tempPath("start.qvx");
            h.prompts.saveNames.push_back(project);
            TestAccess(h.window()).actions().save->trigger();
            // The project is copied to a fixed name in the system temp folder before the first
            // harness goes out of scope; the second harness opens it from there.
            QFile::copy(project, QDir::tempPath() + "/qv-start-test.qvx");
        }
        project = QDir::tempPath() + "/qv-start-test.qvx";
        {
            DesignerHarness h(project);
            QCOMPARE(ShownTitle(h.window()), "Quorvane -  [" + project + "]");
            // Three nodes: the top node, the starting item, and the item added before the save.
            QCOMPARE(h.window().tree().count(), size_t(3));
            // A project argument alone does not show Save Template.
            QVERIFY(TestAccess(h.window()).actions().saveTemplate->isVisible() == false);
        }
        QFile::remove(project);
        DesignerHarness templates("/TemplatesMode");
        QVERIFY(TestAccess(templates.window()).actions().saveTemplate->isVisible());
        QCOMPARE(ShownTitle(templates.window()), QString("Quorvane -  [Untitled]"));
        // The lower-case switch is not recognized, so Save Template stays hidden.
        DesignerHarness lower("/templatesmode");
        QVERIFY(!TestAccess(lower.window()).actions().saveTemplate->isVisible());
        DesignerHarness missing("/no/such/file.qvx");
        // A path to a file that does not exist leaves the document untitled.
        QCOMPARE(ShownTitle(missing.window()), QString("Quorvane -  [Untitled]"));

        // A file that is no project: reported, and a new menu instead of an empty tree.
        QTemporaryDir folder;
        QString bad = folder.path() + "/bad.qvx";
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a project\r\n");
        f.close();
        DesignerHarness invalid(bad);
        QCOMPARE(invalid.prompts.errors, QStringList{"Invalid file format! Please check the file."});
        QCOMPARE(ShownTitle(invalid.window()), QString("Quorvane -  [Untitled]"));
        // A rejected start file still leaves the usual two-node new menu rather than an empty
        // tree.
        QCOMPARE(invalid.window().tree().count(), size_t(2));
    }
};

QV_DESIGNER_TEST_MAIN(DocumentTest)
#include "document_test.moc"
