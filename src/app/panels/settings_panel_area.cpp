#include "app/panels/settings_panel_area.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/lang/lang_properties.h"
#include "app/panels/color_field_editor.h"
#include "app/panels/control_registry.h"
#include "app/panels/page_kit.h"
#include "app/panels/panel_style.h"
#include "app/panels/settings_pages.h"
#include "app/panels/spin_edit.h"
#include "core/lang/messages.h"
#include "core/panels/mixed_values.h"
#include "core/document/document.h"
#include "core/model/menu_tree.h"
#include "core/support/image_size.h"
#include "core/panels/control_rules.h"
#include "core/panels/face_list.h"
#include "core/panels/number_edits.h"
#include "core/panels/panel_fill.h"
#include "core/panels/panel_writers.h"

namespace qv {

// Follows the tree's selection and focus.
class SettingsPanelArea::TreeWatch : public TreeObserver {
public:
    explicit TreeWatch(SettingsPanelArea* area) : area_(area) {}
    void selectionChanged() override { area_->refreshPanels(); }
    void focusChanged(MenuNode*) override { area_->refreshPanels(); }
    void treeReset() override { area_->refreshPanels(); }
    void cellChanged(MenuNode* node, int) override { area_->recordChanged(node); }

private:
    SettingsPanelArea* area_;
};

namespace {
const char* const kPathEdits[] = {"edtImagePath", "edtScriptPath", "edtLinkPre"};
const char* const kFaceLists[] = {"cboFontFace", "cboFontFaceOver"};
const char* const kCursorLists[] = {"lstCursor", "lstLinkCursor"};
const std::pair<const char*, const char*> kTransparentBoxes[] = {{"chkBgTransparent", "edtBgColor"},
                                                                 {"chkBgTransparentOver", "edtBgColorOver"},
                                                                 {"chkSepTransparent", "edtSepColor"},
                                                                 {"chkGroupBg", "edtGroupBgColor"}};

int IndexOf(const char* const* names, size_t count, const QString& name) {
    for (size_t i = 0; i < count; ++i)
        if (name == names[i]) return int(i);
    return -1;
}
}  // namespace

SettingsPanelArea::SettingsPanelArea(QWidget* parent, LogSink log)
    : QWidget(parent), registry_(new ControlRegistry(this)), colors_(new ColorFieldEditor(this, std::move(log))) {
    setObjectName("SettingsPanelArea");
    fileChooser_ = [this](const QString& title, const QString& filter) {
        return QFileDialog::getOpenFileName(this, title, QString(), filter);
    };
    imageSize_ = [](const QString& path) -> std::optional<QSize> {
        ImageSize size = ReadImageSize(path.toStdString());
        if (!size.found) return std::nullopt;
        return QSize(size.width, size.height);
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildNavigation();
    auto* right = new QWidget;
    right->setObjectName("pageArea");
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    rv->setSpacing(0);
    title_ = new QLabel;
    title_->setObjectName("panelTitle");
    title_->setProperty(kKeepTextProperty, true);  // set from the translated navigation captions
    stack_ = new QStackedWidget;
    rv->addWidget(title_);
    rv->addWidget(stack_, 1);
    // The navigation list and the pages share a splitter so the main window
    // can keep and restore the list's width with the rest of its layout.
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setObjectName("splSettings");
    splitter_->addWidget(nav_);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(1, 1);
    splitter_->setCollapsible(0, false);
    splitter_->setCollapsible(1, false);
    layout->addWidget(splitter_);
    buildPages();
    connectActions();
    connect(registry_, &ControlRegistry::changed, this, &SettingsPanelArea::controlChanged);
    applyPalette();
    setMinimumSize(640, 230);
    showActivePage();
    applyRules();
}

SettingsPanelArea::~SettingsPanelArea() { detach(); }

QWidget* SettingsPanelArea::navigationList() const { return nav_; }

int SettingsPanelArea::unscrolledHeight() const {
    int tallest = 0;
    for (int i = 0; i < stack_->count(); ++i) {
        const auto* scroll = qobject_cast<const QScrollArea*>(stack_->widget(i));
        const QWidget* content = scroll ? scroll->widget() : stack_->widget(i);
        tallest = qMax(tallest, content->sizeHint().height());
    }
    return title_->sizeHint().height() + tallest;
}

namespace {
// Marks the widgets whose palette applyPalette keeps.
constexpr const char* kOutlinedProperty = "outlinedPalette";
}  // namespace

void SettingsPanelArea::applyPalette() {
    // The application's palette, not this widget's: the style sheet itself
    // changes the palettes of the widgets it styles.
    const QPalette app = QGuiApplication::palette();
    QString sheet = PanelStyleSheet(app);
    if (sheet != styleSheet()) setStyleSheet(sheet);
    // Check boxes, radio buttons and lists draw their outline a shade darker
    // than the Window colour, which vanishes on a dark card: a Window colour
    // between the card and its text keeps it visible in any palette, and lists
    // get the outline of the text fields beside them.
    indicatorPalette_ = listPalette_ = app;
    indicatorPalette_.setColor(QPalette::Window, IndicatorWindowColor(app));
    listPalette_.setColor(QPalette::Window, EditLineColor(app).lighter(140));
    QList<QWidget*> outlined;
    for (QCheckBox* box : findChildren<QCheckBox*>()) outlined << box;
    for (QRadioButton* radio : findChildren<QRadioButton*>()) outlined << radio;
    for (QComboBox* combo : findChildren<QComboBox*>()) outlined << combo;
    for (QWidget* w : outlined) {
        // Polishing under a style sheet (a page shown for the first time, a
        // sheet set on a window around the panel) gives a widget its earlier
        // palette back: set it again then.
        if (!w->property(kOutlinedProperty).toBool()) {
            w->setProperty(kOutlinedProperty, true);
            w->installEventFilter(this);
        }
        setOutlinedPalette(w);
    }
}

void SettingsPanelArea::setOutlinedPalette(QWidget* w) {
    const QPalette& palette = qobject_cast<QComboBox*>(w) ? listPalette_ : indicatorPalette_;
    if (w->palette() != palette || !w->testAttribute(Qt::WA_SetPalette)) w->setPalette(palette);
}

void SettingsPanelArea::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange) applyPalette();
}

