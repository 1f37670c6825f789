// The Menu Item pages: General, Font, Image, Icon, Background and Border.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFont>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/panels/control_registry.h"
#include "app/panels/page_kit.h"
#include "app/panels/settings_pages.h"
#include "app/panels/spin_edit.h"
#include "core/model/records.h"
#include "core/panels/face_list.h"
#include "core/panels/panel_bindings.h"

namespace qv {

namespace {

// This overload copies a vector of standard strings, such as the results of FaceDropDownEntries().
QStringList ToQt(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& s : items) list << QString::fromStdString(s);
    return list;
}
template <size_t N>
QStringList ToQt(const char* const (&items)[N]) {
    QStringList list;
    for (const char* s : items) list << s;
    return list;
}

QWidget* CopyButtons(PageKit& kit, const QString& down, const QString& up) {
    // The down button copies the normal state to mouse over, and the up button copies mouse over
    // back to the normal state.
    return kit.inRow({kit.button(down, "Apply to Mouse Over"), kit.button(up, "Apply to Mouse Out")});
}

QWidget* General(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    QVBoxLayout* left = kit.column(columns);
    Card type = kit.card(left, "Item Type");
    auto* types = new QButtonGroup(page);
    // The hidden radio still belongs to the types group, so when a value checks it, the visible
    // type radios are unchecked.
    QRadioButton* separator = kit.radio("rdoSeperator", "Separator", types);
    separator->hide();  // shows a separator's type only
    type.wide(kit.inRow({kit.radio("rdoText", "Plain Text", types), kit.radio("rdoHTML", "HTML ", types),
                         kit.radio("rdoImage", "Image", types), separator}));
    QVBoxLayout* middle = kit.column(columns);
    Card content = kit.card(middle, "Content");
    auto* memo = new QPlainTextEdit;
    // The memo is kept between 48 and 72 pixels tall, enough for a few lines.
    memo->setMinimumHeight(48);
    memo->setMaximumHeight(72);
    // Tab moves on to the next control, as in every other field: a tab
    // character in a caption would only blank the item's name in the tree.
    memo->setTabChangesFocus(true);
    // It is registered directly rather than through a kit helper; the registry's QPlainTextEdit
    // branch then tracks its plain text.
    kit.registry().add("mmoContent", memo);
    content.wide(memo);
    Card align = kit.card(left, "Alignment");
    // Two groups let the horizontal and vertical choices be made independently of each other.
    auto* h = new QButtonGroup(page);
    auto* v = new QButtonGroup(page);
    align.row("Horizontal", kit.inRow({kit.toggle("btnLeft", "Left", "Align left", h),
                                       kit.toggle("btnCenter", "Center", "Center", h),
                                       kit.toggle("btnRight", "Right", "Align right", h)}));
    align.row("Vertical", kit.inRow({kit.toggle("btnTop", "Top", "Align top", v),
                                     kit.toggle("btnMiddle", "Middle", "Align middle", v),
                                     kit.toggle("btnBottom", "Bottom", "Align bottom", v)}));

    QVBoxLayout* right = kit.column(columns);
    Card link = kit.card(right, "Link");
    link.row("Link", kit.pathField("edtLink", "btnLink"));
    // Target is editable, so its stored value is the text, which may be a typed target rather than
    // one of TargetChoices.
    link.row("Target", kit.editableList("cboTarget", ToQt(TargetChoices)));
    link.row("Tip", kit.edit("edtTip"));
    link.row("Status", kit.edit("edtStatus"));
    Card size = kit.card(right, "Size");
    size.row("Width", kit.spin("edtWidth", 0, 1024, "px"));
    size.row("Height", kit.spin("edtHeight", 0, 1024, "px"));
    // This note covers both size spins above it.
    size.wide(kit.note("Leave empty for automatic size."));
    return page;
}

// A style toggle whose caption shows its own style.
QToolButton* StyleToggle(PageKit& kit, const QString& name, const QString& text, const QString& tip,
                         void (QFont::*style)(bool)) {
    // The font setter is called through a member pointer on the caption's font, so passing
    // &QFont::setBold gives a bold "B".
    QToolButton* t = kit.toggle(name, text, tip);
    QFont f = t->font();
    (f.*style)(true);
    t->setFont(f);
    return t;
}

// With sfx set to "Over", the names become btnBoldOver and so on, which gives the mouse-over
// column its own controls.
QWidget* StyleToggles(PageKit& kit, const QString& sfx) {
    return kit.inRow({StyleToggle(kit, "btnBold" + sfx, "B", "Bold", &QFont::setBold),
                      StyleToggle(kit, "btnItalic" + sfx, "I", "Italic", &QFont::setItalic),
                      StyleToggle(kit, "btnUnderline" + sfx, "U", "Underline", &QFont::setUnderline),
                      StyleToggle(kit, "btnOverline" + sfx, "O", "Overline", &QFont::setOverline),
                      StyleToggle(kit, "btnStrike" + sfx, "S", "Strike-Through", &QFont::setStrikeOut)});
}

QWidget* FontPage(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card font = kit.card(kit.column(columns), "Font");
    font.stateHeaders();
    // One face list fills both editable boxes, so a face name that is not listed can still be
    // typed.
    QStringList faces = ToQt(FaceDropDownEntries({}));
    font.row("Face", kit.editableList("cboFontFace", faces), kit.editableList("cboFontFaceOver", faces));
    // Both unit boxes are fixed lists, so their stored values are indexes into SizeUnits.
    QStringList units = ToQt(SizeUnits);
    font.row("Size", kit.inRow({kit.spin("edtFontSize", 0, 144), kit.fixedList("cboSizeUnit", units)}),
             kit.inRow({kit.spin("edtFontSizeOver", 0, 144), kit.fixedList("cboSizeUnitOver", units)}));
    font.row("Colour", kit.colorField("edtFontColor", "btnFontColorSelect"),
             kit.colorField("edtFontColorOver", "btnFontColorSelectOver"));
    font.row("Style", StyleToggles(kit, ""), StyleToggles(kit, "Over"));
    font.row("", CopyButtons(kit, "btnFontCopyDown", "btnFontCopyUp"));
    return page;
}

// Image and Icon pages: a path per state, restore buttons, copies and one set of sizes.
struct PicturePage {
    // The brace lists in BuildItemPage fill these fields in declaration order, so reordering the
    // fields would change which control gets each name.
    QString out, over, browseOut, browseOver, restoreOut, restoreOver, copyDown, copyUp;
    QString width, height, border, borderLabel;
    bool builtIn = false;  // offers the run-time's own images
};

QWidget* Picture(PageKit& kit, const QString& title, const PicturePage& p) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card files = kit.card(kit.column(columns, 2), title);
    files.stateHeaders();
    // The same builtIn flag is passed to the normal and the mouse-over path fields.
    files.row("File", kit.pathField(p.out, p.browseOut, p.builtIn), kit.pathField(p.over, p.browseOver, p.builtIn));
    files.row("", kit.inRow({kit.button(p.restoreOut, "Restore Original Size")}),
              kit.inRow({kit.button(p.restoreOver, "Restore Original Size")}));
    files.row("", CopyButtons(kit, p.copyDown, p.copyUp));
    Card size = kit.card(kit.column(columns, 1), "Size");
    size.row("Width", kit.spin(p.width, 0, 2048, "px"));
    size.row("Height", kit.spin(p.height, 0, 2048, "px"));
    // The border row's caption comes from borderLabel, next to the border width spin.
    size.row(p.borderLabel, kit.spin(p.border, 0, 100, "px"));
    return page;
}

