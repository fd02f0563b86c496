#include "Tests/Build/RegistrationProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
std::vector<std::string>& Registered() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

void RegisterProbeClass(const char* name) { Registered().emplace_back(name); }

TEST(BuildArrangement, UnreferencedStaticRegistrationsSurviveLinking) {
    auto names = Registered();
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "ProbeFirst");
    EXPECT_EQ(names[1], "ProbeSecond");
}
