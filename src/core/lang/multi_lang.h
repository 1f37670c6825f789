#pragma once
// The translator: English texts are the keys of a language file named by the
// control file. A missing control file, "Current" key or language file leaves
// every text in English without a word.
#include <string>
#include <utility>
#include <vector>

#include "core/lang/custom_lang.h"
#include "core/lang/lang_ini.h"

namespace qv {

inline constexpr const char* kLangSection = "Language";
inline constexpr const char* kCurrentKey = "Current";
inline constexpr const char* kListSection = "list";

class TMultiLang : public TCustomLang {
public:
    // Loads the control file and the language file it names (same folder).
    explicit TMultiLang(const std::string& controlPath);

    void ExportForm(LangForm& form) override;
    void TranslateForm(LangForm& form) override;
    std::string Translate(const std::string& text) const override;
    std::vector<std::string> GetLanguageList() const override;
    bool SetCurrentLanguage(const std::string& fileName) override;
    std::string GetCurrentLanguage() const override;

    // Writes key=value into the language file; the value defaults to the key.
    // An empty key and the separator "-" are never written.
    void AddEntry(const std::string& key, const std::string& value);

    // Export mode: the message table as lines key=English text, so Translate
    // of a message key gives its English text.
    void setMessageList(std::vector<std::pair<std::string, std::string>> messages);
    // AddEntry for every message, then saves the language file.
    void ExportMessages();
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
