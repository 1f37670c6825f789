// Shows the settings panel area on a sample menu, with the node that fits the
// requested page selected; used to look at the pages. With
// QUORVANE_PREVIEW_PALETTE=dark the pages show in a dark palette.
#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "app/panels/settings_panel_area.h"
#include "app_panels/sample_menu.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qgetenv("QUORVANE_PREVIEW_PALETTE") == "dark") {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 47, 51));
        dark.setColor(QPalette::WindowText, QColor(228, 230, 235));
        dark.setColor(QPalette::Base, QColor(32, 34, 37));
        dark.setColor(QPalette::AlternateBase, QColor(40, 42, 46));
        dark.setColor(QPalette::Text, QColor(228, 230, 235));
        dark.setColor(QPalette::Button, QColor(55, 58, 63));
        dark.setColor(QPalette::ButtonText, QColor(228, 230, 235));
        dark.setColor(QPalette::Highlight, QColor(61, 111, 224));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        QApplication::setPalette(dark);
    }
    qv::testing::SampleMenu menu;
    int pageIndex = argc > 1 ? std::atoi(argv[1]) : 0;
    auto page = qv::PageId(pageIndex);
    qv::MenuNode* node = menu.products;
    if (page == qv::PageId::ImageItem) node = menu.logo;
    if (page == qv::PageId::SeparatorGeneral || page == qv::PageId::SeparatorImage) node = menu.line;
    qv::SettingsPanelArea area;
    area.resize(argc > 3 ? std::atoi(argv[2]) : 980, argc > 3 ? std::atoi(argv[3]) : 300);
    area.attach(&menu.document);
    menu.tree.focusOnly(node);
    area.setActivePage(page);
    area.move(0, 0);
    area.show();
    return app.exec();
}
