#include <gtest/gtest.h>

// Replaced by the real tests.
TEST(PlaceholderFramework, Builds) { EXPECT_TRUE(true); }
