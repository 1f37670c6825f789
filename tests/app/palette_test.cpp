// The designer follows the system palette: switching to a dark palette while
// the window is open restyles the settings panel, and the panel's colours
// then come from the dark palette. A picture of the window in each palette is
// left in the build's test-artifacts folder for a look.
#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>

#include "app/app/main_window.h"
#include "support/main_window_test_access.h"
#include "app/panels/settings_panel_area.h"
#include "designer_harness.h"
#include "support/dark_palette.h"

using namespace qv;

namespace {

void SavePicture(QWidget& w, const QString& name) {
    const QString folder = QStringLiteral(QUORVANE_BIN_DIR) + "../test-artifacts";
    QDir().mkpath(folder);
    w.grab().save(folder + "/" + name);
}

// Perceived lightness of the colour a widget paints its background with.
int Lightness(QWidget* w) { return w->palette().color(w->backgroundRole()).lightness(); }

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void panelFollowsTheSystemPalette() {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        const QPalette light = QApplication::palette();
        DesignerHarness h;
        MainWindow& w = h.window();
        w.resize(1100, 760);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* panels = w.findChild<SettingsPanelArea*>();
        QVERIFY(panels);
        auto* nav = qobject_cast<QTreeWidget*>(panels->navigationList());
        QVERIFY(nav);
        const QString lightSheet = panels->styleSheet();
        QVERIFY(lightSheet.contains(light.color(QPalette::Base).name()));
        QVERIFY(Lightness(nav) > 128);
        SavePicture(w, "designer_light.png");

        QApplication::setPalette(testing::DarkPalette());
        QCoreApplication::processEvents();
        const QString darkSheet = panels->styleSheet();
        QVERIFY(darkSheet != lightSheet);
        QVERIFY(darkSheet.contains(QColor(32, 34, 37).name()));  // cards on the dark base
        // The navigation list is styled whatever its object name.
        QVERIFY(Lightness(nav) < 128);
        QVERIFY(Lightness(TestAccess(w).structureView()->viewport()) < 128);
        SavePicture(w, "designer_dark.png");
        QApplication::setPalette(light);
    }
};

QV_DESIGNER_TEST_MAIN(PaletteTest)
#include "palette_test.moc"
