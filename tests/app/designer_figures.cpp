// Measures the designer's figures (not a test): cold start to a loaded
// preview, UI-thread time of a preview rebuild and of refresh ticks with a
// 1,000-item menu, and the memory of the designer with that menu open.
//   designer_figures startup <launch time, ms since the epoch>
//   designer_figures big [runs]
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
#include <vector>

#include "app/app/application.h"
#include "app/app/main_window.h"
#include "core/settings/app_settings.h"
#include "app/preview/preview_pane.h"
#include "core/document/command_line.h"
#include "core/document/working_folder.h"
#include "core/model/tree_editor.h"
#include "designer_harness.h"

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
    std::string error;
    std::string folder = CreateWorkingFolder(SystemTempFolder(), error);
    MemorySettingsStore store;
    store.setValue(SettingName::ShowTemplates, "False");  // no chooser at start-up
    ScriptedPrompts prompts;
    AppEnvironment env;
    env.installFolder = QUORVANE_BIN_DIR;
    env.workingFolder = folder;
    env.store = &store;
    env.prompts = &prompts;
    {
        TfrmMain window(env);
        // A plain event loop, as in the designer: polling loops slow the
        // browser's messages down.
        QEventLoop loop;
        QObject::connect(window.preview(), &PreviewPane::documentComplete, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, [&] { std::printf("preview never loaded\n"); loop.quit(); });
        window.show();
        std::printf("window shown: %lld ms\n", QDateTime::currentMSecsSinceEpoch() - launchedMs);
        loop.exec();
        std::printf("cold start to loaded preview: %lld ms\n", QDateTime::currentMSecsSinceEpoch() - launchedMs);
    }
    RemoveWorkingFolder(folder);
    return 0;
}

int Big(int runs) {
    DesignerHarness h;
    TfrmMain& w = h.window();
    TreeEditor& e = w.editor();
    // 100 top-level items with 9 sub-items each: 1,000 items.
    MenuTree& tree = w.tree();
    for (int i = 0; i < 99; ++i) e.AddItem();
    std::vector<MenuNode*> top = tree.top()->children();
    for (MenuNode* item : top) {
        tree.focusOnly(item);
        for (int j = 0; j < 9; ++j) {
            tree.focusOnly(item);
            e.AddSubItem();
        }
    }
    std::printf("items: %zu\n", tree.count() - 1);
    w.show();
    h.settle();
    h.waitForPreview(60000);

    std::vector<double> rebuild, load, tickSame, keystroke, tickChanged;
    MenuNode* item = top[50];
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        w.RefreshPreview();
        rebuild.push_back(t.nsecsElapsed() / 1e6);
        h.waitForPreview(60000);
        load.push_back(t.nsecsElapsed() / 1e6);

        w.refreshTick();  // may rebuild for the change of the previous run
        h.waitForPreview(60000);
        t.restart();
        w.refreshTick();
        tickSame.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        e.CaptionChanging(item, "Caption " + std::to_string(r));
        keystroke.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        w.refreshTick();  // notices the change, marks, stores Tmp.prj
        tickChanged.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("preview rebuild (UI thread), median of %d: %.2f ms\n", runs, Median(rebuild));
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
    QApplication app(argc, argv);
    InitAppResources();
    QString mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc > 2) return Startup(QString(argv[2]).toLongLong());
    if (mode == "big") return Big(argc > 2 ? std::atoi(argv[2]) : 21);
    std::fprintf(stderr, "usage: designer_figures startup <launch ms> | big [runs]\n");
    return 2;
}
