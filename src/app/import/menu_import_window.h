#pragma once
// MenuImportWindow: the menus found in a page or a sitemap, listed with their
// item counts, and the look to give them (the default look or a template);
// the chosen menu is previewed in that look. OK gives the project text the
// caller opens as a new, untitled menu.
#include <QDialog>
#include <QStringList>
#include <string>

#include "app/templates/template_chooser.h"
#include "core/import/menu_import.h"

class QComboBox;
class QListWidget;
class QTimer;

namespace qv {

class PreviewPane;

class MenuImportWindow : public QDialog {
    Q_OBJECT
public:
    // host: the main window's preview settings and page builder, as the
    // template chooser uses them. found holds at least one menu.
    MenuImportWindow(const TemplateChooserHost& host, ImportResult found, QWidget* parent = nullptr);
    ~MenuImportWindow() override;

    // The project of the chosen menu in the chosen look; empty until OK.
    const std::string& projectText() const { return projectText_; }

    QListWidget* menuList() const { return lstMenus_; }
    QComboBox* lookList() const { return cboLook_; }
    PreviewPane* preview() const { return preview_; }
    QTimer* previewTimer() const { return tmrPreview_; }
    int previewBuildCount() const { return previewBuilds_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The project of the selected menu in the selected look ("" with error
    // when the template cannot be read).
    std::string selectedProject(std::string& error) const;
    void buildPreview();
    void btnOkClick();

    TemplateChooserHost host_;
    ImportResult found_;
    QStringList templates_;
    std::string projectText_;
    int previewBuilds_ = 0;

    QListWidget* lstMenus_ = nullptr;
    QComboBox* cboLook_ = nullptr;
    PreviewPane* preview_ = nullptr;
    QTimer* tmrPreview_ = nullptr;
};

}  // namespace qv
