#include <gtest/gtest.h>

// Replaced by the real tests.
TEST(PlaceholderHUD, Builds) { EXPECT_TRUE(true); }
