#pragma once
// A list of the fonts installed on this computer, each line drawn in its
// own font, with a mark before the outline (TrueType/OpenType) fonts.
#include <QColor>
#include <QListWidget>
#include <QPixmap>

namespace qv {

struct InstalledFont {
    QString name;
    bool isTrueType = false;
};

class InstalledFontList : public QListWidget {
    Q_OBJECT
public:
    explicit InstalledFontList(QWidget* parent = nullptr);

    // While inactive the list neither loads nor draws fonts.
    bool active() const { return active_; }
    void setActive(bool active);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor& color);
    int fontSize() const { return fontSize_; }
    void setFontSize(int points);
    // Bold, italic, underline and strike-out of every line.
    QFont::Weight fontWeight() const { return weight_; }
    void setFontStyle(bool bold, bool italic, bool underline, bool strikeOut);
    bool indicateTrueType() const { return indicateTrueType_; }
    void setIndicateTrueType(bool on);
    // Drawn on every line instead of the font's name when not empty.
    QString sampleText() const { return sample_; }
    void setSampleText(const QString& text);
    bool trueTypeOnly() const { return trueTypeOnly_; }
    void setTrueTypeOnly(bool on);

    // Names shown after the installed fonts (generic families), never marked.
    void setExtraFamilies(const QStringList& names);
    const QList<InstalledFont>& fonts() const { return fonts_; }
    QString fontName(int row) const;
    bool isTrueType(int row) const;
    const QPixmap& trueTypeMark() const { return mark_; }
    // The font a line is drawn in.
    QFont lineFont(const QString& family) const;

private:
    class LineDelegate;
    void loadFonts();
    void fillItems();
    void buildMark();

    bool active_ = false;
    QColor fontColor_;
    int fontSize_ = 12;
    QFont::Weight weight_ = QFont::Normal;
    bool italic_ = false, underline_ = false, strikeOut_ = false;
    bool indicateTrueType_ = true;
    QString sample_;
    bool trueTypeOnly_ = false;
    QList<InstalledFont> fonts_;
    QStringList extra_;
    QPixmap mark_;
};

}  // namespace qv
