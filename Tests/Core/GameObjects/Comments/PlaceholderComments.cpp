#include <gtest/gtest.h>

// Replaced by the real tests.
TEST(PlaceholderComments, Builds) { EXPECT_TRUE(true); }