void SettingsPanelArea::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only top-level windows hear of a new application palette; this panel's
    // own style sheet keeps it from the palette passed down to children.
    if (window() != this) window()->installEventFilter(this);
}

bool SettingsPanelArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::ApplicationPaletteChange) applyPalette();
    if ((event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) &&
        watched->property(kOutlinedProperty).toBool())
        setOutlinedPalette(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

void SettingsPanelArea::buildNavigation() {
    nav_ = new QTreeWidget;
    nav_->setObjectName("navList");
    nav_->setProperty(kPanelRoleProperty, kNavigationRole);
    nav_->setProperty(kNavigationListProperty, true);  // its captions are translated
    nav_->setAccessibleName("Settings Pages");
    nav_->setHeaderHidden(true);
    nav_->setRootIsDecorated(false);
    nav_->setIndentation(0);
    // Entries sit right of their group heading: an empty picture indents them.
    QPixmap indent(8, 8);
    indent.fill(Qt::transparent);
    nav_->setIconSize(indent.size());
    nav_->setMinimumWidth(150);
    QTreeWidgetItem* groups[kNavGroupCount] = {};
    for (size_t g = 0; g < kNavGroupCount; ++g) {
        groups[g] = new QTreeWidgetItem(nav_, {NavGroupCaption(NavGroup(g))});
        groups[g]->setFlags(Qt::ItemIsEnabled);
        QFont f = groups[g]->font(0);
        f.setBold(true);
        groups[g]->setFont(0, f);
    }
    for (const NavEntry& e : NavEntries) {
        auto* item = new QTreeWidgetItem(groups[size_t(e.group)], {e.caption});
        item->setIcon(0, QIcon(indent));
        item->setData(0, Qt::UserRole, int(PageIndex(e.page)));
        item->setData(0, Qt::UserRole + 1, QString(e.entryName));
        navItems_.push_back(item);
    }
    nav_->expandAll();
    connect(nav_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        QVariant page = item->data(0, Qt::UserRole);
        if (page.isValid()) setActivePage(PageId(page.toInt()));
    });
    // The keyboard switches pages as the mouse does: the arrows move to
    // another page, Enter and Space show the current one.
    auto follow = [this](QTreeWidgetItem* item) {
        QVariant page = item ? item->data(0, Qt::UserRole) : QVariant();
        if (page.isValid() && PageId(page.toInt()) != active_) setActivePage(PageId(page.toInt()));
    };
    connect(nav_, &QTreeWidget::currentItemChanged, this, [follow](QTreeWidgetItem* item) { follow(item); });
    connect(nav_, &QTreeWidget::itemActivated, this, [follow](QTreeWidgetItem* item) { follow(item); });
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), nav_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(space, &QShortcut::activated, this, [this, follow] { follow(nav_->currentItem()); });
    // Ctrl+Page Down and Ctrl+Page Up go to the next and previous page from anywhere in the panel.
    for (int step : {1, -1}) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | (step > 0 ? Qt::Key_PageDown : Qt::Key_PageUp)), this,
                                  nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, [this, step] { stepPage(step); });
    }
}

