// The Global pages: General, Menu Type, Web Path and Cursor.
#include <QButtonGroup>
#include <QComboBox>
#include <QToolButton>
#include <QHBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/panels/control_registry.h"
#include "app/panels/page_kit.h"
#include "app/panels/settings_pages.h"
#include "app/panels/spin_edit.h"
#include "core/panels/panel_bindings.h"

namespace qv {

namespace {

// The show and hide delays accept 0 to 100000 ms and both start at "250" until values are written
// into them.
QWidget* GlobalGeneral(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card open = kit.card(kit.column(columns), "Sub Menus");
    open.wide(kit.check("chkClick", "Click to show sub menus"));
    open.wide(kit.check("chkHighLight", "Also highlight the item when mouse is over"));
    Card delays = kit.card(kit.column(columns), "Delays");
    auto* showAfter = new QLabel("ms since mouse-over");
    auto* hideAfter = new QLabel("ms since mouse-out");
    SpinEdit* show = kit.spin("edtShowTime", 0, 100000);
    SpinEdit* hide = kit.spin("edtHideTime", 0, 100000);
    show->setText("250");
    hide->setText("250");
    delays.row("Show sub menus after ", kit.inRow({show, showAfter}));
    delays.row("Hide sub menus after ", kit.inRow({hide, hideAfter}));
    return page;
}

QWidget* MenuPosition(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card type = kit.card(kit.column(columns, 1), "Menu Type");
    auto* types = new QButtonGroup(page);
    type.wide(kit.radio("rdoDefault", "Static", types));
    type.wide(kit.radio("rdoScrollable", "Float", types));
    type.wide(kit.radio("rdoContext", "Context Menu", types));

    Card more = kit.card(kit.column(columns, 2), "Additional Settings");
    // This relies on kit.card giving its title label the object name "cardTitle"; if it does not,
    // findChild returns null and that null is dereferenced here.
    more.frame->findChild<QLabel*>("cardTitle")->setObjectName("lblAdditionalSettings");
    // The pages are added in the same order as the three type radios: 0 is Static, 1 is Float and
    // 2 is Context Menu.
    auto* sub = new QStackedWidget;
    sub->setObjectName("stkMenuType");
    // Static: alignment and stretched width.
    auto* staticPage = new QWidget;
    auto* sv = new QVBoxLayout(staticPage);
    sv->setContentsMargins(0, 0, 0, 0);
    // Alignment gets its own button group, so these radios exclude only one another and not the
    // menu-type radios.
    auto* aligns = new QButtonGroup(page);
    sv->addWidget(kit.inRow({new QLabel("Menu Align"), kit.radio("rdoLeft", "Left", aligns),
                             kit.radio("rdoCenter", "Center", aligns), kit.radio("rdoRight", "Right", aligns)}));
    sv->addWidget(kit.check("chkStretch", "Stretch Menu Width"));
    sv->addWidget(kit.inRow({new QLabel("Width"), kit.spin("edtStretchWidth", 0, 2000),
                             kit.fixedList("cboStretchUnit", {"%", "px"})}));
    sv->addStretch();
    // Float: distances to the window border and scrolling.
    auto* floatPage = new QWidget;
    auto* fv = new QVBoxLayout(floatPage);
    fv->setContentsMargins(0, 0, 0, 0);
    fv->addWidget(kit.inRow({new QLabel("Horizontal Offset"), kit.spin("edtScrollXOffset", 0, 2048, "px")}));
    fv->addWidget(kit.inRow({new QLabel("Vertical Offset"), kit.spin("edtScrollYOffset", 0, 2048, "px")}));
    fv->addWidget(kit.inRow({kit.check("chkXScroll", "Auto HScroll"), kit.check("chkYScroll", "Auto VScroll")}));
    fv->addStretch();
    sub->addWidget(staticPage);
    sub->addWidget(floatPage);
    sub->addWidget(new QWidget);  // Context Menu: nothing more to set
    more.wide(sub);
    return page;
}

QWidget* WebPath(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card paths = kit.card(kit.column(columns), "Web Path");
    const QString hint = "Set relative paths or absolute paths for script and image files.";
    // Both directory fields share the same tooltip, which is also repeated as a note under them.
    for (auto [name, caption] : {std::pair{"edtImagePath", "Image Directory"}, {"edtScriptPath", "Script Directory"}}) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        e->setToolTip(hint);
        paths.row(caption, e);
    }
    paths.wide(kit.note(hint));
    auto* prefix = new QLineEdit;
    prefix->setObjectName("edtLinkPre");
    prefix->setToolTip("Add a URL prefix to each relative link.");
    paths.row("Link Prefix", prefix);
    paths.wide(kit.note("Add a URL prefix to each relative link."));
    return page;
}

// A small picture per cursor entry, drawn from a symbol.
QIcon CursorPicture(const QString& symbol, const QFont& base) {
    // The picture is 20 by 20 pixels to match the icon size set on the list, and it is filled
    // transparent so that only the drawn symbol shows.
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    QFont f = base;
    // A bold 15-pixel symbol nearly fills the 20-pixel square.
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QGuiApplication::palette().color(QPalette::Text));  // reads on light and dark lists
    p.drawText(picture.rect(), Qt::AlignCenter, symbol);
    return QIcon(picture);
}

QListWidget* CursorList(PageKit& kit, const QString& name) {
    auto* list = new QListWidget;
    list->setIconSize(QSize(20, 20));
    // kSymbols is indexed in step with CursorListCaptions and has eight entries, so the caption
    // list must not be longer than eight.
    static const char* const kSymbols[] = {"\u2196", "\u261D", "\u271B", "?", "I", "\u2725", "\u25D4", "\u2026"};
    for (size_t i = 0; i < CursorListCaptions.size(); ++i)
        new QListWidgetItem(CursorPicture(QString::fromUtf8(kSymbols[i]), list->font()),
                            QString::fromStdString(CursorListCaptions[i]), list);
    list->setMinimumHeight(150);
    // The list is registered only after all of its items exist, so the row chosen later by the
    // caller already goes through the connected currentRowChanged signal and reports
    // changed(name).
    kit.registry().add(name, list);
    return list;
}

QWidget* CursorPage(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card plain = kit.card(kit.column(columns), "No Linking Cursor");
    QListWidget* cursor = CursorList(kit, "lstCursor");
    // The plain list starts on row 0 and the link list starts on row 1.
    cursor->setCurrentRow(0);
    plain.wide(cursor);
    plain.wide(kit.inRow({kit.button("btnCustomCursor", "Customize")}));
    Card link = kit.card(kit.column(columns), "Linking Cursor");
    QListWidget* linkCursor = CursorList(kit, "lstLinkCursor");
    linkCursor->setCurrentRow(1);
    link.wide(linkCursor);
    link.wide(kit.inRow({kit.button("btnCustomCursorLink", "Customize")}));
    return page;
}

}  // namespace

// Any PageId that is not a Global page gives nullptr.
QWidget* BuildGlobalPage(PageId page, PageKit& kit) {
    switch (page) {
        case PageId::GlobalGeneral: return GlobalGeneral(kit);
        case PageId::MenuPosition: return MenuPosition(kit);
        case PageId::Path: return WebPath(kit);
        case PageId::Cursor: return CursorPage(kit);
        default: return nullptr;
    }
}

}  // namespace qv
