#pragma once
// The translator of a designer run: created once before the first window,
// alive until the end. In export mode ("/LangExport") it works on
// "lang/lang.ini" and writes every English text into the language file;
// otherwise it reads "lang/langcn.ini".
#include <memory>
#include <optional>
#include <string>

#include "core/lang/translator.h"

namespace qv {

inline constexpr const char* kControlFileName = "langcn.ini";
inline constexpr const char* kExportControlFileName = "lang.ini";

// The control file of the installation: "lang/langcn.ini", or "lang/lang.ini" in export mode.
std::string LangControlPath(const std::string& installFolder, bool exportMode);

// Creates the translator; in export mode exports the message table first.
// Then every message text is replaced by its translation.
// Language files or texts refused for their size are told to log.
// userLanguage: the user's own choice of language file ("" English), none
// for the installation's default.
std::unique_ptr<Translator> StartTranslator(const std::string& installFolder, bool exportMode,
                                            const LangLogFn& log = {},
                                            std::optional<std::string> userLanguage = std::nullopt);

// The run's translator, for every window; none (null) leaves texts in English.
void SetAppTranslator(Translator* translator, bool exportMode);
Translator* AppTranslator();
bool LangExportMode();
// Translate through the run's translator; the text itself without one.
std::string TranslateText(const std::string& text);

}  // namespace qv
