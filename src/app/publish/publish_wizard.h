#pragma once
// The publish wizard: takes the current menu to a web site by inserting it
// into a web page, showing its code for copying, writing an include file, or
// only copying its resources; every way ends with copying the resources.
#include <QDialog>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/project/project_paths.h"
#include "core/publish/wizard_flow.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace qv {

class PlaceMenuPage;
class PublishPrompts;
class SettingsStore;

// What the wizard takes from the main window when it opens.
struct PublishSource {
    std::string projectText;               // the menu as the script writer reads it
    std::vector<std::string> nodeRecords;  // records in node creation order (resources)
    ProjectPaths paths;                    // ImagePath, ScriptPath, LinkPrefixion
    std::string installFolder;             // with its trailing "/"
    std::string menuName;                  // names the menu's blocks in pages (MenuBlockName)
};

class PublishWizard : public QDialog {
    Q_OBJECT
public:
    PublishWizard(PublishSource source, SettingsStore& store, PublishPrompts& prompts, QWidget* owner = nullptr);
    ~PublishWizard() override;

    WizardPage currentPage() const { return position_.page(); }
    void next();
    void back();

    // The menu data script in publish mode.
    const std::vector<std::string>& publishScript();

protected:
    // Translates the window's texts (and exports them in export mode).
    void showEvent(QShowEvent* event) override;

private:
    // Pages (publish_wizard_pages.cpp).
    void buildWindow();
    QWidget* buildWelcomePage();
    QWidget* buildTypePage();
    QWidget* buildFileChoicePage(const char* name, const char* instruction, const char* fieldName,
                                 const char* browseName, QComboBox*& field, void (PublishWizard::*browse)());
    QWidget* buildCopyResPage();
    QWidget* buildResPathPage();
    QHBoxLayout* codeBoxRow(QWidget* page, const char* boxName, const char* buttonName, QPlainTextEdit*& box);
    QWidget* buildCodePage(const char* name, const char* instruction, const char* boxName,
                           const char* buttonName, QPlainTextEdit*& box);
    QWidget* buildIncludeCodePage();
    QWidget* buildFinishedPage();

    // Behaviour.
    PublishWay chosenWay() const;
    void updateNextEnabled();
    bool confirmReferences(bool copying);
    void fillFinishedPage();
    bool checkBeforeNext(bool& skipNext);
    void showPage(WizardPage page);
    void enterPage(WizardPage page);
    void fillResourceList();
    void fillPathPage();
    bool copyResources();
    bool writeIncludeFile();
    void showIncludeBody();
    std::string pageFile() const;
    void browsePageFile();
    void browseIncludeFile();
    void browseFolder(QComboBox* field);
    void copyAll(QPlainTextEdit* box);
    void openPage();
    void loadHistories();

    PublishSource source_;
    SettingsStore& store_;
    PublishPrompts& prompts_;
    WizardPosition position_;
    std::optional<std::vector<std::string>> script_;
    std::vector<std::string> pageHistory_, jsHistory_, imageHistory_, scriptHistory_;

    QStackedWidget* pages_ = nullptr;
    QPushButton* btnBack_ = nullptr;
    QPushButton* btnNext_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QRadioButton* rdoWays_[4] = {};
    QComboBox* cboPageFile_ = nullptr;
    PlaceMenuPage* placeMenu_ = nullptr;
    QTreeWidget* lstResources_ = nullptr;
    QCheckBox* chkCopyNow_ = nullptr;
    QLabel* lblRootPath_ = nullptr;
    QLabel* lblImagePath_ = nullptr;
    QLabel* lblScriptPath_ = nullptr;
    QComboBox* cboImagePath_ = nullptr;
    QComboBox* cboScriptPath_ = nullptr;
    QPushButton* btnBrowseImage_ = nullptr;
    QPushButton* btnBrowseScript_ = nullptr;
    QProgressBar* pbCopy_ = nullptr;
    QPlainTextEdit* memHeadCode_ = nullptr;
    QPlainTextEdit* memBodyCode_ = nullptr;
    QComboBox* cboJsFile_ = nullptr;
    QPlainTextEdit* memIncludeHead_ = nullptr;
    QPlainTextEdit* memIncludeBody_ = nullptr;
    QCheckBox* chkUseScriptPath_ = nullptr;
    QLabel* lblCopyDestination_ = nullptr;
    QTreeWidget* lstWritten_ = nullptr;
    QPushButton* btnOpenPage_ = nullptr;
    // What this run wrote: file name and where it went.
    std::vector<std::pair<std::string, std::string>> written_;
    bool translated_ = false;
};

}  // namespace qv
