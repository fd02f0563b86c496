// The progress controllers loaded from a map the engine's writer saved: a
// scenario controller seeking its scenario (never started) to the progress,
// a colour controller blending "Start" and "End" on a 2D target, clamping,
// their durations, and their field tables (the shared ones: "Active", then
// each class's own).

#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Core/GameObjects/Visual/Animation/AnimationWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace animtest {
namespace {

TEST(ANProgress, AScenarioControllerDrivesItsScenariosTimeWithoutPlayingIt) {
    AnimationWorld world;
    zk::HierarchyObjectPtr bar = world.AddPanel("Bar");
    zk::HierarchyObjectPtr grow = world.AddScenario("Grow", bar, 2.0f);
    zk::HierarchyObjectPtr controler = world.Add("CScenarioProgressControler", "Progress");
    ASSERT_TRUE(world.Link(controler, "Scenario", grow));
    zk::HierarchyObjectPtr lone = world.Add("CScenarioProgressControler", "Lone");
    ASSERT_TRUE(lone);
    ASSERT_TRUE(world.Load());
    auto progress = world.Find<zk::CScenarioProgressControler>("Progress");
    auto scenario = world.Find<zk::CScenario>("Grow");
    auto panel = world.Find<zk::CPanel>("Bar");
    ASSERT_TRUE(progress && scenario && panel);
    ASSERT_EQ(scenario->GetDuration(), 0.0f) << "a loaded scenario has not measured its tracks yet";
    EXPECT_FLOAT_EQ(progress->GetDuration(), 2.0f) << "measured from the tracks when it is 0";
    EXPECT_FLOAT_EQ(scenario->GetDuration(), 2.0f);

    struct Case {
        float progress;
        float time;
        float width;
    };
    const Case cases[] = {
        {0.25f, 0.5f, 25.0f}, {0.5f, 1.0f, 50.0f},
        {-0.5f, 0.0f, 0.0f},  // clamped
        {0.9f, 1.8f, 90.0f},  {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        progress->SetProgress(c.progress, panel->GetObjectSelf());
        EXPECT_NEAR(scenario->GetCurrentTime(), c.time, 1e-5f);
        EXPECT_NEAR(panel->GetWidth(), c.width, 1e-3f);
        EXPECT_FALSE(scenario->IsPlaying()) << "the scenario is never started";
    }
    progress->SetProgress(7.0f, nullptr);
    EXPECT_NEAR(panel->GetWidth(), 100.0f, 1e-3f) << "an overshoot shows the end, not beyond";

    auto alone = world.Find<zk::CScenarioProgressControler>("Lone");
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->GetDuration(), 0.0f) << "no scenario, no duration";
    alone->SetProgress(0.5f, panel->GetObjectSelf());
    EXPECT_NEAR(panel->GetWidth(), 100.0f, 1e-3f);
}

TEST(ANProgress, AColourControllerBlendsStartAndEndOnA2DTarget) {
    AnimationWorld world;
    zk::HierarchyObjectPtr lamp = world.AddPanel("Lamp");
    zk::HierarchyObjectPtr plain = world.Add("CColorProgressControler", "Plain");
    zk::HierarchyObjectPtr tint = world.Add("CColorProgressControler", "Tint");
    ASSERT_TRUE(world.Set(tint, "Start", "1:0:0:1"));
    ASSERT_TRUE(world.Set(tint, "End", "0:0:1:0"));
    ASSERT_TRUE(world.Set(tint, "Time", "2.5"));
    ASSERT_TRUE(world.Load());
    auto white = world.Find<zk::CColorProgressControler>("Plain");
    auto blend = world.Find<zk::CColorProgressControler>("Tint");
    auto panel = world.Find<zk::CPanel>("Lamp");
    ASSERT_TRUE(white && blend && panel);

    EXPECT_FLOAT_EQ(white->GetDuration(), 1.0f) << "\"Time\" 1.0 by default";
    EXPECT_TRUE(white->m_Active);
    panel->SetColor(zk::color{0.5f, 0.5f, 0.5f, 0.5f});
    white->SetProgress(0.5f, panel->GetObjectSelf());
    EXPECT_EQ(panel->GetColor(), (zk::color{1.0f, 1.0f, 1.0f, 1.0f})) << "white to white is white";

    EXPECT_FLOAT_EQ(blend->GetDuration(), 2.5f);
    struct Case {
        float progress;
        zk::color expected;
    };
    const Case cases[] = {
        {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}, {0.25f, {0.75f, 0.0f, 0.25f, 0.75f}}, {1.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
        {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}}, {-3.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        blend->SetProgress(c.progress, panel->GetObjectSelf());
        const zk::color& got = panel->GetColor();
        EXPECT_NEAR(got.r, c.expected.r, 1e-6f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-6f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-6f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-6f);
    }
    const zk::color before = panel->GetColor();
    blend->SetProgress(0.5f, white->GetObjectSelf());
    blend->SetProgress(0.5f, nullptr);
    EXPECT_EQ(panel->GetColor(), before) << "targets that are no 2D objects are left alone";
}

TEST(ANProgress, TheFieldTablesAreTheSharedOnes) {
    const struct {
        zk::ClassTypeInfoPtr type;
        std::vector<std::string> own;
        std::vector<std::string> all;
    } cases[] = {
        {zk::CProgressControler::GetStaticTypeInfo(), {"Active"}, {"Active"}},
        {zk::CScenarioProgressControler::GetStaticTypeInfo(), {"Scenario"}, {"Active", "Scenario"}},
        {zk::CColorProgressControler::GetStaticTypeInfo(),
         {"Time", "Start", "End"},
         {"Active", "Time", "Start", "End"}},
    };
    const zk::FieldPtr baseActive = zk::CProgressControler::GetStaticTypeInfo()->FindField("Active");
    ASSERT_TRUE(baseActive);
    for (const auto& entry : cases) {
        ASSERT_TRUE(entry.type);
        SCOPED_TRACE(entry.type->GetName());
        std::vector<std::string> own, all;
        for (const zk::FieldPtr& field : entry.type->GetOwnFields()) {
            own.push_back(field->GetName());
            EXPECT_EQ(field->GetGroup(), "");
            EXPECT_EQ(field->GetCategory(), "");
            EXPECT_EQ(field->GetFlags() & zk::kFieldFlag1, 0u);
        }
        for (const zk::FieldPtr& field : entry.type->GetFields())
            if (field->GetName() == "Active" || std::find(own.begin(), own.end(), field->GetName()) != own.end())
                all.push_back(field->GetName());
        EXPECT_EQ(own, entry.own);
        EXPECT_EQ(all, entry.all);
        EXPECT_EQ(entry.type->FindField("Active"), baseActive) << "\"Active\" is the base's, not declared again";
    }
}

TEST(ANProgress, TheClassesSurviveTheRegistryRoundTrip) {
    for (const char* className : {"CAnimationObject", "CChangeAnimStateAction", "CProgressControler",
                                  "CScenarioProgressControler", "CColorProgressControler"})
        actiontest::ExpectClassRoundTrip(className);
}

}  // namespace
}  // namespace animtest
