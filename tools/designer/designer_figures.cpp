// Measures the designer's figures (not a test): cold start to a loaded
// preview, UI-thread time of a preview rebuild, of refresh ticks and of a
// caption keystroke with a large menu (1,000 items unless told), the longest
// stall of the UI thread's event loop while a preview builds, and the memory
// of the designer with that menu open.
//   designer_figures startup <launch time, ms since the epoch>
//   designer_figures big [runs] [items]
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/app/application.h"
#include "app/preview/preview_web_page.h"
#include "support/main_window_test_access.h"
#include "app/app/main_window.h"
#include "app/preview/preview_builder.h"
#include "core/settings/app_settings.h"
#include "app/preview/preview_pane.h"
#include "core/document/command_line.h"
#include "app/document/working_folder.h"
#include "core/model/tree_editor.h"
#include "app/designer_harness.h"

using namespace qv;

namespace {
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Resident memory in KiB of a process, from /proc.
long ResidentKiB(const QString& pid) {
    QFile f("/proc/" + pid + "/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Resident memory of the web engine processes started by this one.
long ChildrenResidentKiB() {
    long total = 0;
    QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
        QString parent = fields.value(1);
        if (parent == self) {
            total += ResidentKiB(pid);
            // Renderers are started by the zygote, a child of ours.
            for (const QString& grand : QDir("/proc").entryList(QDir::Dirs)) {
                QFile s2("/proc/" + grand + "/stat");
                if (!s2.open(QIODevice::ReadOnly)) continue;
                if (QString(s2.readAll().split(')').value(1).trimmed().split(' ').value(1)) == pid)
                    total += ResidentKiB(grand);
            }
        }
    }
    return total;
}

int Startup(qint64 launchedMs) {
    WorkingFolder working;
    QString error;
    working.create(SystemTempFolder(), error);
    const std::string folder = working.path().toStdString();
    MemorySettingsStore store;
    store.setValue(SettingName::ShowTemplates, "False");  // no chooser at start-up
    ScriptedPrompts prompts;
    AppEnvironment env;
    env.installFolder = QUORVANE_BIN_DIR;
    env.workingFolder = folder;
    env.store = &store;
    env.prompts = &prompts;
    {
        MainWindow window(env);
        // A plain event loop, as in the designer: polling loops slow the
        // browser's messages down.
        QEventLoop loop;
        QObject::connect(TestAccess(window).preview(), &PreviewPane::documentComplete, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, [&] { std::printf("preview never loaded\n"); loop.quit(); });
        window.show();
        std::printf("window shown: %lld ms\n", QDateTime::currentMSecsSinceEpoch() - launchedMs);
        loop.exec();
        std::printf("cold start to loaded preview: %lld ms\n", QDateTime::currentMSecsSinceEpoch() - launchedMs);
    }
    working.remove();
    return 0;
}

// The longest gap between the beats of a 1 ms timer while `running` holds:
// how long the UI thread was blocked at a stretch.
double LongestStall(const std::function<bool()>& running, int timeoutMs) {
    QElapsedTimer clock, beat;
    clock.start();
    beat.start();
    double longest = 0;
    QTimer heart;
    heart.setInterval(1);
    QObject::connect(&heart, &QTimer::timeout, [&] {
        longest = std::max(longest, beat.nsecsElapsed() / 1e6);
        beat.restart();
    });
    heart.start();
    while (running() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    longest = std::max(longest, beat.nsecsElapsed() / 1e6);
    return longest;
}

int Big(int runs, int items) {
    DesignerHarness h;
    MainWindow& w = h.window();
    TreeEditor& e = w.editor();
    // Top-level items with 9 sub-items each.
    MenuTree& tree = w.tree();
    const int topItems = std::max(1, items / 10);
    for (int i = 1; i < topItems; ++i) e.addItem();
    std::vector<MenuNode*> top = tree.top()->children();
    for (MenuNode* item : top) {
        tree.focusOnly(item);
        for (int j = 0; j < 9; ++j) {
            tree.focusOnly(item);
            e.addSubItem();
        }
    }
    std::printf("items: %zu\n", tree.count() - 1);
    w.show();
    h.settle();
    h.waitForPreview(120000);

    std::vector<double> rebuild, load, tickSame, keystroke, tickChanged, tickRebuild, stall, synchronous;
    MenuNode* item = top[top.size() / 2];
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        w.refreshPreview();
        rebuild.push_back(t.nsecsElapsed() / 1e6);
        h.waitForPreview(120000);
        load.push_back(t.nsecsElapsed() / 1e6);

        TestAccess(w).refreshTick();  // may rebuild for the change of the previous run
        h.waitForPreview(120000);
        t.restart();
        TestAccess(w).refreshTick();
        tickSame.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        e.captionChanging(item, "Caption " + std::to_string(r));
        keystroke.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        TestAccess(w).refreshTick();  // notices the change, marks, stores Tmp.prj
        tickChanged.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        TestAccess(w).refreshTick();  // the text settled: hands the rebuild to the worker
        tickRebuild.push_back(t.nsecsElapsed() / 1e6);
        // Typing goes on while the page builds: the event loop keeps beating.
        stall.push_back(LongestStall([&] { return TestAccess(w).preview()->busy(); }, 120000));

        // What the UI thread spent when it built the page itself (the page
        // file and the page on the preview's site, as the worker builds them).
        PreviewPageRequest request;
        request.tempProjectPath = h.workingFolder().toStdString() + "Tmp.prj";
        request.installFolder = QUORVANE_BIN_DIR;
        request.workingFolder = h.workingFolder().toStdString() + "figures-";
        t.restart();
        std::string page, error;
        std::shared_ptr<const PreviewSite> site;
        WritePreviewPage(request, page, error, &site);
        synchronous.push_back(t.nsecsElapsed() / 1e6);
        QFile::remove(QString::fromStdString(page));
    }
    std::printf("refresh tick that hands a rebuild to the worker (UI thread), median: %.2f ms\n", Median(tickRebuild));
    std::printf("longest UI-thread stall while the preview builds and loads, median: %.2f ms\n", Median(stall));
    std::printf("the same build on the calling thread (before: on the UI thread), median: %.2f ms\n",
                Median(synchronous));
    std::printf("preview rebuild request (UI thread), median of %d: %.2f ms\n", runs, Median(rebuild));
    std::printf("rebuild until the page has loaded, median: %.0f ms\n", Median(load));
    std::printf("refresh tick, nothing changed, median: %.2f ms\n", Median(tickSame));
    std::printf("refresh tick that marks a change, median: %.2f ms\n", Median(tickChanged));
    std::printf("caption keystroke into the tree, median: %.3f ms\n", Median(keystroke));
    QTest::qWait(1000);
    long self = ResidentKiB(QString::number(QCoreApplication::applicationPid()));
    long children = ChildrenResidentKiB();
    std::printf("memory: designer %ld MiB, web engine processes %ld MiB, total %ld MiB\n", self / 1024,
                children / 1024, (self + children) / 1024);
    return 0;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewWebPage::prepareBrowser();
    QApplication app(argc, argv);
    InitAppResources();
    QString mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc > 2) return Startup(QString(argv[2]).toLongLong());
    if (mode == "big") return Big(argc > 2 ? std::atoi(argv[2]) : 21, argc > 3 ? std::atoi(argv[3]) : 1000);
    std::fprintf(stderr, "usage: designer_figures startup <launch ms> | big [runs] [items]\n");
    return 2;
}
