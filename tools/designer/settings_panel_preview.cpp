// Shows the settings panel area on a sample menu, with the node that fits the
// requested page selected; used to look at the pages. With
// QUORVANE_PREVIEW_PALETTE=dark the pages show in a dark palette.
#include <QApplication>
#include <QStyleFactory>

#include "app/panels/settings_panel_area.h"
#include "app_panels/sample_menu.h"
#include "support/dark_palette.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qgetenv("QUORVANE_PREVIEW_PALETTE") == "dark") {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(qv::testing::DarkPalette());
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
