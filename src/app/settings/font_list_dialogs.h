#pragma once
// The two font list windows: the font list window ("Edit Font List") orders,
// adds, edits and deletes the font stacks; the stack editor ("Choose Font")
// composes one stack from the installed fonts.
#include <QDialog>
#include <functional>

#include "core/settings/font_list.h"

class QListWidget;

namespace qv {

class InstalledFontList;

class FontStackDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontStackDialog(QWidget* parent = nullptr);

    void setStack(const QString& stack);
    QString stack() const;
    // Loads the installed fonts the first time the window is shown.
    void loadFonts();

    void copyFont();
    void removeFont();
    void moveUp();
    void moveDown();
    void reject() override;

    InstalledFontList* availableList() const { return lstAvailable_; }
    QListWidget* chosenList() const { return lstChosen_; }
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showChosen();
    void beep();

    FontStackEdit edit_;
    InstalledFontList* lstAvailable_ = nullptr;
    QListWidget* lstChosen_ = nullptr;
    std::function<void()> beep_;
};

class FontListDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontListDialog(QWidget* parent = nullptr);

    // The list to edit (also the list Cancel puts back); the first stack is selected.
    void setList(const QStringList& stacks);
    QStringList list() const;

    void moveUp();
    void moveDown();
    void addStack();
    void editStack();
    void deleteStack();
    void reject() override;

    QListWidget* stackList() const { return lstFonts_; }
    // The stack editor, created on first use and kept.
    FontStackDialog* stackEditor();
    // Runs the stack editor on a stack and returns its result; tests replace it.
    using StackEditorRunner = std::function<QString(const QString& stack)>;
    void setStackEditorRunner(StackEditorRunner run) { runEditor_ = std::move(run); }
    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

protected:
    // Translates the window the first time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    void showList();
    void beep();
    QString runEditor(const QString& stack);

    FontListEdit edit_;
    QListWidget* lstFonts_ = nullptr;
    FontStackDialog* editor_ = nullptr;
    StackEditorRunner runEditor_;
    std::function<void()> beep_;
};

}  // namespace qv
