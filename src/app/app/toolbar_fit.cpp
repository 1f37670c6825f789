#include "app/app/toolbar_fit.h"

#include <QEvent>
#include <QToolBar>
#include <QToolButton>

namespace qv {

ToolBarFit::ToolBarFit(QToolBar* bar) : QObject(bar), bar_(bar) {
    // Buttons added as widgets (those with a drop-down) follow the bar's style too.
    connect(bar, &QToolBar::toolButtonStyleChanged, this, [bar](Qt::ToolButtonStyle style) {
        for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            if (button->objectName() != "qt_toolbar_ext_button") button->setToolButtonStyle(style);
    });
    bar->installEventFilter(this);
}

bool ToolBarFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != bar_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:  // a new caption, a translation
        case QEvent::ActionRemoved:
        case QEvent::LanguageChange:
        case QEvent::FontChange:
            captionWidth_ = -1;
            fit();
            break;
        case QEvent::Resize:
        case QEvent::Show:
            fit();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void ToolBarFit::fit() {
    if (fitting_) return;
    fitting_ = true;
    // The width the captions need is measured with the captions shown, once
    // per set of captions, so resizing the window does not relayout the bar twice.
    if (captionWidth_ < 0) {
        bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        captionWidth_ = bar_->sizeHint().width();
    }
    const auto style = captionWidth_ <= bar_->width() ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
    if (bar_->toolButtonStyle() != style) bar_->setToolButtonStyle(style);
    fitting_ = false;
}

}  // namespace qv
