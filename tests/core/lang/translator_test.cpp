/*
 * Tests the Translator, which reads the lang folder's control file, picks the language file named
 * there or by the user, and translates English texts by key. It also tests how line breaks are
 * escaped in keys, how drop-down items are joined, how forms are translated and exported through
 * LangForm, and how startup fills the message texts once. LangFolder builds a control file with a
 * Current entry and a list section. FakeForm stands in for a window whose texts walk() rewrites.
 * The startup tests call ResetMessageTexts so the tests after them begin from English messages.
 */
#include "core/lang/translator.h"

#include <gtest/gtest.h>

#include "core/lang/item_texts.h"
#include "core/lang/lang_escape.h"
#include "core/lang/lang_startup.h"
#include "core/lang/messages.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// A window as a list of texts; walk() puts back what the translator returns.
class FakeForm : public LangForm {
public:
    explicit FakeForm(std::vector<std::string> texts) : texts(std::move(texts)) {}
    // Each text is passed through the change and the result is stored back, so tests can see
    // whether a call rewrote window texts.
    void walk(const TextChange& change) override {
        for (std::string& t : texts) t = change(t);
    }
    std::vector<std::string> texts;
};

// An installation folder with a lang/ folder holding the given files.
struct LangFolder {
    testing::TempFolder dir;
    LangFolder(const std::string& current, const std::string& languageText) {
        // The control file names current as the language and lists Deutsch and English, English
        // with an empty file name.
        dir.write("lang/langcn.ini", "[Language]\nCurrent=" + current + "\n[list]\nDeutsch=de.ini\nEnglish=\n");
        // With empty language text no language file is written, which the missing-file tests use.
        if (!languageText.empty()) dir.write("lang/" + current, languageText);
    }
    std::string control() const { return dir.file("lang/langcn.ini"); }
};

TEST(LangEscape, PairsInOrderAndUnknownSequencesKept) {
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"a\\b", "a\\\\b"},
        {"Line one.\r\nLine two?", "Line one.\\r\\nLine two?"},
        {"C:\\new", "C:\\\\new"},
        {"\\n literally", "\\\\n literally"},
    };
    // Each case must round-trip: escaping doubles backslashes and turns CR and LF into backslash
    // letters, and unescaping undoes exactly that.
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeLangText(c.text), c.escaped);
        EXPECT_EQ(UnescapeLangText(c.escaped), c.text);
    }
    // Unknown sequences and a lone trailing backslash are kept as they are.
    EXPECT_EQ(UnescapeLangText("\\t stays, \\q too, end \\"), "\\t stays, \\q too, end \\");
}

TEST(MultiLang, TranslatesFromTheFileNamedByCurrent) {
    LangFolder f("de.ini", "[Language]\nFinished=Fertig\nEmpty=\n");
    Translator lang(f.control());
    EXPECT_EQ(lang.currentLanguage(), "de.ini");
    EXPECT_EQ(lang.translate("Finished"), "Fertig");
    EXPECT_EQ(lang.translate("FINISHED"), "Fertig");  // keys ignore letter case
    EXPECT_EQ(lang.translate("Empty"), "Empty");      // an empty value is no translation
    EXPECT_EQ(lang.translate("Not there"), "Not there");
    EXPECT_EQ(lang.translate(""), "");
}

TEST(MultiLang, SaveQuestionIsOneKeyWithEscapedLineBreak) {
    LangFolder f("de.ini",
                 "[Language]\nContent of the menu has changed.\\r\\nDo you want to save the changes?="
                 "Der Inhalt des Menüs wurde geändert.\\r\\nMöchten Sie die Änderungen speichern?\n");
    Translator lang(f.control());
    // In the file the key holds CR LF as escapes, yet translate finds it from the English text
    // with real line breaks and returns the translation with real line breaks.
    EXPECT_EQ(lang.translate(MessageEntryOf(Msg::NeedSave).english),
              "Der Inhalt des Menüs wurde geändert.\r\nMöchten Sie die Änderungen speichern?");
}

TEST(MultiLang, TrailingBlanksAreNotPartOfTheKeyOrTranslation) {
    LangFolder f("de.ini", "[Language]\nName=Name des Eintrags   \n");
    Translator lang(f.control());
    // Trailing blanks are dropped both from the text looked up and from the value read from the
    // file.
    EXPECT_EQ(lang.translate("Name  "), "Name des Eintrags");
    lang.addEntry("Caption   ", "");
    // addEntry trims the key and, given an empty translation, stores the English text as the
    // value.
    EXPECT_EQ(lang.languageFile().read(kLangSection, "Caption", ""), "Caption");
}

