/*
 * Tests LangIniFile reading, lookup and saving. parse accepts text with an optional UTF-8 byte
 * order mark and with CRLF or LF line ends. read and hasKey find a key in a section regardless of
 * letter case, and section lists a section's pairs in file order. write followed by save stores
 * the file, so a new LangIniFile on the same path loads it back.
 */
#include "core/lang/lang_ini.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace qv {
namespace {

TEST(LangIni, KeysKeepSlashesAndBackslashesAndMatchWithoutLetterCase) {
    LangIniFile ini;
    // The key keeps its doubled backslashes and slash as written, and the value loses the blanks
    // around it.
    ini.parse("\xEF\xBB\xBF[Language]\r\nC:\\\\Path/To=Pfad\r\nOpen...=  Öffnen...  \r\n");
    EXPECT_EQ(ini.read("language", "c:\\\\path/to", "-"), "Pfad");
    EXPECT_EQ(ini.read("LANGUAGE", "OPEN...", "-"), "Öffnen...");
    EXPECT_EQ(ini.section("Language").front().first, "C:\\\\Path/To");
}

TEST(LangIni, MalformedLinesAreSkipped) {
    LangIniFile ini;
    ini.parse(
        "before=any section\n"
        "[Language\n"
        "[Language]\n"
        "no equals sign\n"
        "=no key\n"
        "; a comment=x\n"
        "Save=Speichern\n"
        "save=second line of the same key\n"
        "[broken\n"
        "Exit=Beenden\n");
    // Only Save and Exit count. The line before any section, lines without = or without a key, the
    // ; comment and the repeated key add nothing. An unclosed bracket line does not start a new
    // section, so Exit stays in Language.
    EXPECT_EQ(ini.section("Language").size(), 2u);
    EXPECT_EQ(ini.read("Language", "Save", ""), "Speichern");
    EXPECT_EQ(ini.read("Language", "Exit", ""), "Beenden");
    EXPECT_FALSE(ini.hasKey("Language", "no equals sign"));
    EXPECT_EQ(ini.read("Other", "Save", "fallback"), "fallback");
}

TEST(LangIni, AKeyLineInBracketsIsNotASection) {
    LangIniFile ini;
    // The line starts with a bracket but holds =, so it is read as a key.
    ini.parse("[Language]\n[Untitled]=[Unbenannt]\nNext=Weiter\n");
    EXPECT_EQ(ini.read("Language", "[Untitled]", ""), "[Unbenannt]");
    EXPECT_EQ(ini.read("Language", "Next", ""), "Weiter");
}

TEST(LangIni, WriteReplacesAndSaveReadsBack) {
    testing::TempFolder dir;
    LangIniFile ini(dir.file("lang.ini"));
    EXPECT_FALSE(ini.loaded());
    ini.write("Language", "Finished", "Finished");
    ini.write("Language", "FINISHED", "Fertig");
    // A key that holds = is refused, so the saved text has no line for it.
    ini.write("Language", "A=B", "refused: the key would end at the first =");
    ini.write("list", "Deutsch", "de.ini");
    std::string error;
    ASSERT_TRUE(ini.save(error)) << error;
    LangIniFile again(dir.file("lang.ini"));
    EXPECT_TRUE(again.loaded());
    // Sections are written in order of first write, with an empty line between them. The second
    // write replaced the value but kept the first spelling of the key.
    EXPECT_EQ(again.text(), "[Language]\nFinished=Fertig\n\n[list]\nDeutsch=de.ini\n");
}

}  // namespace
}  // namespace qv