void SettingsPanelArea::stepPage(int step) {
    const int count = int(navItems_.size());
    int at = int(PageIndex(active_));
    for (int tried = 0; tried < count; ++tried) {
        at = (at + step + count) % count;
        if (!navItems_[size_t(at)]->isHidden()) {
            setActivePage(PageId(navItems_[size_t(at)]->data(0, Qt::UserRole).toInt()));
            return;
        }
    }
}

void SettingsPanelArea::buildPages() {
    PageKit kit(*registry_, *colors_);
    for (const NavEntry& e : NavEntries) {
        QWidget* page = BuildSettingsPage(e.page, kit);
        page->setObjectName(e.pageName);
        stack_->addWidget(page);
    }
    registry_->setValue("edtAlpha", "100");
    registry_->setValue("edtSepSize", "1");
    for (const char* name : kPathEdits) {
        auto* edit = findChild<QLineEdit*>(name);
        connect(edit, &QLineEdit::textChanged, this, &SettingsPanelArea::webPathEdited);
    }
    for (const char* name : {"edtWidth", "edtHeight"}) {
        auto* spin = registry_->get<SpinEdit>(name);
        connect(spin, &SpinEdit::editingFinished, this, [this, spin, name] {
            QString left = QString::fromStdString(NumberTextOnLeave(name, spin->text().toStdString()));
            spin->setText(left);
        });
    }
    setFontStacks({});
    // Keystrokes into one control make one undo step only while the control
    // keeps the focus: leaving it ends the edit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (document_ && old && isAncestorOf(old)) document_->endTyping();
    });
}

void SettingsPanelArea::attach(Document* document) {
    detach();
    document_ = document;
    tree_ = document ? &document->tree() : nullptr;
    if (tree_) {
        watch_ = std::make_unique<TreeWatch>(this);
        tree_->addObserver(watch_.get());
    }
    refreshPanels();
}

void SettingsPanelArea::detach() {
    if (tree_ && watch_) tree_->removeObserver(watch_.get());
    watch_.reset();
    tree_ = nullptr;
    document_ = nullptr;
}

std::vector<PageId> SettingsPanelArea::visiblePages() const { return VisiblePages(targets_); }

QString SettingsPanelArea::panelTitle() const { return title_->text(); }

void SettingsPanelArea::setFontStacks(const QStringList& stacks) {
    std::vector<std::string> list;
    for (const QString& s : stacks) list.push_back(s.toStdString());
    QStringList entries;
    for (const std::string& e : FaceDropDownEntries(list)) entries << QString::fromStdString(e);
    for (const char* name : kFaceLists) {
        auto* combo = registry_->get<QComboBox>(name);
        const bool wasFilling = filling_;
        filling_ = true;  // changing the items never writes a face
        QString face = combo->currentText();
        combo->clear();
        combo->addItems(entries);
        combo->setCurrentText(face);
        filling_ = wasFilling;
    }
}

