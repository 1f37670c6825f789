#pragma once
// TemplateChooser: the template chooser. The templates of the installation's
// templates folder are listed on the left; the selected one is previewed on
// the right once the selection has settled. OK returns the chosen template's
// path; the caller starts a new menu from it.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "core/settings/preview_options.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QTimer;

namespace qv {

inline constexpr int kTemplatePreviewSettleMs = 500;

class PreviewPane;
class SettingsStore;
class UserPrompts;

// What the chooser uses of the main window: its preview settings and its
// preview page builder.
struct TemplateChooserHost {
    std::string installFolder;  // trailing separator
    std::string workingFolder;  // trailing separator
    std::string userTemplatesFolder;  // listed after the shipped ones; trailing separator
    std::vector<std::string> recentFiles;  // existing recent projects, newest first
    SettingsStore* store = nullptr;
    UserPrompts* prompts = nullptr;
    std::function<PreviewOptions()> readPreviewOption;
    std::function<void(const PreviewOptions&)> writePreviewOption;
    // Builds a preview page from script lines into outputFile, as the
    // embedded preview shows it (PreviewPageOptions::siteAddresses); returns
    // its address, or "" with error.
    std::function<std::string(const std::vector<std::string>& lines, const std::string& resourceFolder,
                              const std::string& outputFile, std::string& error)>
        buildPreviewPage;
};

class TemplateChooser : public QDialog {
    Q_OBJECT
public:
    explicit TemplateChooser(const TemplateChooserHost& host, QWidget* parent = nullptr);
    ~TemplateChooser() override;

    void setShowAtStartup(bool show);
    bool showAtStartup() const;
    bool cancelled() const { return cancelled_; }
    // Empty unless a template or a recent project was chosen with OK.
    const QString& resultPath() const { return resultPath_; }
    // The result is a recent project, to be opened as itself.
    bool resultIsProject() const { return resultIsProject_; }
    // "Open Other..." was chosen: the caller shows the open dialog.
    bool openOther() const { return openOther_; }

    QStringList templateNames() const { return names_; }
    QListWidget* recentList() const { return lstRecent_; }
    int previewBuildCount() const { return previewBuilds_; }
    QString previewedTemplate() const { return previewedTemplate_; }
    PreviewPane* preview() const { return preview_; }
    QTimer* previewTimer() const { return tmrPreview_; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void previewSettledSelection();
    void buildPreview(const QString& path);
    void btnOkClick();
    void btnCancelClick();
    void chkShowAtStartupClick(bool checked);

    TemplateChooserHost host_;
    std::string folder_;
    QStringList names_;
    QStringList paths_;  // of names_, shipped templates first
    bool cancelled_ = true;  // closing by the title bar counts as Cancel
    QString resultPath_;
    bool resultIsProject_ = false;
    bool openOther_ = false;
    QString previewedPath_;
    int previewBuilds_ = 0;
    QString previewedTemplate_;

    QListWidget* lstTemplates_ = nullptr;
    QListWidget* lstRecent_ = nullptr;
    PreviewPane* preview_ = nullptr;
    QCheckBox* chkShowAtStartup_ = nullptr;
    QLabel* lblEmpty_ = nullptr;
    QLabel* lblHint_ = nullptr;
    QTimer* tmrPreview_ = nullptr;
};

}  // namespace qv
