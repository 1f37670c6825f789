// Per-user settings written on a first run, and the window layout restored
// from and saved to "WindowState" within the size limits.
#include <QSplitter>
#include <QTest>

#include "app/app/main_window.h"
#include "app/settings/window_layout.h"
#include "designer_harness.h"

using namespace qv;

namespace {
// Index 0 is the splitter's first pane, index 1 its second.
QList<int> Sizes(MainWindow& w, const char* splitter) { return w.findChild<QSplitter*>(splitter)->sizes(); }
}  // namespace

class SettingsLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunWritesDefaultsAndTheDesignedLayout() {
        // A default harness starts on an empty store, so creating the window is a first run.
        DesignerHarness h;
        for (const char* name : {"AutoRefresh", "Design", "LeftMargin", "TopMargin", "BgColor", "PreviewFile", "PosX",
                                 "PosY", "FileList", "FilePos", "ShowTemplates", "WindowState"})
            QVERIFY2(h.store.contains(name), name);
        QCOMPARE(h.store.value("AutoRefresh"), std::string("True"));
        WindowLayout stored = ParseWindowLayout(h.store.value("WindowState"));
        QCOMPARE(stored.showState, 0);
        // The size saved on a first run is the window's actual size.
        QCOMPARE(h.window().width(), stored.width);
        QCOMPARE(h.window().height(), stored.height);
        QVERIFY(stored.structureWidth >= 225);
        QVERIFY(stored.settingsHeight >= 310);
    }

    void storedLayoutIsRestored() {
        // Window creation waits until create(), so a layout can be stored before the window reads
        // it.
        DesignerHarness h({}, false);
        // As the checks below show, 400 becomes the width of splUpper's first pane, 300 of
        // splSettings' first pane, 350 the height of splMain's second pane, and 700 by 1000 the
        // window's height and width.
        WindowLayout layout{400, 300, 350, wsNormal, 700, 1000, 5, 5};
        SaveWindowLayout(h.store, layout);
        h.create();
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(1000, 700));
        QCOMPARE(Sizes(w, "splUpper").value(0), 400);
        QCOMPARE(Sizes(w, "splSettings").value(0), 300);
        QCOMPARE(Sizes(w, "splMain").value(1), 350);

        // What was shown is what is saved at exit.
        QVERIFY(w.close());
        WindowLayout saved = ParseWindowLayout(h.store.value("WindowState"));
        QCOMPARE(saved.width, 1000);
        QCOMPARE(saved.height, 700);
        QCOMPARE(saved.structureWidth, 400);
        QCOMPARE(saved.navWidth, 300);
        QCOMPARE(saved.settingsHeight, 350);
    }

    void outOfRangeLayoutKeepsTheDesignedSizes() {
        DesignerHarness designed;
        // A first-run harness gives the designed layout to compare against.
        WindowLayout d = ParseWindowLayout(designed.store.value("WindowState"));
        DesignerHarness h({}, false);
        // Too small a window, a tree wider than the window allows, a settings panel under 310.
        SaveWindowLayout(h.store, WindowLayout{5000, 100, 200, wsMinimized, 600, 800, 0, 0});
        h.create();
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), QSize(d.width, d.height));
        QCOMPARE(Sizes(w, "splUpper").value(0), d.structureWidth);
        QCOMPARE(Sizes(w, "splSettings").value(0), 225);
        QCOMPARE(Sizes(w, "splMain").value(1), d.settingsHeight);
        QVERIFY(!w.isMinimized());
    }

    void maximisedLayoutOpensMaximised() {
        DesignerHarness h({}, false);
        SaveWindowLayout(h.store, WindowLayout{300, 225, 310, wsMaximized, 650, 900, 0, 0});
        h.create();
        h.window().show();
        // Maximising can reach the window after it is shown, so the check retries.
        QTRY_VERIFY(h.window().isMaximized());
    }

    void splitterLimitsHoldWhileDragging() {
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* upper = w.findChild<QSplitter*>("splUpper");
        int total = upper->sizes().value(0) + upper->sizes().value(1);
        // Asking for 100 leaves the first pane at its least width of 225.
        upper->setSizes({100, total - 100});
        QCOMPARE(upper->sizes().value(0), 225);
        upper->setSizes({total - 50, 50});
        QVERIFY(upper->sizes().value(1) >= 125);

        // The settings panel collapses and comes back with its earlier height.
        auto* main = w.findChild<QSplitter*>("splMain");
        int height = main->sizes().value(1);
        QVERIFY(height >= 310);
        int all = main->sizes().value(0) + height;
        main->setSizes({all, 0});
        // setSizes emits no splitterMoved, so the signal is sent by hand to run the window's
        // collapse handling.
        emit main->splitterMoved(all, 1);
        QCOMPARE(main->sizes().value(1), 0);
        main->setSizes({all - 200, 200});
        // Dragging back to 200 brings back the height held before the collapse, not 200.
        emit main->splitterMoved(all - 200, 1);
        QCOMPARE(main->sizes().value(1), height);
    }
};

QV_DESIGNER_TEST_MAIN(SettingsLayoutTest)
#include "settings_layout_test.moc"
