/*
 * Real Qt message boxes and file dialogs behind PublishPrompts, each captioned with the
 * application's display name, with CR LF in stored messages turned into plain line breaks.
 * openPage hands the page file, as a file URL, to the desktop's default application for it.
 * DialogFilter rewrites the wizard's "description|patterns" filters into the ";;" form Qt dialogs
 * read.
 */
#include "app/publish/publish_prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace qv {

void PublishPrompts::openPage(QWidget*, const QString& pageFile) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(pageFile));
}

static QString Caption() { return QApplication::applicationDisplayName(); }

// Stored messages separate their sentences with CR LF.
static QString Shown(const QString& text) { return QString(text).replace("\r\n", "\n"); }

void DialogPublishPrompts::warn(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, Caption(), Shown(message), QMessageBox::Ok);
}

// On a warning the default button is No and on a confirmation it is Yes, so pressing Enter picks
// No for warnings.
bool DialogPublishPrompts::askYesNo(QWidget* parent, const QString& question, MessageKind kind) {
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    auto answer = kind == MessageKind::Warning
                      ? QMessageBox::warning(parent, Caption(), Shown(question), buttons, QMessageBox::No)
                      : QMessageBox::question(parent, Caption(), Shown(question), buttons, QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

QString DialogPublishPrompts::openFileName(QWidget* parent, const QString& startName, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), startName, DialogFilter(filter));
}

QString DialogPublishPrompts::saveFileName(QWidget* parent, const QString& startName, const QString& filter) {
    // The wizard asks about existing files itself when it writes.
    return QFileDialog::getSaveFileName(parent, QString(), startName, DialogFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString DialogPublishPrompts::chooseFolder(QWidget* parent, const QString& title, const QString& label,
                                           const QString& startFolder) {
    QFileDialog dialog(parent, title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::LookIn, label);
    // A cancelled dialog, or one with nothing picked, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

// Parts are taken in pairs, and an odd last part is dropped. "Text|*.txt|All|*.*" becomes "Text
// (*.txt);;All (*.*)".
QString DialogFilter(const QString& filter) {
    QStringList parts = filter.split('|');
    QStringList out;
    // Only a final bracketed group is removed from the description and then rebuilt from the
    // patterns, so "HTML Files (*.htm;*.html)" does not get its patterns twice; brackets elsewhere
    // stay.
    static const QRegularExpression patternsInBrackets(R"(\s*\([^()]*\)\s*$)");
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = QString(parts[i]).remove(patternsInBrackets);
        QString patterns = QString(parts[i + 1]).replace(';', ' ');
        out << description + " (" + patterns + ")";
    }
    return out.join(";;");
}

}  // namespace qv
