#pragma once
// The translator's interface. A window reaches it through LangForm, which
// walks the window's translatable texts, so the translator itself knows no
// tool kit.
#include <functional>
#include <string>
#include <vector>

namespace qv {

// The translatable texts of one window, in the order its parts were created:
// the window caption first. walk() hands each text to change and puts back
// what change returns (an unchanged text is left alone).
class LangForm {
public:
    virtual ~LangForm() = default;
    using TextChange = std::function<std::string(const std::string& text)>;
    virtual void walk(const TextChange& change) = 0;
};

class TCustomLang {
public:
    virtual ~TCustomLang() = default;
    // Writes every text of the window, then every message, into the language file and saves it.
    virtual void ExportForm(LangForm& form) = 0;
    // Replaces every text of the window by its translation.
    virtual void TranslateForm(LangForm& form) = 0;
    virtual std::string Translate(const std::string& text) const = 0;
    // The lines of the control file's "list" section: display name=language file name.
    virtual std::vector<std::string> GetLanguageList() const = 0;
    // Stores the file name part of fileName as "Current" and saves the control file.
    virtual bool SetCurrentLanguage(const std::string& fileName) = 0;
    virtual std::string GetCurrentLanguage() const = 0;
};

}  // namespace qv
