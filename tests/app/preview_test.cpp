// The live preview: the refresh cycle, Auto Refresh, Refresh, Design Mode
// with its statements, document-complete handling and the status bar.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/preview/preview_build_worker.h"
#include "app/preview/preview_pane.h"
#include "core/model/records.h"
#include "core/model/tree_editor.h"
#include "designer_harness.h"

using namespace qv;

class PreviewTest : public QObject {
    Q_OBJECT
private slots:
    void aChangeMarksThenBuildsOnePreview() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(TestAccess(w).refreshTimer()->isActive());
        QCOMPARE(TestAccess(w).refreshTimer()->interval(), 500);
        QVERIFY(h.waitForPreview());
        int builds = TestAccess(w).previewBuildCount();
        QCOMPARE(builds, 1);  // the new menu's preview
        TestAccess(w).refreshTick();
        QCOMPARE(TestAccess(w).previewBuildCount(), builds);  // nothing changed

        // A burst of edits, one per tick: marked at once, built once it settles.
        for (int i = 0; i < 3; ++i) {
            w.editor().addItem();
            TestAccess(w).refreshTick();
            QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));
            QCOMPARE(TestAccess(w).previewBuildCount(), builds);
        }
        QVERIFY(h.waitForPreview());
        TestAccess(w).refreshTick();
        QCOMPARE(TestAccess(w).previewBuildCount(), builds + 1);
        QVERIFY(h.waitForPreview());
        TestAccess(w).refreshTick();
        QCOMPARE(TestAccess(w).previewBuildCount(), builds + 1);

        // Only the newest preview page remains, next to the project copy.
        QCOMPARE(h.previewPages().size(), 1);
        QCOMPARE(QString::fromStdString(TestAccess(w).previewPagePath()), h.workingFolder() + h.previewPages()[0]);
        QVERIFY(QFile::exists(h.workingFolder() + "Tmp.prj"));
        QCOMPARE(TestAccess(w).preview()->currentUrl(), QUrl::fromLocalFile(QString::fromStdString(TestAccess(w).previewPagePath())));
    }

    void theTimerDrivesTheCycle() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        int builds = TestAccess(w).previewBuildCount();
        w.editor().addItem();
        QTRY_COMPARE_WITH_TIMEOUT(ShownTitle(w), QString("Quorvane -  [Untitled*]"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(TestAccess(w).previewBuildCount(), builds + 1, 3000);
    }

    void autoRefreshOffBuildsNothing() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        TestAccess(w).actions().autoRefresh->trigger();  // up
        QCOMPARE(h.store.value("AutoRefresh"), std::string("False"));
        QVERIFY(h.waitForPreview());
        int builds = TestAccess(w).previewBuildCount();
        w.editor().addItem();
        for (int i = 0; i < 4; ++i) TestAccess(w).refreshTick();
        QCOMPARE(ShownTitle(w), QString("Quorvane -  [Untitled*]"));
        QCOMPARE(TestAccess(w).previewBuildCount(), builds);
        TestAccess(w).actions().refresh->trigger();
        QCOMPARE(TestAccess(w).previewBuildCount(), builds + 1);
        TestAccess(w).actions().autoRefresh->trigger();  // down again
        QCOMPARE(h.store.value("AutoRefresh"), std::string("True"));
        QCOMPARE(TestAccess(w).previewBuildCount(), builds + 2);
    }

    void designModeStatements() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        w.editor().addItem();  // kxe2, focused and selected
        h.settle();
        QVERIFY(h.waitForPreview());

        TestAccess(w).actions().designMode->trigger();
        QCOMPARE(h.store.value("Design"), std::string("True"));
        QVERIFY(h.waitForPreview());
        // The rebuilt page, once loaded, is told which items are selected.
        QTRY_COMPARE(TestAccess(w).lastStatement(), QString("SysRemove(['kxe2'])"));

        // A selection change in design mode rebuilds at the next tick.
        int builds = TestAccess(w).previewBuildCount();
        w.tree().setSelection({w.tree().allNodes()[1], w.tree().allNodes()[2]});
        TestAccess(w).refreshTick();
        QCOMPARE(TestAccess(w).previewBuildCount(), builds + 1);
        QVERIFY(h.waitForPreview());
        QTRY_COMPARE(TestAccess(w).lastStatement(), QString("SysRemove(['kxe1','kxe2'])"));
        w.tree().setSelection({w.tree().top()});
        TestAccess(w).refreshTick();
        QVERIFY(h.waitForPreview());
        QTRY_COMPARE(TestAccess(w).lastStatement(), QString("SysRemove([])"));

        TestAccess(w).actions().designMode->trigger();
        QCOMPARE(h.store.value("Design"), std::string("False"));
        QCOMPARE(TestAccess(w).lastStatement(), QString("HaltDown()"));
        // Without design mode a selection change builds nothing.
        QVERIFY(h.waitForPreview());
        builds = TestAccess(w).previewBuildCount();
        w.tree().setSelection({w.tree().allNodes()[2]});
        TestAccess(w).refreshTick();
        QCOMPARE(TestAccess(w).previewBuildCount(), builds);
    }

    void statementsWhileLoadingAreDropped() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        TestAccess(w).actions().designMode->trigger();  // down: loading the design page
        QVERIFY(TestAccess(w).preview()->busy());
        TestAccess(w).actions().designMode->trigger();  // up while loading: no HaltDown sent
        QVERIFY(TestAccess(w).lastStatement() != QString("HaltDown()"));
        QVERIFY(h.waitForPreview());
    }

    void settingsGiveTheStartingToggles() {
        DesignerHarness h({}, false);
        h.store.setValue("AutoRefresh", "0");
        h.store.setValue("Design", "true");
        h.create();
        QVERIFY(!TestAccess(h.window()).actions().autoRefresh->isChecked());
        QVERIFY(TestAccess(h.window()).actions().designMode->isChecked());
    }

    void documentCompleteWritesThreeLogLines() {
        QTemporaryDir logFolder;
        QString before = QDir::currentPath();
        QDir::setCurrent(logFolder.path());
        {
            DesignerHarness h("/DEBUG");
            h.window().show();
            QVERIFY(h.waitForPreview());
            QTRY_VERIFY(QFile::exists("log.log"));
            QFile log("log.log");
            QVERIFY(log.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(log.readAll());
            QString page = QUrl::fromLocalFile(QString::fromStdString(TestAccess(h.window()).previewPagePath())).toString();
            QVERIFY2(text.contains(" WBPreview.LocationURL : " + page + "\r\n"), qPrintable(text));
            QVERIFY(text.contains(" LocalTemp File Name is: " + page + "\r\n"));
            QVERIFY(text.contains(" WBPreview.LocationURL To Path is: " + page + "\r\n"));

            // Opening a project traces the three steps of restoring the tree.
            QString project = h.tempPath("traced.qvx");
            h.prompts.saveNames.push_back(project);
            TestAccess(h.window()).actions().save->trigger();
            h.prompts.openNames.push_back(project);
            TestAccess(h.window()).actions().open->trigger();
            log.seek(0);
            text = QString::fromUtf8(log.readAll());
            int begin = text.indexOf(" begin restore tree...\r\n");
            QVERIFY(begin > 0);
            QVERIFY(text.indexOf(" tree restored\r\n") > begin);
            QVERIFY(text.indexOf(" generate max id\r\n") > text.indexOf(" tree restored\r\n"));
        }
        {
            QFile::remove("log.log");
            DesignerHarness h;
            h.window().show();
            QVERIFY(h.waitForPreview());
            QVERIFY(!QFile::exists("log.log"));
        }
        QDir::setCurrent(before);
    }

    void statusBarShowsTheHoveredLink() {
        DesignerHarness h;
        h.window().show();
        QVERIFY(h.waitForPreview());
        emit TestAccess(h.window()).preview()->view()->page()->linkHovered("https://example.org/a.htm");
        QCOMPARE(TestAccess(h.window()).preview()->statusText(), QString("https://example.org/a.htm"));
    }

    void aBurstOfBuildRequestsShowsOnlyTheNewest() {
        // Requests made while a build runs: only the newest one is built after
        // it and shown; the superseded page files do not remain.
        QTemporaryDir work;
        PreviewBuildWorker worker;
        QStringList built;
        connect(&worker, &PreviewBuildWorker::built, [&](const QString& page) { built << page; });
        for (int i = 0; i < 4; ++i) {
            IdCounter counter = 0;
            PreviewPageRequest request;
            request.projectText = "[ver]\r\nver=1.1\r\n[global]\r\n[menu]\r\nmi0=" + DefaultGlobalRecord() +
                                  "\r\nmi1=" + DefaultItemRecord("0", "Build " + std::to_string(i), counter) + "\r\n";
            request.installFolder = QUORVANE_BIN_DIR;
            request.workingFolder = work.path().toStdString() + "/";
            worker.request(request);
            QVERIFY(worker.busy());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), 20000);
        QCOMPARE(built.size(), 1);
        QCOMPARE(QString::fromStdString(worker.currentPage()), built[0]);
        QFile page(built[0]);
        QVERIFY(page.open(QIODevice::ReadOnly));
        QByteArray text = page.readAll();
        QVERIFY(text.contains("Build 3"));
        QVERIFY(!text.contains("Build 1"));
        QCOMPARE(QDir(work.path()).entryList({"*Preview.htm"}, QDir::Files).size(), 1);
    }
};

QV_DESIGNER_TEST_MAIN(PreviewTest)
#include "preview_test.moc"
