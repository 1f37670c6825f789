#pragma once
// The settings panel of the main window: the navigation list of settings
// pages on the left, the active page on the right. It edits the records of
// the nodes selected in a MenuTree through the core's binding tables, and the
// document's three web path settings.
#include <QPalette>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/panels/edit_targets.h"
#include "core/panels/state_copy.h"
#include "core/panels/nav_list.h"
#include "core/support/log.h"

class QComboBox;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class ColorFieldEditor;
class ControlRegistry;
class Document;
class MenuNode;
class MenuTree;

class SettingsPanelArea : public QWidget {
    Q_OBJECT
public:
    // The log receives the colour fields' diagnostic lines.
    explicit SettingsPanelArea(QWidget* parent = nullptr, LogSink log = {});
    ~SettingsPanelArea() override;

    // Starts editing a document (null: none): the panels follow its tree's
    // selection and focus and write through the document's operations.
    void attach(Document* document);
    void detach();

    // Rebuilds the edit targets and visible pages from the tree's selection
    // and fills the controls. Runs by itself on selection and focus changes.
    void refreshPanels();
    // True while the controls are being filled from records; nothing is written then.
    bool fillingPanels() const { return filling_; }

    PageId activePage() const { return active_; }
    // Like choosing the page's navigation entry.
    void setActivePage(PageId page);
    QString panelTitle() const;
    std::vector<PageId> visiblePages() const;
    const EditTargets& editTargets() const { return targets_; }

    // The font stacks of both face drop-downs (followed by the separator and
    // "Edit Font List..." entries).
    void setFontStacks(const QStringList& stacks);

    // Replaceable services (tests, platform choices).
    // Returns the chosen path, or an empty text when cancelled.
    using FileChooser = std::function<QString(const QString& title, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }
    using ImageSizeReader = std::function<std::optional<QSize>(const QString& path)>;
    void setImageSizeReader(ImageSizeReader reader) { imageSize_ = std::move(reader); }

    // The installation's res folder (trailing "/"): the icon and arrow fields'
    // "Built-in" menus offer the run-time's images found there.
    void setBuiltInImageFolder(const QString& folder);

    // Navigation list | pages; its first size is the navigation list's width.
    QSplitter* splitter() const { return splitter_; }
    QWidget* navigationList() const;
    // The height at which the title and the tallest page show whole, with
    // no scroll bar: what the main window gives the panel by design.
    int unscrolledHeight() const;

    ColorFieldEditor& colorEditor() { return *colors_; }
    ControlRegistry& controls() { return *registry_; }

signals:
    // A record or a web path setting was changed by the panels.
    void panelsWritten();
    // "Edit Font List..." was chosen in a face drop-down (its previous face is back).
    void editFontListRequested(QComboBox* faceList);
    // A write or fill failed (a record too short for a field); nothing was changed.
    void panelError(const QString& message);

protected:
    // A new system palette (light to dark) restyles the panel.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPalette indicatorPalette_;  // check boxes and radio buttons
    QPalette listPalette_;       // drop-down lists
    class TreeWatch;

    void applyPalette();
    void setOutlinedPalette(QWidget* w);
    void buildNavigation();
    // The next (1) or previous (-1) page that is shown, round the list.
    void stepPage(int step);
    void buildPages();
    void connectActions();
    void fill();
    void controlChanged(const QString& name);
    bool specialChange(const QString& name);
    void applyRules();
    void write(const QString& name);
    // A record of the tree changed: refill when it belongs to a selected node.
    void recordChanged(MenuNode* node);
    void showActivePage();
    void webPathEdited();

    // Actions of the page buttons.
    QString browseImage(const QString& current);
    void browseInto(const QString& pathEdit, const QString& widthEdit, const QString& heightEdit);
    void restoreSize(const QString& pathEdit, const QString& widthEdit, const QString& heightEdit);
    void copyState(StatePart part, bool toOver);
    void synchronizeBorders(const QString& top, const std::vector<QString>& others);
    bool chooseCustomCursor(const QString& list);
    void customizeCursor(const QString& list);
    void browseLink();

    Document* document_ = nullptr;
    MenuTree* tree_ = nullptr;  // the document's
    std::unique_ptr<TreeWatch> watch_;
    ControlRegistry* registry_;
    ColorFieldEditor* colors_;
    QTreeWidget* nav_;
    std::vector<QTreeWidgetItem*> navItems_;
    QLabel* title_;
    QStackedWidget* stack_;
    QSplitter* splitter_ = nullptr;
    EditTargets targets_;
    PageId active_ = PageId::General;
    bool filling_ = false;
    bool writing_ = false;  // the panels' own write is changing records
    bool refreshPending_ = false;
    bool inCursorDialog_ = false;
    QString rememberedFace_[2];
    int lastCursorRow_[2] = {0, 1};
    FileChooser fileChooser_;
    ImageSizeReader imageSize_;
};

}  // namespace qv
