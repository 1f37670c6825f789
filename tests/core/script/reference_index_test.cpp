#include "core/script/reference_index.h"

#include <gtest/gtest.h>

#include <random>

#include "../../../bench/bench_menus.h"
#include "../../../bench/find_reference_baseline.h"

namespace qv {
namespace {

// Records "K,f1,f2,...": field values drawn from small alphabets so that
// equal fields, ties and identical records all occur.
std::vector<std::string> RandomList(std::mt19937& rng, size_t count, size_t fields, int values) {
    std::uniform_int_distribution<int> pick(0, values - 1);
    std::uniform_int_distribution<size_t> shortBy(0, 2);
    std::vector<std::string> list;
    for (size_t r = 0; r < count; ++r) {
        std::string rec = "2,";
        size_t n = fields - (rng() % 8 == 0 ? shortBy(rng) : 0);  // a few shorter records
        if (rng() % 25 == 0) n += 1 + rng() % 12;                    // and a few longer ones
        for (size_t f = 1; f < n; ++f) rec += "v" + std::to_string(f % 3 == 0 ? 0 : pick(rng)) + ",";
        list.push_back(rec);
    }
    return list;
}

TEST(ReferenceIndex, ChoosesTheSameReferenceAsTheStraightforwardSearch) {
    std::mt19937 rng(7);
    struct Shape {
        size_t count, fields;
        int values;
        size_t early;
    } shapes[] = {{60, 8, 2, 6},       {80, 23, 3, 21},    {50, 58, 2, 56}, {1100, 10, 2, 8}, {1200, 23, 2, 21},
                  // More varying fields than a fingerprint holds; values whose numbers share their low byte.
                  {1100, 100, 3, 90}, {600, 40, 700, 30}};
    for (const Shape& s : shapes) {
        auto list = RandomList(rng, s.count, s.fields, s.values);
        ReferenceIndex index(list, s.early);
        for (size_t i = 0; i < list.size(); ++i)
            ASSERT_EQ(index.findForEntry(i), baseline::FindReference(list, list[i], s.early))
                << "shape " << s.count << "x" << s.fields << " entry " << i;
        // Texts not in the list search the whole list.
        for (int k = 0; k < 20; ++k) {
            std::string outsider = RandomList(rng, 1, s.fields + (k % 3), s.values + 1)[0];
            ASSERT_EQ(index.find(outsider), baseline::FindReference(list, outsider, s.early)) << outsider;
        }
    }
}

// Records of a few styles: one field names the style, which sets most of
// the others, with a few fields changed here and there, and a third of the
// records too short to hold the style field at all. Searches pass over
// whole styles at once here, also in lists long enough to be split by style.
TEST(ReferenceIndex, StylesChooseTheSameReferenceAsTheStraightforwardSearch) {
    std::mt19937 rng(11);
    for (size_t count : {size_t(400), size_t(1500)}) {
        std::vector<std::string> list;
        for (size_t r = 0; r < count; ++r) {
            const int style = int(rng() % 4);
            const bool shortOne = rng() % 3 == 0;
            // Now and then a record takes some fields from another style: its
            // values are then all that its group shares with that style.
            const int crossStyle = rng() % 12 == 0 ? int(rng() % 4) : style;
            std::string rec = "2,id" + std::to_string(r);
            for (int f = 0; f < 12; ++f) {
                const int fieldStyle = f % 2 == 1 ? crossStyle : style;
                // A changed field takes one of a few variants of the style's value,
                // or (the last fields) a value every style uses.
                const bool changed = rng() % 6 == 0;
                if (f >= 9)
                    rec += ",c" + std::to_string(rng() % 3);
                else
                    rec += ",s" + std::to_string(fieldStyle) + (changed ? "v" + std::to_string(rng() % 3) : "") + "f" + std::to_string(f);
            }
            if (!shortOne) rec += ",style" + std::to_string(style) + ",tail" + std::to_string(rng() % 2);
            list.push_back(rec);
        }
        for (size_t early : {size_t(12), size_t(14)}) {
            ReferenceIndex index(list, early);
            for (size_t i = 0; i < list.size(); ++i)
                ASSERT_EQ(index.findForEntry(i), baseline::FindReference(list, list[i], early))
                    << count << " records, entry " << i << ", early " << early;
            // Texts not in the list: another record's fields with its identifier
            // (a value only that record holds), with a new style, or cut short.
            for (size_t k = 0; k < 40; ++k) {
                std::string outsider = list[rng() % list.size()];
                if (k % 3 == 1) outsider = outsider.substr(0, outsider.find(",s")) + ",s9f0,s9f1" + outsider.substr(outsider.find(",s"));
                if (k % 3 == 2) outsider = outsider.substr(0, outsider.size() / 2);
                ASSERT_EQ(index.find(outsider), baseline::FindReference(list, outsider, early)) << outsider;
            }
        }
    }
}

// Menus with the look of real ones and the adversarial pairing of the
// benchmarks, above and below the early-choice size.
TEST(ReferenceIndex, BenchmarkMenusChooseTheSameReferenceAsTheStraightforwardSearch) {
    for (long count : {300L, 1200L}) {
        for (const auto& items : {bench::VariedItems(count, unsigned(count)), bench::PairedItems(count)}) {
            std::vector<Fields> split;
            for (const std::string& r : items) split.push_back(SplitRecord(r));
            for (size_t early : {size_t(56), size_t(50)}) {
                ReferenceIndex index(items, early);
                for (size_t i = 0; i < items.size(); ++i)
                    ASSERT_EQ(index.findForEntry(i), baseline::FindReferenceSplit(items, split, i, early))
                        << count << " items, entry " << i << ", early " << early;
            }
        }
    }
}

TEST(ReferenceIndex, AnOverlongRecordCostsOnlyItsOwnFields) {
    // Stored as a matrix padded to the longest record, this list would need gigabytes.
    std::vector<std::string> list;
    for (int i = 0; i < 3000; ++i) list.push_back("2,k" + std::to_string(i) + ",a,b,");
    list.push_back("2,long," + std::string(150000, ','));
    list.push_back("2,k9,a,b,");
    ReferenceIndex index(list, 4);
    EXPECT_EQ(index.findForEntry(3001), 0);  // the search ends at its twin, entry 9
    EXPECT_EQ(index.findForEntry(3000), 0);
    EXPECT_EQ(index.findForEntry(5), 0);
    EXPECT_EQ(index.find("2,k5,a,b,x,y,"), 5);  // four equal fields: the early choice
}

// Every record alike: no field varies, so records carry no fingerprint at all.
TEST(ReferenceIndex, AListWhoseFieldsNeverVarySearchesOtherTexts) {
    const std::vector<std::string> list(3, "2,a,b,c");
    ReferenceIndex index(list, 3);
    for (const char* text : {"2,a,b,x", "2,x,y,z", "2,a,b", "2,a,b,c,d"})
        EXPECT_EQ(index.find(text), baseline::FindReference(list, text, 3)) << text;
    EXPECT_EQ(index.findForEntry(2), baseline::FindReference(list, list[2], 3));
}

TEST(ReferenceIndex, TiesKeepTheEarlierAndAnIdenticalEarlierRecordEndsTheSearch) {
    std::vector<std::string> list = {"2,a,x,", "2,b,x,", "2,a,x,", "2,c,y,"};
    ReferenceIndex index(list, 56);
    EXPECT_EQ(index.findForEntry(0), -1);
    EXPECT_EQ(index.findForEntry(1), 0);   // tie with nothing before: 2 equal fields
    EXPECT_EQ(index.findForEntry(2), -1);  // identical to entry 0, which stands first
    EXPECT_EQ(index.findForEntry(3), 0);   // all share field 0; the earliest wins
}

TEST(ReferenceIndex, LargeListsTakeTheFirstCandidateThatIsCloseEnough) {
    // 1000 entries: the first candidate with at least earlyCount equal fields
    // wins even though a later one is identical but for the id.
    std::vector<std::string> list;
    list.push_back("2,k0,a,b,c,");
    list.push_back("2,k1,a,b,z,");
    for (int i = 2; i < 999; ++i) list.push_back("2,k" + std::to_string(i) + ",q,q,q,");
    list.push_back("2,k999,a,b,z,");
    EXPECT_EQ(ReferenceIndex(list, 3).findForEntry(999), 0);
    EXPECT_EQ(ReferenceIndex(list, 4).findForEntry(999), 1);
    list.pop_back();
    list.push_back("2,k999,a,b,z,");
    list.erase(list.begin() + 2);  // 999 entries: no early choice
    EXPECT_EQ(ReferenceIndex(list, 3).findForEntry(998), 1);
}

}  // namespace
}  // namespace qv
