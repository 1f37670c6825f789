// Ending the designer by SIGTERM, SIGINT or SIGHUP: closed as Exit closes it,
// without the save question, with unsaved changes kept in a recovery copy;
// the copy is offered at the next start.
#include <signal.h>

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/app/exit_signals.h"
#include "support/main_window_test_access.h"
#include "app/app/main_window.h"
#include "app/app/recovery.h"
#include "core/document/recovery_files.h"
#include "core/model/tree_editor.h"
#include "core/project/project_writer.h"
#include "core/support/file_io.h"
#include "designer_harness.h"

using namespace qv;

namespace {

std::string ProjectText(MainWindow& w) { return BuildProjectText(w.tree(), w.paths(), false); }

// Sends the signal to this process for real and waits until the window was
// ended by it; returns the signal number reported.
int EndBySignal(MainWindow& window, const std::string& recoveryFolder, int signalNumber) {
    ExitSignalWatcher watcher;
    int ended = 0;
    QEventLoop loop;
    EndOnExitSignals(watcher, window, recoveryFolder, [&](int s) {
        ended = s;
        loop.quit();
    });
    QTimer::singleShot(0, [signalNumber] { ::kill(::getpid(), signalNumber); });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);  // a safety net, not a timing check
    loop.exec();
    return ended;
}

std::string Read(const std::string& path) {
    std::string text, error;
    ReadWholeFile(path, text, error);
    return text;
}

}  // namespace

class ExitSignalTest : public QObject {
    Q_OBJECT
private slots:
    void eachSignalEndsWithoutQuestionsAndKeepsUnsavedChanges_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void eachSignalEndsWithoutQuestionsAndKeepsUnsavedChanges() {
        QFETCH(int, signalNumber);
        QTemporaryDir recovery;
        DesignerHarness h;
        MainWindow& w = h.window();
        QString saved = h.tempPath("site.qvx");
        h.prompts.saveNames.push_back(saved);
        TestAccess(w).actions().save->trigger();
        w.show();
        w.editor().addItem();
        QVERIFY(w.documentModified());  // at once, not at a timer's tick
        const std::string expected = ProjectText(w);

        QCOMPARE(EndBySignal(w, recovery.path().toStdString(), signalNumber), signalNumber);

        QVERIFY(!w.isVisible());
        QVERIFY(h.prompts.questions.isEmpty());  // the save question was not asked
        std::vector<RecoveryCopy> copies = ListRecoveryCopies(recovery.path().toStdString());
        QCOMPARE(copies.size(), size_t(1));
        QCOMPARE(Read(copies[0].projectPath), expected);
        QCOMPARE(copies[0].originalFile, saved.toStdString());
        // The file the user saved is untouched.
        QVERIFY(Read(saved.toStdString()) != expected);
    }

    void noRecoveryCopyWithoutChanges() {
        QTemporaryDir recovery;
        DesignerHarness h;
        h.window().show();
        h.settle();
        QCOMPARE(EndBySignal(h.window(), recovery.path().toStdString(), SIGTERM), int(SIGTERM));
        QVERIFY(!h.window().isVisible());
        QVERIFY(ListRecoveryCopies(recovery.path().toStdString()).empty());
    }

    void theNextStartOffersTheCopy_data() {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes recovers") << int(Answer::Yes);
        QTest::newRow("No deletes") << int(Answer::No);
        QTest::newRow("Cancel keeps") << int(Answer::Cancel);
    }
    void theNextStartOffersTheCopy() {
        QFETCH(int, answer);
        QTemporaryDir recovery;
        const std::string folder = recovery.path().toStdString() + "/";
        std::string changedText;
        QString original;
        {
            DesignerHarness before;
            original = before.tempPath("menu.qvx");
            before.prompts.saveNames.push_back(original);
            TestAccess(before.window()).actions().save->trigger();
            before.window().editor().addItem();
            before.window().editor().addItem();
            changedText = ProjectText(before.window());
            QCOMPARE(EndBySignal(before.window(), folder, SIGTERM), int(SIGTERM));
        }
        QCOMPARE(ListRecoveryCopies(folder).size(), size_t(1));

        DesignerHarness after;
        const std::string newText = ProjectText(after.window());
        after.prompts.answers.push_back(Answer(answer));
        const bool recovered = OfferRecoveryCopy(after.window(), folder, after.prompts);

        QCOMPARE(after.prompts.questions.size(), qsizetype(1));
        QVERIFY(after.prompts.questions[0].contains(original));
        QCOMPARE(recovered, Answer(answer) == Answer::Yes);
        if (Answer(answer) == Answer::Yes) {
            QCOMPARE(ProjectText(after.window()), changedText);
            // Named after its own file and still to be saved there.
            QCOMPARE(after.window().documentFileName(), original.toStdString());
            QCOMPARE(ShownTitle(after.window()), "Quorvane -  [" + original + "*]");
        } else {
            QCOMPARE(ProjectText(after.window()), newText);
            QCOMPARE(ShownTitle(after.window()), QString("Quorvane -  [Untitled]"));
        }
        QCOMPARE(ListRecoveryCopies(folder).size(), size_t(Answer(answer) == Answer::Cancel ? 1 : 0));
    }

    // While the designer runs, a copy follows the settled changes; another
    // designer starting meanwhile does not offer it; a save removes it.
    void settledChangesAreKeptWhileTheDesignerRuns() {
        QTemporaryDir recovery;
        const std::string folder = recovery.path().toStdString() + "/";
        DesignerHarness h({}, false);
        h.recoveryFolder = QString::fromStdString(folder);
        h.create();
        MainWindow& w = h.window();
        w.document().runCommand(TreeCommand::AddItem);
        QVERIFY(ListRecoveryCopies(folder).empty());  // not before the changes settle
        QTRY_COMPARE_WITH_TIMEOUT(ListRecoveryCopies(folder).size(), size_t(1), 10000);
        QCOMPARE(Read(ListRecoveryCopies(folder)[0].projectPath), ProjectText(w));
        w.document().runCommand(TreeCommand::AddItem);
        QTRY_COMPARE_WITH_TIMEOUT(Read(ListRecoveryCopies(folder)[0].projectPath), ProjectText(w), 10000);
        QCOMPARE(ListRecoveryCopies(folder).size(), size_t(1));  // rewritten, not another

        DesignerHarness other;
        QVERIFY(!OfferRecoveryCopy(other.window(), folder, other.prompts));
        QVERIFY(other.prompts.questions.isEmpty());

        // Undone back to the state opened: nothing to keep.
        w.document().undo();
        w.document().undo();
        QVERIFY(!w.documentModified());
        QVERIFY(ListRecoveryCopies(folder).empty());
        w.document().runCommand(TreeCommand::AddItem);
        QTRY_COMPARE_WITH_TIMEOUT(ListRecoveryCopies(folder).size(), size_t(1), 10000);
        h.prompts.saveNames.push_back(h.tempPath("saved.qvx"));
        QCOMPARE(w.saveCommand(), SaveOutcome::Saved);
        QVERIFY(ListRecoveryCopies(folder).empty());
        QVERIFY(QDir(recovery.path()).entryList(QDir::Files).isEmpty());
    }
};

QV_DESIGNER_TEST_MAIN(ExitSignalTest)
#include "exit_signal_test.moc"
