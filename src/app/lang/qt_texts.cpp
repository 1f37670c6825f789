#include "app/lang/qt_texts.h"

#include <cstring>
#include <string>

#include "core/lang/lang_startup.h"

namespace qv {

QString QtTextsTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // The standard button texts live in this context.
    if (!context || !sourceText || std::strcmp(context, "QPlatformTheme") != 0) return {};
    const std::string translated = TranslateText(sourceText);
    return translated == sourceText ? QString() : QString::fromStdString(translated);
}

}  // namespace qv
