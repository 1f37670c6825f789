#pragma once
// The translator: English texts are the keys of a language file named by the
// control file. A missing control file, "Current" key or language file leaves
// every text in English without a word.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/lang/lang_form.h"
#include "core/lang/lang_ini.h"

namespace qv {

inline constexpr const char* kLangSection = "Language";
inline constexpr const char* kCurrentKey = "Current";
inline constexpr const char* kListSection = "list";

class Translator {
public:
    // Loads the control file and the language file it names (same folder).
    // Refused files and texts (see LangIniFile) are told to log.
    // A user's own choice (a file name; "" for English) takes the place of
    // the control file's "Current", which is only the installation's default.
    explicit Translator(const std::string& controlPath, const LangLogFn& log = {},
                        std::optional<std::string> userLanguage = std::nullopt);

    // Writes every text of the window, then every message, into the language file and saves it.
    void exportForm(LangForm& form);
    // Replaces every text of the window by its translation.
    void translateForm(LangForm& form);
    std::string translate(const std::string& text) const;
    // The lines of the control file's "list" section: display name=language file name.
    std::vector<std::string> languageList() const;
    // The language file in use ("" for English): the user's choice, else the control file's.
    const std::string& currentLanguage() const { return currentFileName_; }

    // Writes key=value into the language file; the value defaults to the key.
    // An empty key and the separator "-" are never written.
    void addEntry(const std::string& key, const std::string& value);

    // Export mode: the message table as lines key=English text, so translate
    // of a message key gives its English text.
    void setMessageList(std::vector<std::pair<std::string, std::string>> messages);
    // addEntry for every message, then saves the language file.
    void exportMessages();
    bool saveLanguageFile();

    // The language file's path; empty when "Current" names none.
    const std::string& languageFilePath() const { return language_.path(); }
    const std::string& controlFilePath() const { return control_.path(); }
    const LangIniFile& languageFile() const { return language_; }

private:
    std::vector<std::pair<std::string, std::string>> messages_;
    std::string currentFileName_;
    LangIniFile language_;
    LangIniFile control_;
};

}  // namespace qv
