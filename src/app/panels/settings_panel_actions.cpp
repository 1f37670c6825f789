// The command buttons of the settings pages: browsing for files, restoring
// image sizes, copying one state's settings to the other, synchronizing
// border colours and choosing custom cursors. They only set controls; each
// control's own change writes its field.
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/panels/color_field_editor.h"
#include "app/lang/lang_properties.h"
#include "app/panels/control_registry.h"
#include "app/lang/app_messages.h"
#include "app/panels/page_kit.h"
#include "app/panels/settings_panel_area.h"
#include "core/document/document.h"
#include "core/model/builtin_images.h"
#include "core/support/text.h"

namespace qv {

namespace {

// A failed conversion gives 0, so "" and "abc" both give 0, while "12" gives 12.
int NumberOrZero(const QString& text) {
    bool ok = false;
    int n = text.toInt(&ok);
    return ok ? n : 0;
}

// One state's path edit with the browse and restore buttons that serve it.
struct PictureButtons {
    // Object names: the browse and restore buttons, the path edit, and the width and height edits.
    const char* browse;
    const char* restore;
    const char* path;
    const char* width;
    const char* height;
};
// Mouse Out and Mouse Over entries of the same picture share one pair of width and height edits,
// so either state's browse or restore rewrites that same pair.
const PictureButtons kPictureButtons[] = {
    {"SpeedButton1", "SpeedButton5", "edtImage", "edtImageWidth", "edtImageHeight"},
    {"SpeedButton4", "SpeedButton6", "edtImageOver", "edtImageWidth", "edtImageHeight"},
    {"btnIcon", "btnResetIconOut", "edtIcon", "edtIconWidth", "edtIconHeight"},
    {"btnIconOver", "btnResetIconOver", "edtIconOver", "edtIconWidth", "edtIconHeight"},
    {"btnArrow", "btnArrowSize", "edtArrow", "edtArrowWidth", "edtArrowHeight"},
    {"btnArrowOver", "btnArrowSizeOver", "edtArrowOver", "edtArrowWidth", "edtArrowHeight"},
};

// Remembers a list's current row when the mouse is pressed on it, before the
// press changes the selection.
class RowAtPress : public QObject {
public:
    // Parented to the list, so the filter is deleted with it. It watches the viewport because
    // mouse presses arrive there, not at the list itself.
    explicit RowAtPress(QListWidget* list) : QObject(list), list_(list) { list->viewport()->installEventFilter(this); }
    int row = -1;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The row is read before the press moves the selection. The event is then passed on, so
        // the list still handles the press.
        if (event->type() == QEvent::MouseButtonPress) row = list_->currentRow();
        return QObject::eventFilter(watched, event);
    }

private:
    QListWidget* list_;
};

}  // namespace