void SettingsPanelArea::showActivePage() {
    stack_->setCurrentIndex(int(PageIndex(active_)));
    title_->setText(QString::fromStdString(EditedPageTitle(targets_, active_)));
    nav_->setCurrentItem(navItems_[PageIndex(active_)]);
}

void SettingsPanelArea::refreshPanels() {
    if (tree_) {
        targets_ = BuildEditTargets(*tree_);
    } else {
        targets_ = EditTargets{};
    }
    std::vector<PageId> visible = VisiblePages(targets_);
    for (const NavEntry& e : NavEntries) {
        bool shown = std::find(visible.begin(), visible.end(), e.page) != visible.end();
        navItems_[PageIndex(e.page)]->setHidden(!shown);
    }
    for (int g = 0; g < nav_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = nav_->topLevelItem(g);
        bool any = false;
        for (int c = 0; c < group->childCount(); ++c) any = any || !group->child(c)->isHidden();
        group->setHidden(!any);
    }
    active_ = ChooseActivePage(active_, visible);
    showActivePage();
    if (tree_) {
        if (std::optional<bool> enabled = ContentEditEnabled(*tree_))
            registry_->control("mmoContent")->setEnabled(*enabled);
    }
    fill();
}

void SettingsPanelArea::setActivePage(PageId page) {
    active_ = page;
    showActivePage();
    fill();
}

void SettingsPanelArea::fill() {
    filling_ = true;
    if (document_)
        for (WebPath which : kAllWebPaths)
            findChild<QLineEdit*>(kPathEdits[int(which)])->setText(QString::fromStdString(document_->webPath(which)));
    MenuNode* shown = tree_ ? ShownNode(*tree_, targets_, active_) : nullptr;
    if (shown) {
        try {
            ControlValues values = FillPanels(*tree_, shown, active_, registry_->read());
            registry_->write(values);
        } catch (const std::exception& e) {
            emit panelError(QString::fromStdString(e.what()));
        }
    }
    for (const char* name : kFaceLists) rememberedFace_[IndexOf(kFaceLists, 2, name)] = registry_->value(name);
    for (int i = 0; i < 2; ++i) lastCursorRow_[i] = registry_->value(kCursorLists[i]).toInt();
    // A separator's General group (filled only while a General page is active) shows no editable content.
    bool generalFilled = active_ == PageId::General || active_ == PageId::SeparatorGeneral;
    if (shown && generalFilled && registry_->value("rdoSeperator") == "1")
        registry_->control("mmoContent")->setEnabled(false);
    // Several selected items that differ: such fields show no value, and stay
    // as each item has them unless edited.
    QSet<QString> mixed;
    if (shown)
        for (const std::string& control : MixedControls(*tree_, targets_, active_, registry_->read()))
            mixed.insert(QString::fromStdString(control));
    registry_->showMixed(mixed, QString::fromStdString(MessageText(Msg::MixedValues)));
    applyRules();
    filling_ = false;
}

void SettingsPanelArea::applyRules() {
    ControlValues values = registry_->read();
    for (const auto& [name, enabled] : DependentEnabledStates(values)) {
        if (QWidget* w = findChild<QWidget*>(QString::fromStdString(name))) w->setEnabled(enabled);
    }
    for (const std::string& edit : ColorEdits()) {
        auto* e = registry_->get<QLineEdit>(QString::fromStdString(edit));
        if (auto* button = colors_->buttonOf(e)) {
            if (e->isEnabled())
                colors_->editChanged(e);
            else
                colors_->clearSwatch(button);
        }
    }
    findChild<QStackedWidget*>("stkMenuType")->setCurrentIndex(MenuTypeSubPage(values));
}

