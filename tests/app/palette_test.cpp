// The designer follows the system palette: switching to a dark palette while
// the window is open restyles the settings panel, and the panel's colours
// then come from the dark palette. A picture of the window in each palette is
// left in the build's test-artifacts folder for a look.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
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

// WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between the card colour and any pixel of an unchecked
// box's or radio button's indicator: its outline is what shows it is there.
double IndicatorContrast(QAbstractButton* button, QStyle::SubElement indicator, const QColor& card) {
    button->setChecked(false);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect area = button->style()->subElementRect(indicator, &option, button);
    const QImage image = button->grab().toImage();
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) best = std::max(best, Contrast(image.pixelColor(x, y), card));
    return best;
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

    // Fusion draws a box's outline a shade darker than the Window colour, which
    // vanished on the dark cards: every box and radio button must show in both palettes.
    void checkBoxesAndRadioButtonsShowOnTheCardsInBothPalettes() {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        const QPalette light = QApplication::palette();
        DesignerHarness h;
        MainWindow& w = h.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* panels = w.findChild<SettingsPanelArea*>();
        for (const QPalette& palette : {light, testing::DarkPalette()}) {
            QApplication::setPalette(palette);
            QCoreApplication::processEvents();
            const QColor card = palette.color(QPalette::Base);
            const auto boxes = panels->findChildren<QCheckBox*>();
            const auto radios = panels->findChildren<QRadioButton*>();
            QVERIFY(!boxes.isEmpty() && !radios.isEmpty());
            for (QCheckBox* box : boxes)
                QVERIFY2(IndicatorContrast(box, QStyle::SE_CheckBoxIndicator, card) >= 3.0, qPrintable(box->objectName()));
            for (QRadioButton* radio : radios)
                QVERIFY2(IndicatorContrast(radio, QStyle::SE_RadioButtonIndicator, card) >= 3.0,
                         qPrintable(radio->objectName()));
        }
        QApplication::setPalette(light);
    }
};

QV_DESIGNER_TEST_MAIN(PaletteTest)
#include "palette_test.moc"
