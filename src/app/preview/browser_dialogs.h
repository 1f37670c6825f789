#pragma once
// The Browser List window (the user's external preview browsers, with the
// detected browser as a fixed first row and the browsers installed on this
// computer offered for adding) and the Edit Browser window (one entry).
#include <QDialog>
#include <functional>
#include <vector>

#include "core/preview/browser_list.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace qv {

// What the windows need from outside; tests replace them.
struct BrowserServices {
    // An open-file dialog ("description|patterns" filter); "" when cancelled.
    std::function<QString(QWidget* parent, const QString& filter)> chooseFile;
    std::function<bool(const QString& path)> isExecutable;
    std::function<void(QWidget* parent, const QString& message)> showError;
    std::function<void()> beep;
    // Runs the editor on an entry; false when it was cancelled.
    std::function<bool(QWidget* parent, BrowserEntry& entry)> editEntry;
};
// The real dialogs and checks.
BrowserServices DefaultBrowserServices();

class BrowserEditDialog : public QDialog {
    Q_OBJECT
public:
    BrowserEditDialog(const BrowserEntry& entry, BrowserServices services, QWidget* parent = nullptr);

    bool cancelled() const { return cancelled_; }
    BrowserEntry entry() const;
    void browse();
    void accept() override;
    void reject() override;

    QLineEdit* nameEdit() const { return edtName_; }
    QLineEdit* pathEdit() const { return edtPath_; }
    QPushButton* okButton() const { return btnOk_; }

protected:
    // Translates the window the first time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void updateOk();

    BrowserServices services_;
    BrowserEntry opened_;
    bool cancelled_ = true;
    QLineEdit* edtName_ = nullptr;
    QLineEdit* edtPath_ = nullptr;
    QPushButton* btnOk_ = nullptr;
};

class BrowserListDialog : public QDialog {
    Q_OBJECT
public:
    // installed: browsers found on this computer, offered for adding.
    BrowserListDialog(const std::string& browsersText, const DetectedBrowser& detected,
                    std::vector<BrowserEntry> installed, BrowserServices services, QWidget* parent = nullptr);

    bool cancelled() const { return cancelled_; }
    // The list as stored: every row after the first.
    std::string browsersText() const { return BrowserListText(entries_); }
    const std::vector<BrowserEntry>& entries() const { return entries_; }

    void addBrowser();
    void editBrowser();
    void deleteBrowser();
    void addInstalled(const BrowserEntry& entry);
    void accept() override;
    void reject() override;

    QListWidget* browserList() const { return lstBrowsers_; }

protected:
    // Translates the window the first time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void showRows(int selectRow);
    void updateButtons();
    void updateInstalled();
    int selectedRow() const;

    BrowserServices services_;
    DetectedBrowser detected_;
    std::vector<BrowserEntry> entries_;
    std::vector<BrowserEntry> installed_;
    bool cancelled_ = true;
    QListWidget* lstBrowsers_ = nullptr;
    QPushButton* btnEdit_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
    std::vector<QPushButton*> installedButtons_;
};

}  // namespace qv
