#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(TestEnvironment, EveryListedVariableIsSet) {
    const char* names[] = {"ZARNEL_ENV_FIRST", "ZARNEL_ENV_SECOND", "ZARNEL_ENV_THIRD"};
    const char* values[] = {"1", "2", "three"};
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(names[i]);
        ASSERT_NE(value, nullptr) << names[i];
        EXPECT_EQ(std::string(value), values[i]) << names[i];
    }
}
