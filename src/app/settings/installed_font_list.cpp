/*
 * Shows each installed font family as a list line drawn in that family, with an optional
 * two-letter mark before outline fonts. loadFonts reads the families from QFontDatabase into
 * fonts_, and fillItems turns fonts_ plus the extra names into items that carry two flags in user
 * roles. LineDelegate reads those flags and the list's style fields to size and paint each line.
 * Setters that change size, style or the filter rebuild the items, while the mark and sample-text
 * setters only lay out and repaint again. Nothing is loaded, and lines paint blank, until
 * setActive(true).
 */
#include "app/settings/installed_font_list.h"

#include <QApplication>
#include <algorithm>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace qv {

namespace {
// Item role set by fillItems: true for outline fonts. The delegate draws the mark only when it is
// true, and extra names never set it, so they read false.
constexpr int kTrueTypeRole = Qt::UserRole + 1;
// Whether the font can draw its own name; symbol fonts cannot.
constexpr int kReadableRole = Qt::UserRole + 2;

// The hourglass while fonts are read; put back however the load ends.
struct WaitCursor {
    // As a scope guard, the cursor is restored when the enclosing function leaves, even by an
    // exception, so every set is matched by one restore.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};
}  // namespace

class InstalledFontList::LineDelegate : public QStyledItemDelegate {
public:
    // Parented to the list, so Qt deletes it with the list. As a nested class it can read the
    // list's private style fields through box_.
    explicit LineDelegate(InstalledFontList* box) : QStyledItemDelegate(box), box_(box) {}

    // While inactive the default size is used. Otherwise the height is the line font's height plus
    // one, raised to the mark's height when the mark is shown. The width is the text's advance
    // plus the mark's width plus 4: text 120 px wide with a 14 px mark gives 138.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!box_->active_) return QStyledItemDelegate::sizeHint(option, index);
        QFontMetrics metrics(box_->lineFont(familyOf(index)));
        int height = metrics.height() + 1;
        if (box_->indicateTrueType_) height = std::max(height, box_->mark_.height());
        int width = metrics.horizontalAdvance(shown(index)) + (box_->indicateTrueType_ ? box_->mark_.width() : 0);
        return QSize(width + 4, height);
    }

    // An inactive list paints nothing, so its lines stay blank. The mark's width is reserved
    // whenever marks are on, even for fonts without one, so every name starts at the same x; the
    // text begins 2 px past it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!box_->active_) return;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        const int left = box_->indicateTrueType_ ? box_->mark_.width() : 0;
        if (box_->indicateTrueType_ && index.data(kTrueTypeRole).toBool())
            painter->drawPixmap(option.rect.left(), option.rect.top() + (option.rect.height() - box_->mark_.height()) / 2,
                                box_->mark_);
        // Saving and restoring keeps the font and pen set here from carrying over to the painter
        // state used for later items.
        painter->save();
        painter->setFont(box_->lineFont(familyOf(index)));
        // Selected lines take the palette's highlighted-text colour, so the chosen font colour
        // cannot vanish against the highlight.
        painter->setPen(selected ? palette.highlightedText().color() : box_->fontColor_);
        painter->drawText(option.rect.adjusted(left + 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          shown(index));
        painter->restore();
    }

private:
    // A symbol font's name is drawn in the list's own font, so it stays readable.
    QString familyOf(const QModelIndex& index) const {
        // A family flagged unreadable (no Latin, or a Symbol writing system) is drawn in the list
        // widget's own family instead. Extra names are always flagged readable.
        return index.data(kReadableRole).toBool() ? index.data().toString() : box_->font().family();
    }
    QString shown(const QModelIndex& index) const {
        // The sample text replaces the family name on every line once it is non-empty.
        return box_->sample_.isEmpty() ? index.data().toString() : box_->sample_;
    }
    InstalledFontList* box_;
};

// The mark is built here so trueTypeMark() is already valid before the list is first activated.
InstalledFontList::InstalledFontList(QWidget* parent) : QListWidget(parent) {
    fontColor_ = palette().color(QPalette::Text);
    setItemDelegate(new LineDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    buildMark();
}

// Every line shares the list-wide size, weight, italic, underline and strike-out; only the family
// differs.
QFont InstalledFontList::lineFont(const QString& family) const {
    QFont font(family);
    font.setPointSize(fontSize_);
    font.setWeight(weight_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    font.setStrikeOut(strikeOut_);
    return font;
}

// The early return stops a repeated setActive(true) from reading the font database again.
// Deactivating keeps the items and only repaints, and they then paint blank.
void InstalledFontList::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active_)
        loadFonts();
    else
        viewport()->update();
}

