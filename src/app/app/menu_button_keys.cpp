/*
 * Lets the keyboard open a tool button's drop-down menu. An event filter owned by the button turns
 * Down, Alt+Down or a plain F4 into showMenu, and passes every other event on unchanged.
 */
#include "app/app/menu_button_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>

namespace qv {

namespace {
class MenuKeys : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is masked out, so Down on the numeric keypad works like the arrow
        // key.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool opens = (key->key() == Qt::Key_Down && (mods == Qt::NoModifier || mods == Qt::AltModifier)) ||
                           (key->key() == Qt::Key_F4 && mods == Qt::NoModifier);
        auto* button = static_cast<QToolButton*>(watched);
        // A disabled button, or one without a menu, lets the key through to normal handling.
        if (!opens || !button->menu() || !button->isEnabled()) return QObject::eventFilter(watched, event);
        button->showMenu();
        // Returning true consumes the key, so the button does not handle it a second time.
        return true;
    }
};
}  // namespace

// The filter is parented to the button and deleted with it. It watches only that button, which is
// why eventFilter treats watched as a QToolButton.
void OpenMenuByKeyboard(QToolButton* button) { button->installEventFilter(new MenuKeys(button)); }

}  // namespace qv
