#include "core/support/text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Text, FolderOfPathKeepsTheTrailingSeparator) {
    EXPECT_EQ(FolderOfPath("/srv/site/index.htm"), "/srv/site/");
    EXPECT_EQ(FolderOfPath("D:\\site\\index.htm"), "D:\\site\\");
    EXPECT_EQ(FolderOfPath("/index.htm"), "/");
    EXPECT_EQ(FolderOfPath("index.htm"), "");
}

}  // namespace
}  // namespace qv
