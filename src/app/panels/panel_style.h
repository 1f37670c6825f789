#pragma once
// The look of the settings panel: light cards on a soft background, quiet
// labels, a navigation list with group headings.
#include <QString>

namespace qv {

inline QString PanelStyleSheet() {
    return QStringLiteral(R"(
#SettingsPanelArea { background: #f4f5f7; }
#navList { background: #eceef2; border: none; border-right: 1px solid #d9dce2; padding: 6px 4px;
           font-size: 12px; }
#navList::item { padding: 1px 6px; border-radius: 5px; color: #2c313a; }
#navList::item:selected { background: #3d6fe0; color: white; }
#navList::item:hover:!selected { background: #dde2ea; }
#panelTitle { font-size: 14px; font-weight: 600; color: #1f2329; padding: 8px 14px 6px 14px;
              background: #f4f5f7; border-bottom: 1px solid #e1e4e9; }
#pageContent { background: #f4f5f7; }
QScrollArea { background: #f4f5f7; }
#card { background: white; border: 1px solid #dfe2e7; border-radius: 8px; }
#cardTitle, #lblAdditionalSettings { font-weight: 600; color: #2b2f36; padding-bottom: 2px; }
#lblAdditionalSettings:disabled { color: #a5abb5; }
#rowLabel { color: #5b6270; }
#stateHeader { color: #7a8190; font-size: 11px; font-weight: 600; text-transform: uppercase;
               border-bottom: 1px solid #eceef2; padding-bottom: 2px; }
#note { color: #8a909c; font-size: 11px; }
#spinSuffix { color: #7a8190; }
QLineEdit, QPlainTextEdit { border: 1px solid #cfd3da; border-radius: 4px; padding: 2px 5px;
                            background: white; min-height: 20px; }
QLineEdit:focus, QPlainTextEdit:focus { border-color: #3d6fe0; }
QLineEdit:disabled, QPlainTextEdit:disabled { background: #f0f1f4; color: #a5abb5; }
QToolButton[checkable="true"] { border: 1px solid #cfd3da; border-radius: 4px; background: white; padding: 2px 6px; }
QToolButton[checkable="true"]:checked { background: #3d6fe0; color: white; border-color: #3d6fe0; }
QToolButton[checkable="true"]:disabled { color: #a5abb5; }
QPushButton { border: 1px solid #cfd3da; border-radius: 4px; background: #fafbfc; padding: 3px 10px; }
QPushButton:hover { background: #eef1f6; }
QListWidget { border: 1px solid #cfd3da; border-radius: 4px; background: white; }
)");
}

}  // namespace qv
