/*
 * Tests how LanguageChoices turns list lines of the form name=file into choices, and how
 * CurrentLanguageIndex finds the chosen file among them.
 */
#include "core/lang/language_choice.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(LanguageChoice, ListLinesWithTheCurrentFileMarked) {
    const std::vector<std::string> lines = {"English=", "Deutsch=de.ini", "broken line", "=nameless.ini",
                                            " Français = fr.ini "};
    std::vector<LanguageChoice> choices = LanguageChoices(lines, "DE.ini");
    // The broken line and the nameless entry are dropped, and names and files are trimmed of
    // blanks.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].name, "Français");
    EXPECT_EQ(choices[2].file, "fr.ini");
    // The file name matches without letter case, and an empty file picks English at index 0.
    EXPECT_EQ(CurrentLanguageIndex(choices, "DE.ini"), 1);
    EXPECT_EQ(CurrentLanguageIndex(choices, ""), 0);
}

TEST(LanguageChoice, AFileTheListDoesNotNameIsStillShown) {
    std::vector<LanguageChoice> choices = LanguageChoices({"Deutsch=de.ini"}, "it.ini");
    // A current file that the list does not name is appended as an extra choice.
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[1].file, "it.ini");
    EXPECT_EQ(CurrentLanguageIndex(choices, "it.ini"), 1);
    // No list at all and no language: English alone.
    choices = LanguageChoices({}, "");
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].name, "English");
    EXPECT_EQ(CurrentLanguageIndex(choices, ""), 0);
}

}  // namespace
}  // namespace qv
