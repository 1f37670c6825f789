// The live preview: the refresh cycle, Auto Refresh, Refresh, Design Mode
// with its statements, document-complete handling and the status bar.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/preview/preview_build_worker.h"
#include "app/preview/preview_pane.h"
#include "core/model/node_identity.h"
#include "core/model/records.h"
#include "core/model/tree_editor.h"
#include "core/preview/preview_site.h"
#include "core/script/web_paths.h"
#include "designer_harness.h"
#include "support/page_script.h"

using namespace qv;

namespace {
// Counts the times a window's native window is made (or made again).
struct NativeWindowChanges : QObject {
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange) ++count;
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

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

    void theWindowIsMadeOnceWithTheBrowsersDrawingWidgetInIt() {
        // Shown before the browser's drawing widget is in place, the window
        // would be made again for it: a flash on screen, the focus lost.
        DesignerHarness h;
        MainWindow& w = h.window();
        PreviewPane* preview = TestAccess(w).preview();
        QVERIFY(!preview->hasDrawingWidget());  // it comes a moment after the window is built
        NativeWindowChanges changes;
        w.installEventFilter(&changes);
        w.showWithPreview(60000);
        QVERIFY(!w.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(w.isVisible(), 20000);  // long before the wait's end
        QVERIFY(preview->hasDrawingWidget());
        QVERIFY(h.waitForPreview());
        QTest::qWait(200);
        QCOMPARE(changes.count, 1);  // made once, when shown (made again shows under xcb)
    }

    void withoutABrowserTheWindowShowsAtOnce() {
        DesignerHarness h;
        MainWindow& w = h.window();
        TestAccess(w).preview()->releaseBrowser();  // nothing to wait for
        w.showWithPreview(60000);
        QVERIFY(w.isVisible());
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
        PreviewPane* pane = TestAccess(h.window()).preview();
        emit pane->view()->page()->linkHovered("https://example.org/a.htm");
        QCOMPARE(pane->statusText(), QString("https://example.org/a.htm"));
        // A link to a file beside the page is shown as that file's address,
        // not as its address on the preview's own site.
        const QUrl shown = pane->view()->url();
        QCOMPARE(shown.scheme(), QString("qvpreview"));
        const QString site = shown.scheme() + "://" + shown.host() + "/" + shown.path().section('/', 1, 1);
        QVERIFY2(site.contains("/~"), qPrintable(shown.toString()));  // the site's own prefix
        emit pane->view()->page()->linkHovered(site + "/srv/a%20b.htm#top");
        QCOMPARE(pane->statusText(), QString("file:///srv/a b.htm#top"));
        emit pane->view()->page()->linkHovered("qvpreview://p999/srv/a.htm");
        QCOMPARE(pane->statusText(), QString("qvpreview://p999/srv/a.htm"));
    }

    void aClickOnAnItemInDesignModeSelectsIt() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.resize(1200, 800);
        w.show();
        QVERIFY(h.waitForPreview());
        w.editor().addItem();  // kxe2, focused and selected
        h.settle();
        QVERIFY(h.waitForPreview());
        TestAccess(w).actions().designMode->trigger();
        QVERIFY(h.waitForPreview());
        w.tree().focusOnly(w.tree().allNodes()[1]);  // kxe1
        h.settle();
        QVERIFY(h.waitForPreview());
        QTRY_COMPARE(TestAccess(w).lastStatement(), QString("SysRemove(['kxe1'])"));

        // The middle of kxe2 as the page lays it out, in the menu's shadow root or not.
        QWebEngineView* view = TestAccess(w).preview()->view();
        const QStringList middle = qv::testing::Evaluate(view->page(), R"JS(
          (function find(root) {
            var e = root.querySelector('[data-id=kxe2]');
            if (e) { var r = e.getBoundingClientRect(); return Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2); }
            for (var h of root.querySelectorAll('*')) if (h.shadowRoot) { var f = find(h.shadowRoot); if (f) return f; }
            return '';
          })(document))JS").toString().split(',');
        QCOMPARE(middle.size(), 2);
        QWidget* input = view->focusProxy();
        QVERIFY(input);
        QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(middle[0].toInt(), middle[1].toInt()));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(FieldOrEmpty(w.tree().selection().at(0)->text(colProperties),
                                                                      ItemField::Id)),
                                  QString("kxe2"), 10000);
    }

    void aUserPageShowsWithTheStylesAndPicturesItNames() {
        // The menu previewed inside one of the user's own pages: the style
        // sheet and the picture the page names show as they do from disk; a
        // style sheet beside them that the page does not name is not handed out.
        QTemporaryDir site;
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(site.filePath(name)).path());
            QFile f(site.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        };
        write("css/site.css", "body { background-color: rgb(1, 2, 3) }\n");
        write("img/logo.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
        write("other.css", "body { color: rgb(9, 8, 7) }\n");
        write("index.htm", "<html><head><title>Site</title><link rel=\"stylesheet\" href=\"css/site.css\"></head>\r\n"
                           "<body>\r\n<img id=\"logo\" src=\"img/logo.gif\">\r\n</body></html>\r\n");
        DesignerHarness h({}, false);
        h.store.setValue("PreviewFile", site.filePath("index.htm").toStdString());
        h.store.setValue("PosY", "2");
        h.store.setValue("PosX", "0");
        h.create();
        h.window().show();
        QVERIFY(h.waitForPreview());
        QCOMPARE(QFileInfo(QString::fromStdString(TestAccess(h.window()).previewPagePath())).path(), site.path());
        QWebEnginePage* page = TestAccess(h.window()).preview()->view()->page();
        QTRY_COMPARE_WITH_TIMEOUT(qv::testing::Evaluate(page, "getComputedStyle(document.body).backgroundColor + ' ' +"
                                                              " document.getElementById('logo').naturalWidth").toString(),
                                  QString("rgb(1, 2, 3) 1"), 10000);
        qv::testing::Evaluate(page, "var l = document.createElement('link'); l.rel = 'stylesheet';"
                                    " l.href = 'other.css'; l.onerror = function () { window.qvDone = 'error'; };"
                                    " l.onload = function () { window.qvDone = 'load'; }; document.head.appendChild(l); 0");
        QTRY_COMPARE_WITH_TIMEOUT(qv::testing::Evaluate(page, "window.qvDone").toString(), QString("error"), 10000);
        QVERIFY(qv::testing::Evaluate(page, "getComputedStyle(document.body).color").toString() != "rgb(9, 8, 7)");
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
        // The file, for external browsers, loads the run-time by its file
        // address; the embedded preview's page, on its own site, by its path.
        QVERIFY(text.contains("src=\"file:///"));
        {
            QVERIFY(worker.currentSite());
            const std::string& shown = worker.currentSite()->pageText();
            QVERIFY(shown.find("Build 3") != std::string::npos);
            QVERIFY(shown.find("file:") == std::string::npos);
            QVERIFY(shown.find("src=\"" + SiteAddress(std::string(QUORVANE_BIN_DIR) + "res/menu.js") + "\"") !=
                    std::string::npos);
            QCOMPARE(worker.currentSite()->pageFile(), built[0].toStdString());
        }
        QCOMPARE(QDir(work.path()).entryList({"*Preview.htm"}, QDir::Files).size(), 1);
    }
};

QV_DESIGNER_TEST_MAIN(PreviewTest)
#include "preview_test.moc"
