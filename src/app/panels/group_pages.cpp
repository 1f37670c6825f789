// The Separator pages and the Menu Group (sub-menu) pages.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/panels/page_kit.h"
#include "app/panels/settings_pages.h"
#include "app/panels/spin_edit.h"
#include "core/model/records.h"
#include "core/panels/show_hide_page.h"

namespace qv {

namespace {

// The colour field and its Transparent box share a single row.
QWidget* SeparatorGeneral(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card sep = kit.card(kit.column(columns), "Separator");
    sep.row("Colour", kit.inRow({kit.colorField("edtSepColor", "btnSepColor"),
                                 kit.check("chkSepTransparent", "Transparent")}));
    sep.row("Separator Size", kit.spin("edtSepSize", 0, 2048, "px"));
    // A further column holding only stretch is added, so the Separator card keeps to the left side
    // of the page.
    kit.column(columns)->addStretch();
    return page;
}

QWidget* SeparatorImage(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    // The file card's column is given 2 and the size card's column 1, the same split used by the
    // item Image and Icon pages.
    Card image = kit.card(kit.column(columns, 2), "Separator Image");
    image.row("File", kit.pathField("edtSepImage", "btnSepImage"));
    image.row("", kit.inRow({kit.button("btnSepImageSize", "Restore Original Size")}));
    Card size = kit.card(kit.column(columns, 1), "Size");
    size.row("Width", kit.spin("edtSepImageWidth", 0, 2048, "px"));
    size.row("Height", kit.spin("edtSepImageHeight", 0, 2048, "px"));
    return page;
}

QWidget* GroupGeneral(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card layout = kit.card(kit.column(columns), "Layout");
    layout.row("Display Direction", kit.fixedList("cboLayout", {"Horizontally", "Vertically"}));
    layout.row("Item Spacing", kit.spin("edtSpacing", 0, 100, "px"));
    // Spacing and padding both accept 0 to 100 pixels.
    layout.row("Item Padding", kit.spin("edtPadding", 0, 100, "px"));
    Card look = kit.card(kit.column(columns), "Opacity");
    // The range runs from 0 to 100 percent; the note below gives 100 as fully opaque.
    look.row("Transparency", kit.spin("edtAlpha", 0, 100, "%"));
    look.wide(kit.note("100 % is fully opaque."));
    return page;
}

QWidget* GroupPopDir(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card dir = kit.card(kit.column(columns), "Popup Direction");
    dir.row("Direction", kit.fixedList("cboPopDir", {"Auto", "Left", "Right", "Up", "Down"}));
    Card offset = kit.card(kit.column(columns), "Offset");
    // The offsets may be negative, from -1000 to 1000 pixels, so the popup can move either way.
    offset.row("Horizontal Offset", kit.spin("edtXOffset", -1000, 1000, "px"));
    offset.row("Vertical Offset", kit.spin("edtYOffset", -1000, 1000, "px"));
    return page;
}

QWidget* GroupBackground(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card bg = kit.card(kit.column(columns), "Background");
    bg.row("Colour", kit.inRow({kit.colorField("edtGroupBgColor", "btnGroupBgColor"),
                                kit.check("chkGroupBg", "Transparent")}));
    bg.row("Image", kit.pathField("edtGroupBgImage", "btnGroupBgImage"));
    bg.row("Tiling", kit.inRow({kit.check("chkGroupBgTileH", "Tile Horizontally"),
                                kit.check("chkGroupBgTileV", "Tile Vertically")}));
    return page;
}

QWidget* GroupBorder(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card line = kit.card(kit.column(columns), "Line");
    QStringList styles;
    // The names are copied in array order. This is a fixed list, whose value is its index, so the
    // stored value is an index into BorderStyleNames.
    for (const char* s : BorderStyleNames) styles << s;
    line.row("Style", kit.fixedList("cboGroupBorder", styles));
    line.row("Width", kit.spin("edtGroupBorderWidth", 0, 100, "px"));
    Card colours = kit.card(kit.column(columns), "Border Colours");
    // This builds the names edtGroupBorderTop and btnGroupBorderTop and so on, and the loop order
    // sets the row order.
    for (const char* side : {"Top", "Left", "Right", "Bottom"}) {
        QString s(side);
        colours.row(s, kit.colorField("edtGroupBorder" + s, "btnGroupBorder" + s));
    }
    colours.row("", kit.inRow({kit.button("btnGroupBorderAll", "Synchronize All Borders")}));
    return page;
}

QWidget* GroupArrow(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card files = kit.card(kit.column(columns, 2), "Arrow");
    // After stateHeaders(), each row takes a widget for the normal state and one for mouse over.
    files.stateHeaders();
    // The third argument true is the same flag that PicturePage::builtIn passes for the Icon page.
    files.row("File", kit.pathField("edtArrow", "btnArrow", true),
              kit.pathField("edtArrowOver", "btnArrowOver", true));
    files.row("", kit.inRow({kit.button("btnArrowSize", "Restore Original Size")}),
              kit.inRow({kit.button("btnArrowSizeOver", "Restore Original Size")}));
    files.row("", kit.inRow({kit.button("btnArrowCopyDown", "Apply to Mouse Over"),
                             kit.button("btnArrowCopyUp", "Apply to Mouse Out")}));
    Card size = kit.card(kit.column(columns, 1), "Size");
    size.row("Width", kit.spin("edtArrowWidth", 0, 2048, "px"));
    size.row("Height", kit.spin("edtArrowHeight", 0, 2048, "px"));
    size.row("Border", kit.spin("edtArrowBorder", 0, 100, "px"));
    return page;
}

QWidget* GroupEffect(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card effect = kit.card(kit.column(columns), "Show and Hide");
    QStringList captions;
    // Showing and hiding share one caption list, and both are fixed lists, so each stored value is
    // an index into EffectListCaptions().
    for (const std::string& c : EffectListCaptions()) captions << QString::fromStdString(c);
    QComboBox* show = kit.fixedList(kEffectShowControl, captions);
    QComboBox* hide = kit.fixedList(kEffectHideControl, captions);
    // Up to 16 entries are visible at once, so a long effect list needs less scrolling.
    show->setMaxVisibleItems(16);
    hide->setMaxVisibleItems(16);
    effect.row("Effect for Showing", show);
    effect.row("Effect for Hiding", hide);
    // The duration is counted in hundredths of a second, from 10 to 100, so the default "50" means
    // half a second.
    SpinEdit* speed = kit.spin(kEffectSpeedControl, 10, 100, "1/100 s");
    speed->setText("50");
    effect.row("Effect Duration", speed);
    Card shadow = kit.card(kit.column(columns), "Shadow");
    shadow.row("Shadow", kit.fixedList("cboShadowType", {"None", "Simple", "Complex"}));
    shadow.row("Size", kit.spin("edtShadowSize", 0, 100, "px"));
    shadow.row("Colour", kit.colorField("edtShadowColor", "btnShadowColor"));
    return page;
}

}  // namespace

// Any PageId that is not a Separator or Menu Group page gives nullptr.
QWidget* BuildGroupPage(PageId page, PageKit& kit) {
    switch (page) {
        case PageId::SeparatorGeneral: return SeparatorGeneral(kit);
        case PageId::SeparatorImage: return SeparatorImage(kit);
        case PageId::GroupGeneral: return GroupGeneral(kit);
        case PageId::GroupPopDir: return GroupPopDir(kit);
        case PageId::GroupBackground: return GroupBackground(kit);
        case PageId::GroupBorder: return GroupBorder(kit);
        case PageId::GroupArrow: return GroupArrow(kit);
        case PageId::GroupEffect: return GroupEffect(kit);
        default: return nullptr;
    }
}

}  // namespace qv
