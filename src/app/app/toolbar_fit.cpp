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
    if (watched == bar_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                            event->type() == QEvent::LanguageChange))
        fit();
    return QObject::eventFilter(watched, event);
}

void ToolBarFit::fit() {
    if (fitting_) return;
    fitting_ = true;
    // Measured with captions each time: a translation changes their widths.
    bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (bar_->sizeHint().width() > bar_->width()) bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    fitting_ = false;
}

}  // namespace qv
