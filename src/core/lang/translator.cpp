/*
 * Translates a text by using its escaped English form as a key in the Language section of the
 * language file that the control file names. In export mode, the message list first maps a message
 * key to its English text, and exportForm and exportMessages write each English text into the
 * language file and save it.
 */
#include "core/lang/translator.h"

#include "core/lang/lang_escape.h"
#include "core/support/text.h"

namespace qv {

Translator::Translator(const std::string& controlPath, const LangLogFn& log, std::optional<std::string> userLanguage)
    : control_(controlPath, log) {
    currentFileName_ = userLanguage ? *userLanguage : control_.read(kLangSection, kCurrentKey, "");
    // Only a file name counts: "Current" never reaches outside the folder.
    std::string name = FileNamePart(currentFileName_);
    if (!name.empty()) language_ = LangIniFile(FolderOfPath(controlPath) + name, log);
}

std::string Translator::translate(const std::string& text) const {
    std::string english = text;
    for (const auto& [key, value] : messages_) {
        if (key == text) {
            english = value;
            break;
        }
    }
    // Escaping lets a text with line breaks match its one-line key: "A" CR LF "B" is looked up as
    // "A\r\nB", and the value found is unescaped back.
    std::string key = TrimBlanks(EscapeLangText(english));
    std::string translated = key.empty() ? std::string() : language_.read(kLangSection, key, "");
    // An empty value counts as untranslated, so the English text comes back.
    if (translated.empty()) translated = EscapeLangText(english);
    return UnescapeLangText(translated);
}

void Translator::addEntry(const std::string& key, const std::string& value) {
    std::string k = EscapeLangText(TrimBlanks(key));
    std::string v = EscapeLangText(value);
    // An empty value stores the key itself, so an exported line reads English=English until
    // someone translates it.
    if (TrimBlanks(v).empty()) v = k;
    if (k.empty() || k == "-") return;
    language_.write(kLangSection, k, v);
}

void Translator::exportForm(LangForm& form) {
    form.walk([this](const std::string& text) {
        addEntry(text, "");
        return text;
    });
    exportMessages();
}

void Translator::translateForm(LangForm& form) {
    form.walk([this](const std::string& text) { return translate(text); });
}

void Translator::setMessageList(std::vector<std::pair<std::string, std::string>> messages) {
    messages_ = std::move(messages);
}

void Translator::exportMessages() {
    for (const auto& [key, english] : messages_) addEntry(english, english);
    saveLanguageFile();
}

bool Translator::saveLanguageFile() {
    std::string error;
    return !language_.path().empty() && language_.save(error);
}

std::vector<std::string> Translator::languageList() const {
    std::vector<std::string> lines;
    for (const auto& [name, file] : control_.section(kListSection)) lines.push_back(name + "=" + file);
    return lines;
}


}  // namespace qv
