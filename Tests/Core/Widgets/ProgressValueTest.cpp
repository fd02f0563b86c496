// The progress value every progress widget shows, on objects of a real
// hierarchy.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Tests/Core/Widgets/WidgetTestClasses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace widgettest {
namespace {

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("Progress");
        ASSERT_TRUE(map);
    }
    void TearDown() override { map->Finalize(); }

    std::shared_ptr<CHierarchy> map;
};

struct ValueCase {
    float given;
    float kept;
};

TEST_F(ProgressTest, ValueIsKeptWithinZeroAndOneAndEachSetRefreshes) {
    auto bar = As<CCountingBar>(map->CreateObject("CCountingBar", "Bar", nullptr));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetValue(), 0.0f);
    const ValueCase cases[] = {
        {0.25f, 0.25f},
        {1.0f, 1.0f},
        {1.5f, 1.0f},
        {-0.5f, 0.0f},
        {0.0f, 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::nanf(""), 0.0f},
    };
    int refreshes = 0;
    for (const ValueCase& c : cases) {
        bar->SetValue(c.given);
        EXPECT_EQ(bar->GetValue(), c.kept) << c.given;
        EXPECT_EQ(bar->GetRefreshes(), ++refreshes) << c.given;
    }
}

TEST_F(ProgressTest, ValueIsAReflectedField) {
    ClassTypeInfoPtr type = CBaseProgressBar::GetStaticTypeInfo();
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->FindField("Value"));
    auto bar = As<CBaseProgressBar>(map->CreateObject("CBaseProgressBar", "Plain", nullptr));
    ASSERT_TRUE(bar);
    bar->SetValue(0.75f);
    EXPECT_EQ(bar->GetValue(), 0.75f);
}

}  // namespace
}  // namespace widgettest
