#pragma once
// The look of the settings panel: cards on a soft background, quiet labels,
// a navigation list with group headings. Every colour comes from the palette
// (the system's, light or dark), mixed where a softer shade is wanted, so the
// panel reads well whichever palette the desktop uses.
#include <QColor>
#include <QPalette>
#include <QString>

namespace qv {

// The navigation list is found by this property, not by its object name,
// which the main window chooses.
inline constexpr const char* kPanelRoleProperty = "panelRole";
inline constexpr const char* kNavigationRole = "navigation";

// a moved toward b by the share t (0 gives a, 1 gives b).
inline QColor MixColor(const QColor& a, const QColor& b, double t) {
    auto mix = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The Window colour given to check boxes and radio buttons, whose outline the
// style draws a shade darker than it: between the card (Base) and its text.
inline QColor IndicatorWindowColor(const QPalette& p) {
    return MixColor(p.color(QPalette::Base), p.color(QPalette::Text), 0.6);
}

// The border of the panel's text fields.
inline QColor EditLineColor(const QPalette& p) {
    return MixColor(p.color(QPalette::Base), p.color(QPalette::Text), 0.25);
}

inline QString PanelStyleSheet(const QPalette& p) {
    const QColor window = p.color(QPalette::Window), windowText = p.color(QPalette::WindowText);
    const QColor base = p.color(QPalette::Base), text = p.color(QPalette::Text);
    const QColor highlight = p.color(QPalette::Highlight), highlightText = p.color(QPalette::HighlightedText);
    const QColor button = p.color(QPalette::Button), buttonText = p.color(QPalette::ButtonText);
    auto c = [](const QColor& color) { return color.name(); };
    QString sheet = QStringLiteral(R"(
#SettingsPanelArea { background: %window%; }
QTreeWidget[panelRole="navigation"] { background: %navBack%; border: none; border-right: 1px solid %line%;
           padding: 6px 4px; font-size: 12px; color: %windowText%; }
QTreeWidget[panelRole="navigation"]::item { padding: 1px 6px; border-radius: 5px; color: %windowText%; }
QTreeWidget[panelRole="navigation"]::item:selected { background: %highlight%; color: %highlightText%; }
QTreeWidget[panelRole="navigation"]::item:hover:!selected { background: %hover%; }
QTreeWidget[panelRole="navigation"]::item:focus { border: 2px solid %text%; padding: 0px 5px; }
#panelTitle { font-size: 14px; font-weight: 600; color: %windowText%; padding: 8px 14px 6px 14px;
              background: %window%; border-bottom: 1px solid %line%; }
#pageContent { background: %window%; }
QScrollArea { background: %window%; }
#card { background: %base%; border: 1px solid %cardLine%; border-radius: 8px; }
#cardTitle, #lblAdditionalSettings { font-weight: 600; color: %text%; padding-bottom: 2px; }
#lblAdditionalSettings:disabled { color: %disabledText%; }
#rowLabel { color: %softText%; }
#stateHeader { color: %quietText%; font-size: 11px; font-weight: 600; text-transform: uppercase;
               border-bottom: 1px solid %cardLine%; padding-bottom: 2px; }
#note { color: %quietText%; font-size: 11px; }
#spinSuffix { color: %quietText%; }
QLineEdit, QPlainTextEdit { border: 1px solid %editLine%; border-radius: 4px; padding: 2px 5px;
                            background: %base%; color: %text%; min-height: 20px; }
QLineEdit:focus, QPlainTextEdit:focus { border-color: %highlight%; }
QLineEdit:disabled, QPlainTextEdit:disabled { background: %disabledBack%; color: %disabledText%; }
QToolButton[checkable="true"] { border: 1px solid %editLine%; border-radius: 4px; background: %base%;
                                color: %text%; padding: 2px 6px; }
QToolButton[checkable="true"]:checked { background: %highlight%; color: %highlightText%; border-color: %highlight%; }
QToolButton[checkable="true"]:disabled { color: %disabledText%; }
QToolButton[checkable="true"][mixed="true"] { color: %quietText%; border-style: dashed; }
QToolButton[checkable="true"]:focus { border: 2px solid %highlight%; padding: 1px 5px; }
QToolButton[checkable="true"]:checked:focus { border: 2px solid %text%; }
QPushButton { border: 1px solid %editLine%; border-radius: 4px; background: %button%; color: %buttonText%;
              padding: 3px 10px; }
QPushButton:hover { background: %buttonHover%; }
QPushButton:focus { border: 2px solid %highlight%; padding: 2px 9px; }
QPushButton:disabled { color: %disabledText%; }
QListWidget { border: 1px solid %editLine%; border-radius: 4px; background: %base%; color: %text%; }
)");
    const std::pair<const char*, QColor> colours[] = {
        {"%window%", window},
        {"%windowText%", windowText},
        {"%navBack%", MixColor(window, windowText, 0.05)},
        {"%line%", MixColor(window, windowText, 0.15)},
        {"%hover%", MixColor(window, highlight, 0.25)},
        {"%highlight%", highlight},
        {"%highlightText%", highlightText},
        {"%base%", base},
        {"%text%", text},
        {"%cardLine%", MixColor(base, text, 0.14)},
        {"%editLine%", EditLineColor(p)},
        {"%softText%", MixColor(window, windowText, 0.72)},
        {"%quietText%", MixColor(window, windowText, 0.55)},
        {"%disabledText%", MixColor(base, text, 0.4)},
        {"%disabledBack%", MixColor(base, window, 0.6)},
        {"%button%", button},
        {"%buttonText%", buttonText},
        {"%buttonHover%", MixColor(button, highlight, 0.15)},
    };
    for (const auto& [key, colour] : colours) sheet.replace(key, c(colour));
    return sheet;
}

}  // namespace qv