QWidget* Background(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card bg = kit.card(kit.column(columns), "Background");
    bg.stateHeaders();
    bg.row("Colour", kit.inRow({kit.colorField("edtBgColor", "btnBgColor"), kit.check("chkBgTransparent", "Transparent")}),
           kit.inRow({kit.colorField("edtBgColorOver", "btnBgColorOver"),
                      kit.check("chkBgTransparentOver", "Transparent")}));
    bg.row("Image", kit.pathField("edtBgImage", "btnBgImageBrowse"),
           kit.pathField("edtBgImageOver", "btnBgImageBrowseOver"));
    bg.row("Tiling", kit.inRow({kit.check("chkTileV", "Tile Vertically"), kit.check("chkTileH", "Tile Horizontally")}),
           kit.inRow({kit.check("chkTileVOver", "Tile Vertically"), kit.check("chkTileHOver", "Tile Horizontally")}));
    bg.row("", CopyButtons(kit, "btnBgCopyDown", "btnBgCopyUp"));
    return page;
}

QWidget* BorderPage(PageKit& kit) {
    QHBoxLayout* columns;
    QWidget* page = kit.page(columns);
    Card border = kit.card(kit.column(columns), "Border");
    // This row is added before stateHeaders(), so the line style and width are single settings,
    // while the colour rows below have a normal and a mouse-over column.
    border.row("Line", kit.inRow({kit.fixedList("cboBorderStyle", ToQt(BorderStyleNames)),
                                  kit.spin("edtBorderWidth", 0, 100, "px")}));
    border.stateHeaders();
    // This builds names such as edtBorderTop and edtBorderTopOver, one pair for each side.
    for (const char* side : {"Top", "Left", "Right", "Bottom"}) {
        QString s(side);
        border.row(s, kit.colorField("edtBorder" + s, "btnBorder" + s),
                   kit.colorField("edtBorder" + s + "Over", "btnBorder" + s + "Over"));
    }
    border.row("", kit.inRow({kit.button("btnSync", "Synchronize All Borders")}),
               kit.inRow({kit.button("btnSyncOver", "Synchronize All Borders")}));
    border.row("", CopyButtons(kit, "btnBorderCopyDown", "btnBorderCopyUp"));
    return page;
}

}  // namespace

QWidget* BuildItemPage(PageId page, PageKit& kit) {
    switch (page) {
        case PageId::General: return General(kit);
        case PageId::Font: return FontPage(kit);
        case PageId::ImageItem:
            // The Image list leaves builtIn out, so it stays false and the path fields do not
            // offer built-in images.
            return Picture(kit, "Image",
                           {"edtImage", "edtImageOver", "SpeedButton1", "SpeedButton4", "SpeedButton5", "SpeedButton6",
                            "btnImagCopyDown", "btnImageCopyUp", "edtImageWidth", "edtImageHeight", "edtImageBorder",
                            "Border"});
        case PageId::Icon:
            // The trailing true sets builtIn for both of the Icon page's path fields.
            return Picture(kit, "Icon",
                           {"edtIcon", "edtIconOver", "btnIcon", "btnIconOver", "btnResetIconOut", "btnResetIconOver",
                            "btnIconCopyDown", "btnIconCopyUp", "edtIconWidth", "edtIconHeight", "edtIconBorderWidth",
                            "Border", true});
        case PageId::Background: return Background(kit);
        case PageId::Border: return BorderPage(kit);
        // Any PageId that is not a Menu Item page gives nullptr.
        default: return nullptr;
    }
}

}  // namespace qv
