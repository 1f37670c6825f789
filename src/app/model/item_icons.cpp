/*
 * Draws the tree icons from SVG resources. Each icon is a base picture chosen by item kind, with a
 * sub-menu badge painted over it for indexes above 6, rendered at 16 and 32 pixels. Results are
 * cached per index for the life of the process, empty icons included.
 */
#include "app/model/item_icons.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace qv {

namespace {
const char* BaseIconFile(int baseIndex) {
    switch (baseIndex) {
        case 1: return ":/icons/item_text.svg";
        case 2: return ":/icons/item_html.svg";
        case 3: return ":/icons/item_image.svg";
        case 4: return ":/icons/item_separator.svg";
        default: return nullptr;
    }
}

QPixmap Render(QSvgRenderer& base, QSvgRenderer* badge, int size) {
    QPixmap pixmap(size, size);
    // The transparent fill lets only the drawn shapes show, and render() scales each whole SVG to
    // the pixmap's size.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    base.render(&painter);
    if (badge) badge->render(&painter);
    return pixmap;
}
}  // namespace

QIcon NodeIcon(int imageIndex) {
    // Built once per index: the tree asks for icons on every repaint.
    static QHash<int, QIcon> cache;
    auto it = cache.find(imageIndex);
    if (it != cache.end()) return *it;
    // Index 8 gives base 2 (HTML) plus the badge; indexes 5 and 6 find no base file and cache an
    // empty icon.
    const bool subMenu = imageIndex > 6;
    const char* file = BaseIconFile(subMenu ? imageIndex - 6 : imageIndex);
    QIcon icon;
    if (file) {
        QSvgRenderer base{QString(file)};
        QSvgRenderer badge{QString(":/icons/submenu_badge.svg")};
        for (int size : {16, 32}) icon.addPixmap(Render(base, subMenu ? &badge : nullptr, size));
    }
    cache.insert(imageIndex, icon);
    return icon;
}

QIcon CommandIcon(const QString& name) { return QIcon(":/icons/" + name + ".svg"); }

}  // namespace qv
