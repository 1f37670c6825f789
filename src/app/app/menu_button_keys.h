#pragma once
// The keyboard's way into a split tool button's drop-down (New's ways to
// start a menu, Preview's browsers): Alt+Down, F4 or Down open it, as on the
// desktops' own split buttons. A tool button takes no arrow keys otherwise.
class QToolButton;

namespace qv {

void OpenMenuByKeyboard(QToolButton* button);

}  // namespace qv
