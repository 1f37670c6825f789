/*
 * Checks that SysRemoveStatement lists ids as quoted strings in the order given, and escapes
 * quotes so each id stays one literal.
 */
#include "core/preview/design_statements.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DesignStatementsTest, SysRemoveListsTheIdsInOrder) {
    EXPECT_EQ(SysRemoveStatement({}), "SysRemove([])");
    EXPECT_EQ(SysRemoveStatement({"kxe3", "kxe7"}), "SysRemove(['kxe3','kxe7'])");
}

TEST(DesignStatementsTest, QuotesInAnIdCannotEndTheLiteral) {
    EXPECT_EQ(SysRemoveStatement({"a'+x()+'"}), "SysRemove(['a\\'+x()+\\''])");
}

}  // namespace
}  // namespace qv
