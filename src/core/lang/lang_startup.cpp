/*
 * Builds the run's translator from the installation's control file and keeps a global pointer to
 * it, together with the export flag, for every window. StartTranslator creates and owns-out the
 * translator; SetAppTranslator only publishes the pointer, which must stay alive while windows
 * call TranslateText.
 */
#include "core/lang/lang_startup.h"

#include "core/lang/messages.h"
#include "core/support/install_dir.h"

namespace qv {

namespace {
Translator* g_translator = nullptr;
bool g_exportMode = false;
}  // namespace

std::string LangControlPath(const std::string& installFolder, bool exportMode) {
    return JoinFolder(installFolder, std::string("lang/") + (exportMode ? kExportControlFileName : kControlFileName));
}

std::unique_ptr<Translator> StartTranslator(const std::string& installFolder, bool exportMode,
                                            const LangLogFn& log, std::optional<std::string> userLanguage) {
    // The export works on the control file's own language file.
    if (exportMode) userLanguage.reset();
    auto lang = std::make_unique<Translator>(LangControlPath(installFolder, exportMode), log, std::move(userLanguage));
    if (exportMode) {
        lang->setMessageList(MessageLines());
        lang->exportMessages();
    }
    // Resetting first makes each message translate from its English text, even if an earlier
    // translator already replaced it.
    ResetMessageTexts();
    TranslateMessages(*lang);
    return lang;
}

void SetAppTranslator(Translator* translator, bool exportMode) {
    g_translator = translator;
    // Export mode without a translator counts as off.
    g_exportMode = translator && exportMode;
}

Translator* AppTranslator() { return g_translator; }

bool LangExportMode() { return g_exportMode; }

std::string TranslateText(const std::string& text) { return g_translator ? g_translator->translate(text) : text; }

}  // namespace qv
