// Window layout: the splitters' size limits, and capturing, restoring and
// saving the layout.
#include <QListWidget>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>

#include "app/app/accessible_names.h"
#include "app/app/dialog_kit.h"
#include "app/app/main_window.h"
#include "app/lang/form_texts.h"
#include "app/panels/settings_panel_area.h"
#include "app/preview/preview_pane.h"

namespace qv {

namespace {
// The layout as designed, used until the user's own is stored.
constexpr int kDesignedWidth = 1100;
constexpr int kDesignedHeight = 800;
constexpr int kDesignedStructureWidth = 300;
constexpr int kDesignedNavWidth = kMinNavWidth;
constexpr int kDesignedSettingsHeight = kMinSettingsHeight;
}  // namespace

void MainWindow::applySplitterLimits() {
    // Minimum sizes make the splitters refuse what the limits refuse: the
    // tree keeps 225 px and leaves 125 px to the preview; the navigation
    // list keeps 225 px and leaves 579 px to the pages; the upper area keeps
    // 125 px above the settings panel, which may collapse.
    setMinimumSize(801, 601);
    pnlStructure_->setMinimumWidth(kMinStructureWidth);
    preview_->setMinimumWidth(kStructureRightReserve);
    upperSplitter_->setCollapsible(0, false);
    upperSplitter_->setCollapsible(1, false);
    upperSplitter_->setMinimumHeight(kSettingsTopReserve);
    pnlSettings_->setMinimumHeight(kMinSettingsHeight);
    verticalSplitter_->setCollapsible(0, false);
    verticalSplitter_->setCollapsible(1, true);
    upperSplitter_->setStretchFactor(1, 1);
    verticalSplitter_->setStretchFactor(0, 1);
    settingsSplitter_->setStretchFactor(1, 1);

    // Reopening a collapsed settings panel gives it its earlier height.
    connect(verticalSplitter_, &QSplitter::splitterMoved, this, [this](int, int) {
        QList<int> sizes = verticalSplitter_->sizes();
        int height = sizes.value(1);
        if (height == 0 && lastSettingsHeight_ > 0) rememberedSettingsHeight_ = lastSettingsHeight_;
        if (height > 0 && lastSettingsHeight_ == 0) {
            int wanted = ReopenedSettingsHeight(rememberedSettingsHeight_);
            int total = sizes.value(0) + height;
            verticalSplitter_->setSizes({total - wanted, wanted});
            height = wanted;
        }
        lastSettingsHeight_ = height;
    });
}

WindowLayout MainWindow::captureLayout() const {
    WindowLayout layout;
    if (!isVisible() && !shownOnce_) {
        layout.structureWidth = kDesignedStructureWidth;
        layout.navWidth = kDesignedNavWidth;
        // Tall enough that no page of the settings panel cuts a group off.
        constexpr int kPanelMargin = 4;
        layout.settingsHeight = qMax(kDesignedSettingsHeight, panels_->unscrolledHeight() + kPanelMargin);
        layout.width = kDesignedWidth;
        layout.height = kDesignedHeight;
        return layout;
    }
    layout.structureWidth = upperSplitter_->sizes().value(0);
    layout.navWidth = settingsSplitter_->sizes().value(0);
    layout.settingsHeight = verticalSplitter_->sizes().value(1);
    layout.showState = isMaximized() ? wsMaximized : isMinimized() ? wsMinimized : wsNormal;
    // The window's own size: the frame is the window manager's and unknown
    // until the window is shown, so it is left out on both sides.
    layout.width = width();
    layout.height = height();
    layout.left = x();
    layout.top = y();
    return layout;
}

void MainWindow::restoreLayout() {
    WindowLayout designed = captureLayout();
    WindowLayout stored = ReadWindowLayout(*env_.store, designed);
    int w = designed.width, h = designed.height;
    restoreMaximized_ = stored.showState == wsMaximized;
    if (!restoreMaximized_ && AcceptsWindowSize(stored.width, stored.height)) {
        w = stored.width;
        h = stored.height;
    }
    resize(w, h);
    // The panels are set against the client area the window will have.
    int structure = LimitStructureWidth(stored.structureWidth, designed.structureWidth, w);
    upperSplitter_->setSizes({structure, w - structure});
    int nav = LimitNavWidth(stored.navWidth, designed.navWidth, w);
    settingsSplitter_->setSizes({nav, w - nav});
    int settingsHeight = LimitSettingsHeight(stored.settingsHeight, designed.settingsHeight, h);
    verticalSplitter_->setSizes({h - settingsHeight, settingsHeight});
    // Collapsed before it is ever dragged, the panel comes back this tall.
    rememberedSettingsHeight_ = ReopenedSettingsHeight(settingsHeight);
    FitToScreen(this);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    // Signals of the translated controls are held back: the panels take
    // none of the new texts as an edit.
    TranslateAndNameWindow(this);
    if (restoreMaximized_) QTimer::singleShot(0, this, [this] { showMaximized(); });
    loadFontLists();
    refreshTimer_->start();
    templateTimer_->start();
}

}  // namespace qv