void SettingsPanelArea::controlChanged(const QString& name) {
    if (specialChange(name)) return;
    applyRules();
    if (filling_) return;
    // Radio buttons and exclusive toggles write when they become checked.
    auto* button = qobject_cast<QAbstractButton*>(registry_->control(name));
    if (button && !button->isChecked() &&
        (qobject_cast<QRadioButton*>(button) || (button->group() && button->group()->exclusive())))
        return;
    const std::string control = name.toStdString();
    if (IsCorrectedNumberEdit(control)) {
        std::string corrected = CorrectedNumberText(control, registry_->read());
        if (corrected != registry_->value(name).toStdString()) {
            registry_->setValue(name, QString::fromStdString(corrected));  // its own change writes
            return;
        }
    }
    if (name == "cboStretchUnit") {
        std::string corrected = StretchWidthAfterUnitChange(registry_->read());
        if (corrected != registry_->value("edtStretchWidth").toStdString()) {
            registry_->setValue("edtStretchWidth", QString::fromStdString(corrected));
            return;
        }
    }
    write(name);
}

// Changes that are not plain writes: face list entries that are commands,
// the scroll boxes that keep one checked, the custom cursor entry.
bool SettingsPanelArea::specialChange(const QString& name) {
    int face = IndexOf(kFaceLists, 2, name);
    if (face >= 0 && !filling_) {
        QString text = registry_->value(name);
        FaceChoice choice = ClassifyFaceText(text.toStdString());
        if (choice == FaceChoice::Face) {
            rememberedFace_[face] = text;
            return false;
        }
        registry_->get<QComboBox>(name)->setCurrentText(rememberedFace_[face]);
        if (choice == FaceChoice::EditFontList) emit editFontListRequested(registry_->get<QComboBox>(name));
        return true;
    }
    // Only the user's unchecking is refused: a fill passes through "neither"
    // on its way from "x" to "y" and must end with what the record holds.
    if ((name == "chkXScroll" || name == "chkYScroll") && !filling_) {
        ControlValues values = registry_->read();
        if (KeepOneScrollBoxChecked(values, name.toStdString())) {
            registry_->setValue(name, "1");
            return true;
        }
        return false;
    }
    int cursor = IndexOf(kCursorLists, 2, name);
    if (cursor >= 0 && !filling_) {
        auto* list = registry_->get<QListWidget>(name);
        // Clicking the custom entry asks for the cursor file first; on
        // cancel the list goes back to its former entry.
        if (!inCursorDialog_ && list->currentRow() == list->count() - 1 && !chooseCustomCursor(name)) {
            inCursorDialog_ = true;
            list->setCurrentRow(lastCursorRow_[cursor]);
            inCursorDialog_ = false;
            return true;
        }
        lastCursorRow_[cursor] = list->currentRow();
    }
    return false;
}

void SettingsPanelArea::write(const QString& name) {
    if (!tree_) return;
    try {
        writing_ = true;
        WriteOutcome outcome = document_->writeControl(targets_, name.toStdString(), registry_->read());
        writing_ = false;
        if (outcome.written) emit panelsWritten();
        if (outcome.refreshPanels) refreshPanels();
    } catch (const std::exception& e) {
        writing_ = false;
        emit panelError(QString::fromStdString(e.what()));
    }
}

void SettingsPanelArea::recordChanged(MenuNode* node) {
    // The panels' own writes already show; a change made elsewhere (a caption
    // typed in the tree) would otherwise leave stale text in a control whose
    // next edit writes it back over the change.
    if (writing_ || refreshPending_ || !tree_) return;
    const std::vector<MenuNode*>& selection = tree_->selection();
    if (std::find(selection.begin(), selection.end(), node) == selection.end()) return;
    // Once for a burst of changes (a caption typed key by key), after it.
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        if (tree_) refreshPanels();
    });
}

void SettingsPanelArea::webPathEdited() {
    if (filling_) return;
    if (!document_) return;
    bool changed = false;
    for (WebPath which : kAllWebPaths) {
        std::string text = findChild<QLineEdit*>(kPathEdits[int(which)])->text().toStdString();
        if (document_->setWebPath(which, text)) changed = true;
    }
    if (changed) emit panelsWritten();
}

}  // namespace qv