// on looks each button up among this widget's children by object name, so this must run after the
// pages are built. Q_ASSERT flags a missing name only in debug builds.
void SettingsPanelArea::connectActions() {
    auto on = [this](const char* name, std::function<void()> action) {
        auto* button = findChild<QAbstractButton*>(name);
        Q_ASSERT(button);
        connect(button, &QAbstractButton::clicked, this, action);
    };
    for (const PictureButtons& p : kPictureButtons) {
        on(p.browse, [this, p] { browseInto(p.path, p.width, p.height); });
        on(p.restore, [this, p] { restoreSize(p.path, p.width, p.height); });
    }
    on("btnSepImage", [this] {
        // A cancelled dialog keeps the current path, and the sizes are then set again from
        // whatever file the edit holds.
        registry_->setValue("edtSepImage", browseImage(registry_->value("edtSepImage")));
        restoreSize("edtSepImage", "edtSepImageWidth", "edtSepImageHeight");
    });
    on("btnSepImageSize", [this] { restoreSize("edtSepImage", "edtSepImageWidth", "edtSepImageHeight"); });
    // Background images have only a browse button, and their button names follow no single
    // pattern, so each is chosen explicitly.
    for (const char* bg : {"BgImage", "BgImageOver", "GroupBgImage"}) {
        QString edit = QString("edt") + bg;
        QString button = bg == QString("BgImage")       ? "btnBgImageBrowse"
                         : bg == QString("BgImageOver") ? "btnBgImageBrowseOver"
                                                        : "btnGroupBgImage";
        on(button.toLatin1().constData(),
           [this, edit] { registry_->setValue(edit, browseImage(registry_->value(edit))); });
    }
    // Each selected item copies its own values from one state to the other.
    const std::pair<const char*, StatePart> copyButtons[] = {{"Imag", StatePart::Image}, {"Icon", StatePart::Icon},
                                                             {"Arrow", StatePart::Arrow}, {"Bg", StatePart::Background},
                                                             {"Border", StatePart::Border}, {"Font", StatePart::Font}};
    for (const auto& [stem, part] : copyButtons) {
        // A structured binding cannot be captured by a lambda in C++17, so part is copied into p
        // first.
        const StatePart p = part;
        // CopyDown copies toward Mouse Over (toOver true); CopyUp copies the other way.
        on(("btn" + QString(stem) + "CopyDown").toLatin1().constData(), [this, p] { copyState(p, true); });
        // The image page's buttons are "btnImagCopyDown" and "btnImageCopyUp".
        const QString up = p == StatePart::Image ? "btnImageCopyUp" : "btn" + QString(stem) + "CopyUp";
        on(up.toLatin1().constData(), [this, p] { copyState(p, false); });
    }
    on("btnSync", [this] { synchronizeBorders("edtBorderTop", {"edtBorderLeft", "edtBorderRight", "edtBorderBottom"}); });
    on("btnSyncOver", [this] {
        synchronizeBorders("edtBorderTopOver", {"edtBorderLeftOver", "edtBorderRightOver", "edtBorderBottomOver"});
    });
    on("btnGroupBorderAll", [this] {
        synchronizeBorders("edtGroupBorderTop", {"edtGroupBorderLeft", "edtGroupBorderRight", "edtGroupBorderBottom"});
    });
    // In each cursor list, the last entry is the custom one, which both the button and a repeated
    // click on that entry fill.
    for (auto [button, list] : {std::pair{"btnCustomCursor", "lstCursor"}, {"btnCustomCursorLink", "lstLinkCursor"}}) {
        QString listName = list;
        on(button, [this, listName] { customizeCursor(listName); });
        // A click on the custom entry while it is already selected asks for a file too.
        auto* l = registry_->get<QListWidget>(listName);
        auto* press = new RowAtPress(l);
        connect(l, &QListWidget::itemClicked, this, [this, l, press, listName](QListWidgetItem* item) {
            int last = l->count() - 1;
            // The dialog opens only if the last row was already current before the press. The
            // click that first selects the custom entry opens nothing.
            if (l->row(item) == last && press->row == last) customizeCursor(listName);
        });
    }
    on("btnLink", [this] { browseLink(); });
}

// fileChooser_ gives an empty string when cancelled, in which case current is returned unchanged.
QString SettingsPanelArea::browseImage(const QString& current) {
    QString chosen = fileChooser_("Open", MessageFilter(Msg::ImageFileFilter));
    return chosen.isEmpty() ? current : chosen;
}

void SettingsPanelArea::browseInto(const QString& pathEdit, const QString& widthEdit, const QString& heightEdit) {
    registry_->setValue(pathEdit, browseImage(registry_->value(pathEdit)));
    // The sizes follow the file now in the edit, also after a cancelled dialog;
    // an unreadable file leaves the numbers (an empty edit counts as 0).
    std::optional<QSize> size = imageSize_(registry_->value(pathEdit));
    // For an unreadable file with width "" and height "24", this writes "0" and "24".
    int width = size ? size->width() : NumberOrZero(registry_->value(widthEdit));
    int height = size ? size->height() : NumberOrZero(registry_->value(heightEdit));
    registry_->setValue(widthEdit, QString::number(width));
    registry_->setValue(heightEdit, QString::number(height));
}

void SettingsPanelArea::restoreSize(const QString& pathEdit, const QString& widthEdit, const QString& heightEdit) {
    std::optional<QSize> size = imageSize_(registry_->value(pathEdit));
    // An unreadable or missing file resets both sizes to 0.
    registry_->setValue(widthEdit, QString::number(size ? size->width() : 0));
    registry_->setValue(heightEdit, QString::number(size ? size->height() : 0));
}

