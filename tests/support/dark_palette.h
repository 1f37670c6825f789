#pragma once
// A dark desktop palette, for looking at and testing the designer's windows
// as users of a dark desktop theme see them.
#include <QColor>
#include <QPalette>

namespace qv::testing {

inline QPalette DarkPalette() {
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
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(120, 123, 130));
    return dark;
}

}  // namespace qv::testing
