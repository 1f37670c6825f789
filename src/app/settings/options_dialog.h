#pragma once
// The Options dialog: the default preview page's margins and background
// colour, and the list of the user's own pages that can stand in for it,
// each with the point where the menu goes. It works on a copy of the
// preview settings; the caller reads them back when it was not cancelled.
#include <QDialog>
#include <functional>

#include "core/settings/preview_options.h"
#include "core/settings/preview_pages.h"
#include "core/support/log.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace qv {

class ColorFieldEditor;
class LanguageChooser;
class Translator;
class SpinEdit;

// What the dialog needs from outside; tests replace them.
struct OptionsServices {
    // An open-file dialog for pages ("description|patterns" filter); "" when cancelled.
    std::function<QString(QWidget* parent, const QString& filter)> chooseFile;
    // The insertion-point picker; true (with pos updated) when confirmed.
    std::function<bool(QWidget* parent, const QString& page, PagePosition& pos)> pickPoint;
    std::function<void()> beep;
    LogSink log;
    // The Language tab: the run's translator (none: English only) and where
    // a control file that cannot be written is reported.
    Translator* lang = nullptr;
    // Stores the user's language choice (a language file name, "" English).
    std::function<bool(const std::string& languageFile)> saveLanguage;
    // Where the choice is kept, for the message when it cannot be stored.
    QString settingsFile;
    std::function<void(QWidget* parent, const QString& message)> showError;
};

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(const PreviewOptions& option, const std::vector<std::string>& fileList,
                const std::vector<std::string>& filePos, OptionsServices services, QWidget* parent = nullptr);

    // Set when the dialog opens and by Cancel; cleared only by OK.
    bool cancelled() const { return cancelled_; }
    const PreviewOptions& option() const { return option_; }
    const PreviewPageList& pages() const { return pages_; }
    ColorFieldEditor& colorEditor() { return *colors_; }

    // The commands of the buttons.
    void addPage();
    void editPage();
    void deletePage();
    void accept() override;
    void reject() override;

protected:
    // Translates the window the first time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void fillList(int selectRow);
    void updateButtons();
    void updateScrollExtent();
    void limitMargin(SpinEdit* edit);
    int selectedRow() const;

    PreviewOptions option_;
    PreviewPageList pages_;
    OptionsServices services_;
    bool cancelled_ = true;
    ColorFieldEditor* colors_ = nullptr;
    SpinEdit* edtLeftMargin_ = nullptr;
    SpinEdit* edtTopMargin_ = nullptr;
    QLineEdit* edtBgColor_ = nullptr;
    QToolButton* btnBgColor_ = nullptr;
    QListWidget* lstPages_ = nullptr;
    QPushButton* btnEdit_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    LanguageChooser* language_ = nullptr;
};

}  // namespace qv
