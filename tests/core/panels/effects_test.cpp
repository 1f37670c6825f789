/*
 * Tests the table of show/hide filters and the text conversions built on it. ComposeEffect turns a
 * show index, a hide index and a speed in hundredths of a second into a "Filter:" string, and
 * ParseEffect reads such a string back. EscapeFieldText and UnescapeFieldText wrap that string for
 * storage in a record field. ChangeEffectField rewrites one component of a stored value and keeps
 * the other two. Index 49 draws a real filter from a number source, which a test can inject.
 */
#include "core/panels/effects.h"

#include <gtest/gtest.h>

#include <clocale>
#include <set>

#include "core/model/records.h"

namespace qv {
namespace {

// This prefix comes before every filter name except "none" in the expected strings.
const std::string P = "progid:DXImageTransform.Microsoft.";

TEST(Effects, TableHasFiftyEntriesWithTheIrregularOnes) {
    // Templates end at "Duration=", so composing only appends the duration and ")". Entries such
    // as 19 and 23 carry fixed parameters that the other entries lack.
    const auto& f = EffectFilters();
    EXPECT_STREQ(f[0].caption, "Normal");
    EXPECT_STREQ(f[23].templ, "Checkerboard(squaresX=12,squaresY=12,direction=down,enabled=0,Duration=");
    EXPECT_STREQ(f[19].templ, "Blinds(bands=8,direction=DOWN,enabled=0,Duration=");
    EXPECT_STREQ(f[48].caption, "Zigzag");
    EXPECT_STREQ(f[49].templ, "Random");
}

TEST(Effects, ComposeAndParseRoundTrip) {
    struct Case {
        EffectParts parts;
        std::string text;
    } cases[] = {
        {{0, 0, "50"}, "Filter:none(Duration=0.5)"},
        {{1, 37, "100"},
         "Filter:" + P + "Fade(overlap=.5,enabled=0,Duration=1) " + P + "Wheel(spokes=16,enabled=0,Duration=1)"},
        {{0, 5, "30"}, "Filter:none(Duration=0.3) " + P + "Iris(irisStyle=CIRCLE,motion=out,enabled=0,Duration=0.3)"},
        {{26, 0, "25"}, "Filter:" + P + "RandomDissolve(,enabled=0,Duration=0.25)"},
        {{48, 40, "10"},
         "Filter:" + P + "Zigzag(GridSizeX=16,GridSizeY=16,enabled=0,Duration=0.1) " + P +
             "Inset(,enabled=0,Duration=0.1)"},
    };
    // Each case is checked both ways. Show 0 becomes "none(Duration=...)", while hide 0 adds
    // nothing and a non-zero hide is appended after a space. A speed of 50 becomes 0.5 and 25
    // becomes 0.25.
    for (const Case& c : cases) {
        // value_or gives a readable mismatch when composing is refused, instead of dereferencing
        // an empty optional.
        EXPECT_EQ(ComposeEffect(c.parts).value_or("<none>"), c.text);
        auto parsed = ParseEffect(c.text);
        // ASSERT ends this case here because the next lines dereference parsed.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->show, c.parts.show) << c.text;
        EXPECT_EQ(parsed->hide, c.parts.hide) << c.text;
        EXPECT_EQ(parsed->speed, c.parts.speed) << c.text;
    }
}

TEST(Effects, StoredTextEscapesEveryComma) {
    // In storage every comma becomes "\s", so the composed text cannot split the record's
    // comma-separated fields.
    std::string stored = EscapeFieldText(*ComposeEffect({1, 0, "50"}));
    EXPECT_EQ(stored.find(','), std::string::npos);
    EXPECT_NE(stored.find("overlap=.5\\senabled=0\\sDuration=0.5"), std::string::npos);
}

TEST(Effects, DurationUsesAPointWhateverTheLocale) {
    // Formatting never goes through the C locale, but prove it on one that uses commas when present.
    const char* old = std::setlocale(LC_ALL, nullptr);
    // The pointer setlocale returns may be overwritten by the next setlocale call, so the name is
    // copied before switching.
    std::string saved = old ? old : "C";
    // If this locale is not installed, the call fails and the checks still run under the previous
    // locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Hundredths are divided by 100 and trailing zeros are dropped: 50 gives "0.5", 100 gives "1",
    // and 125 gives "1.25".
    EXPECT_EQ(DurationText(50), "0.5");
    EXPECT_EQ(DurationText(100), "1");
    EXPECT_EQ(DurationText(125), "1.25");
    EXPECT_EQ(ParseEffect("Filter:none(Duration=1.5)")->speed, "150");
    // The saved locale is restored so later tests in the process are not affected.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Effects, RandomDrawsOneOfTheFilters) {
    int draws = 0;
    // The first draw gives 7 and later draws give 37. So Random on show becomes entry 7 (Iris,
    // cross) and Random on hide becomes entry 37 (Wheel).
    auto next = [&] { return ++draws == 1 ? 7 : 37; };
    EXPECT_EQ(*ComposeEffect({49, 49, "50"}, next),
              "Filter:" + P + "Iris(irisStyle=cross,motion=out,enabled=0,Duration=0.5) " + P +
                  "Wheel(spokes=16,enabled=0,Duration=0.5)");
    std::set<int> seen;
    // With the default source, 300 draws should never give Normal or Random again and should reach
    // more than five different filters.
    for (int i = 0; i < 300; ++i) {
        auto parsed = ParseEffect(*ComposeEffect({49, 0, "50"}));
        seen.insert(parsed->show);
    }
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_EQ(seen.count(49), 0u);
    EXPECT_GT(seen.size(), 5u);
}

TEST(Effects, ChangingOneComponentKeepsEachNodesOtherTwo) {
    // These two stored values differ in all three components.
    const std::string fadeSlow = EscapeFieldText(*ComposeEffect({1, 0, "100"}));
    const std::string wheelFast = EscapeFieldText(*ComposeEffect({0, 37, "20"}));
    EffectParts chosen{0, 5, "70"};
    // Only the hide index, 5, is taken from chosen. Each stored value keeps its own show and
    // speed.
    auto a = ParseEffect(UnescapeFieldText(*ChangeEffectField(fadeSlow, EffectComponent::Hide, chosen)));
    auto b = ParseEffect(UnescapeFieldText(*ChangeEffectField(wheelFast, EffectComponent::Hide, chosen)));
    EXPECT_EQ(a->show, 1);
    EXPECT_EQ(a->hide, 5);
    EXPECT_EQ(a->speed, "100");
    EXPECT_EQ(b->show, 0);
    EXPECT_EQ(b->hide, 5);
    EXPECT_EQ(b->speed, "20");
    EXPECT_EQ(ParseEffect(UnescapeFieldText(*ChangeEffectField(fadeSlow, EffectComponent::Speed, chosen)))->speed, "70");
    // A stored fraction of a hundredth cannot be written back.
    EXPECT_FALSE(ChangeEffectField("Filter:none(Duration=0.333)", EffectComponent::Show, chosen));
}

TEST(Effects, UnusualInput) {
    EXPECT_FALSE(ParseEffect(""));
    EXPECT_FALSE(ParseEffect("   "));
    // A fractional speed cannot be composed again.
    auto third = ParseEffect("Filter:none(Duration=0.333)");
    EXPECT_EQ(third->speed, "33.3");
    EXPECT_FALSE(ComposeEffect(*third));
    // An unknown filter reads as Normal.
    auto unknown = ParseEffect("Filter:" + P + "Glow(strength=5,enabled=0,Duration=0.5)");
    // The unknown filter name falls back to show 0, but its duration is still read: 0.5 becomes
    // "50".
    EXPECT_EQ(unknown->show, 0);
    EXPECT_EQ(unknown->speed, "50");
    // Text without the "Filter:" form still parses, to show 0.
    EXPECT_EQ(ParseEffect("x")->show, 0);
}

}  // namespace
}  // namespace qv