void InstalledFontList::setFontColor(const QColor& color) {
    fontColor_ = color;
    viewport()->update();
}

// Sizes below 1 become 1. The mark is rebuilt because it scales with the size, and the items are
// recreated so the delegate is asked for new heights.
void InstalledFontList::setFontSize(int points) {
    fontSize_ = std::max(1, points);
    if (indicateTrueType_) buildMark();
    if (active_) {
        WaitCursor wait;
        fillItems();
    }
}

// Bold only switches between the Bold and Normal weights. The items are recreated so line sizes
// follow the new style.
void InstalledFontList::setFontStyle(bool bold, bool italic, bool underline, bool strikeOut) {
    weight_ = bold ? QFont::Bold : QFont::Normal;
    italic_ = italic;
    underline_ = underline;
    strikeOut_ = strikeOut;
    if (active_) {
        WaitCursor wait;
        fillItems();
    }
}

// Turning marks on rebuilds the mark at the current size. Laying the items out again makes the
// delegate recompute widths, which include the mark.
void InstalledFontList::setIndicateTrueType(bool on) {
    indicateTrueType_ = on;
    if (on) buildMark();
    doItemsLayout();
    viewport()->update();
}

// Widths depend on the sample, so the items are laid out again without being rebuilt.
void InstalledFontList::setSampleText(const QString& text) {
    sample_ = text;
    doItemsLayout();
    viewport()->update();
}

void InstalledFontList::setTrueTypeOnly(bool on) {
    trueTypeOnly_ = on;
    clearSelection();
    if (active_) {
        WaitCursor wait;
        fillItems();
    }
}

// While inactive the names are only stored; they appear the next time the items are filled.
void InstalledFontList::setExtraFamilies(const QStringList& names) {
    extra_ = names;
    if (active_) fillItems();
}

// A row out of range has no item and gives an empty name.
QString InstalledFontList::fontName(int row) const {
    QListWidgetItem* it = item(row);
    return it ? it->text() : QString();
}

bool InstalledFontList::isTrueType(int row) const {
    QListWidgetItem* it = item(row);
    return it && it->data(kTrueTypeRole).toBool();
}

// fonts_ is rebuilt from scratch on each load. Private families are skipped, so they never reach
// the list.
void InstalledFontList::loadFonts() {
    if (!active_) return;
    WaitCursor wait;
    fonts_.clear();
    // Outline fonts (TrueType and OpenType) scale to any size; bitmap fonts do not.
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) continue;
        // Only a scalable family that is not a scaled bitmap counts as an outline font.
        fonts_.append({family, QFontDatabase::isScalable(family) && !QFontDatabase::isBitmapScalable(family)});
    }
    fillItems();
}

void InstalledFontList::fillItems() {
    // clear() drops all items and the selection, so any earlier selection is lost on each refill.
    clear();
    for (const InstalledFont& f : fonts_) {
        // The outline-only filter is applied to fonts_ at this point, so turning it off needs no
        // new read of the database.
        if (trueTypeOnly_ && !f.isTrueType) continue;
        auto* it = new QListWidgetItem(f.name, this);
        it->setData(kTrueTypeRole, f.isTrueType);
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(f.name);
        it->setData(kReadableRole, systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol));
    }
    // Extra names come after the fonts and pass no filter. They get no outline flag, so they never
    // show the mark.
    for (const QString& name : extra_) (new QListWidgetItem(name, this))->setData(kReadableRole, true);
    // Listeners are told that the selection may have changed, since the items it referred to were
    // just removed.
    emit itemSelectionChanged();
}

void InstalledFontList::buildMark() {
    // Two overlapping letters T: a grey one and, down and to the right, one in
    // the text colour, at eight tenths of the line size.
    QFont font("Times New Roman");
    font.setBold(true);
    // The letters are at eight tenths of the line size, never below 1 point: 12 points gives 96/10
    // = 9.
    font.setPointSize(std::max(1, fontSize_ * 8 / 10));
    QFontMetrics metrics(font);
    // The floors keep the pixmap from being empty. It is wide enough for the second letter shifted
    // by half a width, and tall enough for a shift of a fifth: w 9 and h 15 give 16 x 19, with the
    // front letter offset by (4, 3).
    const int w = std::max(2, metrics.horizontalAdvance('T'));
    const int h = std::max(5, metrics.height());
    QPixmap mark(4 * (w / 2), 6 * (h / 5) + 1);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setFont(font);
    // The back letter uses the disabled text colour, which gives it the grey look.
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(QPoint(0, metrics.ascent()), "T");
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(w / 2, h / 5 + metrics.ascent()), "T");
    painter.end();
    mark_ = mark;
}

}  // namespace qv
