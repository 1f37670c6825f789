#include "core/script/field_split.h"

#include <gtest/gtest.h>

#include <random>

#include "core/model/records.h"

namespace qv {
namespace {

TEST(FieldSplit, GivesExactlyTheFieldsOfSplitRecord) {
    // Short texts over the separator characters cover every combination that matters.
    const char alphabet[] = {'a', ',', '\r', '\n', 'b'};
    std::mt19937 rng(3);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (size_t len = rng() % 9; len > 0; --len) text += alphabet[rng() % sizeof(alphabet)];
        ASSERT_EQ(SplitFields(text), SplitRecord(text)) << ::testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace qv