TEST(MultiLang, DropDownItemsWithAndWithoutFinalBar) {
    const std::vector<std::string> english = {"Top", "Middle", "Bottom"};
    // Joining ends every item with a bar, so three items give a final bar.
    EXPECT_EQ(JoinDropDownItems(english), "Top|Middle|Bottom|");
    // Both forms of the value must split into the same three items, whether or not the translation
    // kept the final bar.
    for (const char* value : {"Oben|Mitte|Unten|", "Oben|Mitte|Unten"}) {
        LangFolder f("de.ini", std::string("[Language]\nTop|Middle|Bottom|=") + value + "\n");
        Translator lang(f.control());
        EXPECT_EQ(SplitDropDownItems(lang.translate(JoinDropDownItems(english))),
                  (std::vector<std::string>{"Oben", "Mitte", "Unten"}))
            << value;
    }
    // Only the final bar is dropped; an empty item between two bars stays.
    EXPECT_EQ(SplitDropDownItems("a||b|"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitListItems(JoinListItems({"Default", "Hand"})), (std::vector<std::string>{"Default", "Hand"}));
}

TEST(MultiLang, MissingFilesLeaveEnglish) {
    {
        testing::TempFolder dir;  // no control file at all
        Translator lang(dir.file("lang/langcn.ini"));
        EXPECT_EQ(lang.translate("Finished"), "Finished");
        EXPECT_EQ(lang.currentLanguage(), "");
        // With no control file there is no current language and no list, and texts stay English.
        EXPECT_TRUE(lang.languageList().empty());
    }
    {
        LangFolder f("", "");  // "Current" empty
        EXPECT_EQ(Translator(f.control()).translate("Finished"), "Finished");
    }
    {
        LangFolder f("missing.ini", "");  // names a file that is not there
        EXPECT_EQ(Translator(f.control()).translate("Finished"), "Finished");
    }
}

TEST(MultiLang, ControlFileMayBeTheLanguageFile) {
    testing::TempFolder dir;
    dir.write("lang/langcn.ini", "[Language]\nCurrent=langcn.ini\nFinished=Terminé\n");
    Translator lang(dir.file("lang/langcn.ini"));
    // A Current entry that names the control file itself makes that file serve as the language
    // file as well.
    EXPECT_EQ(lang.translate("Finished"), "Terminé");
}

TEST(MultiLang, CurrentNeverLeavesTheLangFolder) {
    testing::TempFolder dir;
    dir.write("secret.ini", "[Language]\nFinished=leaked\n");
    dir.write("lang/langcn.ini", "[Language]\nCurrent=../secret.ini\n");
    // A Current value with a parent path is not followed, so the file outside lang is never read.
    EXPECT_EQ(Translator(dir.file("lang/langcn.ini")).translate("Finished"), "Finished");
}

TEST(MultiLang, ExportOverwritesTranslationsAndSkipsSeparators) {
    LangFolder f("de.ini", "[Language]\nFile=Datei\nKeep=Behalten\n");
    Translator lang(f.control());
    lang.setMessageList({{"MsgFinished", "Finished"}});
    FakeForm form({"Publish Wizard", "File", "-", "", "Top|Middle|Bottom|", "Line\r\nBreak"});
    // Export writes each form text as a key with itself as value, escaping line breaks and
    // skipping the - separator. It also adds the English text of each message list entry.
    lang.exportForm(form);
    EXPECT_EQ(form.texts[1], "File");  // export changes no window text
    Translator reread(f.control());
    const LangIniFile& file = reread.languageFile();
    for (const char* key : {"Publish Wizard", "File", "Top|Middle|Bottom|", "Line\\r\\nBreak", "Finished"})
        EXPECT_EQ(file.read(kLangSection, key, "<none>"), key);
    EXPECT_EQ(file.read(kLangSection, "Keep", ""), "Behalten");  // other lines stay
    EXPECT_FALSE(file.hasKey(kLangSection, "-"));
    EXPECT_EQ(lang.translate("MsgFinished"), "Finished");  // a message key reads its English text
}

TEST(MultiLang, TranslateFormReplacesEachText) {
    LangFolder f("de.ini", "[Language]\nFile=Datei\nTop|Middle|Bottom|=Oben|Mitte|Unten\n");
    Translator lang(f.control());
    FakeForm form({"File", "Top|Middle|Bottom|", "Other"});
    lang.translateForm(form);
    // Texts without a translation stay as they are. The drop-down translation is returned as
    // written, without a final bar added back.
    EXPECT_EQ(form.texts, (std::vector<std::string>{"Datei", "Oben|Mitte|Unten", "Other"}));
}

TEST(MultiLang, LanguageListAndCurrentLanguage) {
    LangFolder f("de.ini", "[Language]\nFinished=Fertig\n");
    Translator lang(f.control());
    // The list comes back as raw name=file lines in file order.
    EXPECT_EQ(lang.languageList(), (std::vector<std::string>{"Deutsch=de.ini", "English="}));
    EXPECT_EQ(lang.currentLanguage(), "de.ini");
    EXPECT_EQ(lang.translate("Finished"), "Fertig");
}

// The user's own choice wins over the installation's default; "" is English;
// only a file name counts.
TEST(MultiLang, UsersChoiceTakesThePlaceOfTheInstalledDefault) {
    LangFolder f("de.ini", "[Language]\nFinished=Fertig\n");
    struct Case {
        std::optional<std::string> choice;
        const char* current;
        const char* finished;
    };
    // nullopt uses the control file's Current, and an empty choice means English. Any other name
    // becomes the current language even when its file is missing, and texts then stay English.
    const Case cases[] = {
        {std::nullopt, "de.ini", "Fertig"},
        {std::string(), "", "Finished"},
        {std::string("de.ini"), "de.ini", "Fertig"},
        {std::string("fr.ini"), "fr.ini", "Finished"},  // a missing file leaves English
    };
    for (const Case& c : cases) {
        Translator lang(f.control(), {}, c.choice);
        EXPECT_EQ(lang.currentLanguage(), c.current);
        EXPECT_EQ(lang.translate("Finished"), c.finished);
    }
}

TEST(LangStartup, MessagesAreTranslatedOnceAtStart) {
    LangFolder f("de.ini", "[Language]\nFinished=Fertig\n&Next=&Weiter\n");
    // The second argument is false here and true in the export test, choosing between translating
    // and exporting.
    auto lang = StartTranslator(f.dir.path(), false);
    EXPECT_EQ(MessageText(Msg::Finished), "Fertig");
    // The ampersands of both key and translation are kept as written.
    EXPECT_EQ(MessageText(Msg::Next), "&Weiter");
    EXPECT_EQ(MessageText(Msg::Untitled), "Untitled");
    // Resetting restores English, so later tests start from untranslated messages.
    ResetMessageTexts();
    EXPECT_EQ(MessageText(Msg::Finished), "Finished");
}

// A language file with a huge text would make every window slow to build:
// such a line is skipped, a huge file is not read, each with a log line, and
// the texts concerned stay English.
TEST(LangStartup, OversizedTextsAndFilesAreRefusedAndStayEnglish) {
    // A text of exactly the limit is still accepted.
    const std::string atLimit(kMaxLangTextBytes, 'U');
    {
        LangFolder f("de.ini", "[Language]\nFinished=" + std::string(kMaxLangTextBytes + 1, 'F') + "\n" +
                                   std::string(kMaxLangTextBytes + 1, 'k') + "=Schl\xC3\xBCssel\n&Next=&Weiter\n"
                                   "Untitled=" + atLimit + "\n");
        std::vector<std::string> log;
        auto lang = StartTranslator(f.dir.path(), false, [&](const std::string& line) { log.push_back(line); });
        EXPECT_EQ(MessageText(Msg::Finished), "Finished");
        EXPECT_EQ(MessageText(Msg::Next), "&Weiter");
        EXPECT_EQ(MessageText(Msg::Untitled), atLimit);
        // One log line is for the long value and one for the long key. Only those lines are
        // dropped, and the lines after them are still read.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_NE(log[0].find("longer than 4096 bytes per text and was skipped"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("de.ini"), std::string::npos) << log[0];
        ResetMessageTexts();
    }
    {
        std::string big = "[Language]\nFinished=Fertig\n";
        while (big.size() <= kMaxLangFileBytes) big += "; " + std::string(1000, 'x') + "\n";
        LangFolder f("de.ini", big);
        std::vector<std::string> log;
        auto lang = StartTranslator(f.dir.path(), false, [&](const std::string& line) { log.push_back(line); });
        EXPECT_EQ(MessageText(Msg::Finished), "Finished");
        // The file is over the byte limit, so it is not loaded, and even its valid first
        // translation is ignored.
        EXPECT_FALSE(lang->languageFile().loaded());
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("is larger than 4194304 bytes and was not read"), std::string::npos) << log[0];
        ResetMessageTexts();
    }
}

TEST(LangStartup, ExportModeWritesEveryMessageIntoTheFileNamedByLangIni) {
    testing::TempFolder dir;
    dir.write("lang/lang.ini", "[Language]\nCurrent=lang.ini\nFinished=Fertig\n");
    auto lang = StartTranslator(dir.path(), true);
    EXPECT_EQ(MessageText(Msg::Finished), "Finished");  // the old translation was overwritten
    // Rereading shows that each message's escaped English text was stored as its own translation.
    Translator reread(dir.file("lang/lang.ini"));
    for (const MessageEntry& e : MessageTable())
        EXPECT_EQ(reread.languageFile().read(kLangSection, EscapeLangText(e.english), ""), EscapeLangText(e.english))
            << e.key;
    // Export leaves the control file's Current entry in place.
    EXPECT_EQ(reread.currentLanguage(), "lang.ini");
    ResetMessageTexts();
}

}  // namespace
}  // namespace qv
