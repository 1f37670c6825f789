/*
 * Opens the installed user guide with the desktop's handler for local files; a missing file and a
 * failed open each get their own error.
 */
#include "app/app/help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "app/app/messages.h"
#include "app/app/user_prompts.h"
#include "core/support/install_dir.h"

namespace qv {

void OpenUserGuide(QWidget* parent, const std::string& installFolder, UserPrompts& prompts) {
    const QString guide = QString::fromStdString(UserGuidePath(installFolder));
    if (!QFileInfo::exists(guide)) {
        prompts.showError(parent, Message(Msg::HelpMissing).arg(guide));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(guide)))
        prompts.showError(parent, Message(Msg::GuideNotOpened).arg(guide));
}

}  // namespace qv
