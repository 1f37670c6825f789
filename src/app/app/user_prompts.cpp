/*
 * Implements the prompts with real Qt modal boxes and file dialogs. Each box is titled with the
 * application's display name. Each file dialog opens in the folder given to setStartFolder and
 * takes its filter turned from the "description|patterns" form into Qt's ";;" form.
 */
#include "app/app/user_prompts.h"

#include "app/lang/app_messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace qv {

Answer DialogPrompts::askYesNoCancel(QWidget* parent, const QString& question) {
    // Windows line breaks in the question are turned into plain line feeds before the box shows
    // it.
    auto button = QMessageBox::question(parent, QApplication::applicationDisplayName(), QString(question).replace("\r\n", "\n"),
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (button == QMessageBox::Yes) return Answer::Yes;
    if (button == QMessageBox::No) return Answer::No;
    // Any other result, Cancel included, counts as Cancel.
    return Answer::Cancel;
}

void DialogPrompts::showError(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
}

QString DialogPrompts::openFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), startFolder(), QtFileFilter(filter));
}

QString DialogPrompts::saveFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QString(), startFolder(), QtFileFilter(filter));
}

QString QtFileFilter(const QString& filter) { return QtFilterText(filter); }

}  // namespace qv