// Each path is folder + name with nothing in between, so folder must end with a separator. Only
// files that exist become entries.
void SettingsPanelArea::setBuiltInImageFolder(const QString& folder) {
    for (const PictureButtons& p : kPictureButtons) {
        auto* button = findChild<QToolButton*>(BuiltInButtonName(p.path));
        if (!button) continue;  // the item image takes no built-in image
        auto* menu = new QMenu(button);
        for (const char* name : kBuiltInImages) {
            const QString path = folder + name;
            if (!QFileInfo::exists(path)) continue;
            QAction* a = menu->addAction(QIcon(path), name);
            a->setProperty(kKeepTextProperty, true);  // a file name: neither exported nor translated
            connect(a, &QAction::triggered, this, [this, p, path] {
                registry_->setValue(p.path, path);
                restoreSize(p.path, p.width, p.height);
            });
        }
        // Replaces the menu left by an earlier call. A button whose folder offers no images is
        // disabled.
        delete button->menu();
        button->setMenu(menu);
        button->setEnabled(!menu->isEmpty());
    }
}

// Without a document, nothing happens. writing_ is true only during the document call and is reset
// on an exception as well. The panels are refreshed whether or not anything changed, but
// panelsWritten is emitted only on a change.
void SettingsPanelArea::copyState(StatePart part, bool toOver) {
    if (!document_) return;
    try {
        writing_ = true;
        const bool changed = document_->copyState(targets_, active_, part, toOver);
        writing_ = false;
        if (changed) emit panelsWritten();
        refreshPanels();
    } catch (const std::exception& e) {
        writing_ = false;
        emit panelError(QString::fromStdString(e.what()));
    }
}

void SettingsPanelArea::synchronizeBorders(const QString& top, const std::vector<QString>& others) {
    auto* edit = registry_->get<QLineEdit>(top);
    QToolButton* button = colors_->buttonOf(edit);
    Rgb current = colors_->colorOf(button);
    // Rgb packs 0xRRGGBB, so 0x336699 unpacks to the channels 51, 102 and 153 for the chooser's
    // start colour.
    QColor chosen = colors_->chooser()(QColor((current >> 16) & 0xFF, (current >> 8) & 0xFF, current & 0xFF), this);
    // An invalid colour means the chooser was cancelled, and no edit changes.
    if (!chosen.isValid()) return;
    colors_->setColor((Rgb(chosen.red()) << 16) | (Rgb(chosen.green()) << 8) | Rgb(chosen.blue()), edit);
    // The other sides copy the top edit's text after setColor has updated it.
    for (const QString& other : others) registry_->setValue(other, edit->text());
}

void SettingsPanelArea::customizeCursor(const QString& list) {
    if (!chooseCustomCursor(list)) return;
    auto* l = registry_->get<QListWidget>(list);
    // inCursorDialog_ is true only while the custom row is being made current.
    inCursorDialog_ = true;
    l->setCurrentRow(l->count() - 1);
    inCursorDialog_ = false;
    if (!filling_) write(list);  // also when the custom entry was already selected
}

bool SettingsPanelArea::chooseCustomCursor(const QString& list) {
    QString path = fileChooser_("Open", MessageFilter(Msg::CursorFilter));
    if (path.isEmpty()) return false;
    auto* l = registry_->get<QListWidget>(list);
    // The custom entry is always the list's last item. It shows the file name and keeps the full
    // path under kCursorPathRole.
    QListWidgetItem* custom = l->item(l->count() - 1);
    custom->setText(QString::fromStdString(FileNamePart(path.toStdString())));
    custom->setData(kCursorPathRole, path);
    return true;
}

void SettingsPanelArea::browseLink() {
    QString path = fileChooser_("Open", MessageFilter(Msg::HtmlFilter));
    if (path.isEmpty()) return;
    // A file address: "\" to "/", ":" to "|", one leading "/" of a POSIX path dropped.
    QString address = path;
    address.replace('\\', '/').replace(':', '|');
    if (address.startsWith('/')) address.remove(0, 1);
    registry_->setValue("edtLink", "file:///" + address);
}

}  // namespace qv
