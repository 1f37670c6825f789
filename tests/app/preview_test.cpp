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
        QVERIFY(w.refreshTimer()->isActive());
        QCOMPARE(w.refreshTimer()->interval(), 500);
        QVERIFY(h.waitForPreview());
        int builds = w.previewBuildCount();
        QCOMPARE(builds, 1);  // the new menu's preview
        w.refreshTick();
        QCOMPARE(w.previewBuildCount(), builds);  // nothing changed

        // A burst of edits, one per tick: marked at once, built once it settles.
        for (int i = 0; i < 3; ++i) {
            w.editor().addItem();
            w.refreshTick();
            QCOMPARE(w.windowTitle(), QString("Quorvane -  [Untitled*]"));
            QCOMPARE(w.previewBuildCount(), builds);
        }
        QVERIFY(h.waitForPreview());
        w.refreshTick();
        QCOMPARE(w.previewBuildCount(), builds + 1);
        QVERIFY(h.waitForPreview());
        w.refreshTick();
        QCOMPARE(w.previewBuildCount(), builds + 1);

        // Only the newest preview page remains, next to the project copy.
        QCOMPARE(h.previewPages().size(), 1);
        QCOMPARE(QString::fromStdString(w.previewPagePath()), h.workingFolder() + h.previewPages()[0]);
        QVERIFY(QFile::exists(h.workingFolder() + "Tmp.prj"));
        QCOMPARE(w.preview()->currentUrl(), QUrl::fromLocalFile(QString::fromStdString(w.previewPagePath())));
    }

    void theTimerDrivesTheCycle() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        int builds = w.previewBuildCount();
        w.editor().addItem();
        QTRY_COMPARE_WITH_TIMEOUT(w.windowTitle(), QString("Quorvane -  [Untitled*]"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(w.previewBuildCount(), builds + 1, 3000);
    }

    void autoRefreshOffBuildsNothing() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        w.action("btnAutoRefresh")->trigger();  // up
        QCOMPARE(h.store.value("AutoRefresh"), std::string("False"));
        QVERIFY(h.waitForPreview());
        int builds = w.previewBuildCount();
        w.editor().addItem();
        for (int i = 0; i < 4; ++i) w.refreshTick();
        QCOMPARE(w.windowTitle(), QString("Quorvane -  [Untitled*]"));
        QCOMPARE(w.previewBuildCount(), builds);
        w.action("btnRefresh")->trigger();
        QCOMPARE(w.previewBuildCount(), builds + 1);
        w.action("btnAutoRefresh")->trigger();  // down again
        QCOMPARE(h.store.value("AutoRefresh"), std::string("True"));
        QCOMPARE(w.previewBuildCount(), builds + 2);
    }

    void designModeStatements() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        w.editor().addItem();  // kxe2, focused and selected
        h.settle();
        QVERIFY(h.waitForPreview());

        w.action("btnDesignMode")->trigger();
        QCOMPARE(h.store.value("Design"), std::string("True"));
        QVERIFY(h.waitForPreview());
        // The rebuilt page, once loaded, is told which items are selected.
        QTRY_COMPARE(w.lastStatement(), QString("SysRemove(['kxe2'])"));

        // A selection change in design mode rebuilds at the next tick.
        int builds = w.previewBuildCount();
        w.tree().setSelection({w.tree().allNodes()[1], w.tree().allNodes()[2]});
        w.refreshTick();
        QCOMPARE(w.previewBuildCount(), builds + 1);
        QVERIFY(h.waitForPreview());
        QTRY_COMPARE(w.lastStatement(), QString("SysRemove(['kxe1','kxe2'])"));
        w.tree().setSelection({w.tree().top()});
        w.refreshTick();
        QVERIFY(h.waitForPreview());
        QTRY_COMPARE(w.lastStatement(), QString("SysRemove([])"));

        w.action("btnDesignMode")->trigger();
        QCOMPARE(h.store.value("Design"), std::string("False"));
        QCOMPARE(w.lastStatement(), QString("HaltDown()"));
        // Without design mode a selection change builds nothing.
        QVERIFY(h.waitForPreview());
        builds = w.previewBuildCount();
        w.tree().setSelection({w.tree().allNodes()[2]});
        w.refreshTick();
        QCOMPARE(w.previewBuildCount(), builds);
    }

    void statementsWhileLoadingAreDropped() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(h.waitForPreview());
        w.action("btnDesignMode")->trigger();  // down: loading the design page
        QVERIFY(w.preview()->busy());
        w.action("btnDesignMode")->trigger();  // up while loading: no HaltDown sent
        QVERIFY(w.lastStatement() != QString("HaltDown()"));
        QVERIFY(h.waitForPreview());
    }

    void settingsGiveTheStartingToggles() {
        DesignerHarness h({}, false);
        h.store.setValue("AutoRefresh", "0");
        h.store.setValue("Design", "true");
        h.create();
        QVERIFY(!h.window().action("btnAutoRefresh")->isChecked());
        QVERIFY(h.window().action("btnDesignMode")->isChecked());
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
            QString page = QUrl::fromLocalFile(QString::fromStdString(h.window().previewPagePath())).toString();
            QVERIFY2(text.contains(" WBPreview.LocationURL : " + page + "\r\n"), qPrintable(text));
            QVERIFY(text.contains(" LocalTemp File Name is: " + page + "\r\n"));
            QVERIFY(text.contains(" WBPreview.LocationURL To Path is: " + page + "\r\n"));

            // Opening a project traces the three steps of restoring the tree.
            QString project = h.tempPath("traced.qvx");
            h.prompts.saveNames.push_back(project);
            h.window().action("btnSave")->trigger();
            h.prompts.openNames.push_back(project);
            h.window().action("btnOpen")->trigger();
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
        emit h.window().preview()->view()->page()->linkHovered("https://example.org/a.htm");
        QCOMPARE(h.window().preview()->statusText(), QString("https://example.org/a.htm"));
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
