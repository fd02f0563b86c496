// The switch action: a hierarchy switcher switches, and gets its save-time
// mark through its own SetSwitchOnSaveFlag when asked; a zoom switcher opens
// its zoom; anything else is refused.

#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/Actions/SwitchAction.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateFixtures.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

class HierarchySwitchTest : public ::testing::TestWithParam<bool> {};

TEST_P(HierarchySwitchTest, SwitchesAndMarksOnlyWhenAllowed) {
    const bool allow = GetParam();
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("switch", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto switcher = Add<CHierarchySwitcher>(h, scene, "COsaFixtureSwitcher", "Switcher");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        auto action = Add<CSwitchAction>(h, holder, "OnTest_Act");
        action->m_Target = RefTo<CHierarchyObject>(switcher);
        SetField(*action, "Allow Switch On Save", allow ? "true" : "false");
    }));
    auto switcher = world.Find<COsaFixtureSwitcher>("Switcher");
    auto action = world.Find<CSwitchAction>("OnTest_Act");
    ASSERT_TRUE(switcher && action);
    EXPECT_TRUE(action->IsGameProgressionAction());
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(action, {"OnFired"}));

    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_TRUE(switcher->GetActiveFlag());
    EXPECT_EQ(switcher->markCalls, allow ? 1 : 0);
    EXPECT_EQ(switcher->GetSwitchOnSave(), allow);
    EXPECT_EQ((switcher->GetBoolFields() & CHierarchySwitcher::kSwitchOnSaveBit) != 0, allow);
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnTest_Act.OnFired"});
}

INSTANTIATE_TEST_SUITE_P(AllowSwitchOnSave, HierarchySwitchTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Allowed" : "NotAllowed");
                         });

TEST(SwitchActionTest, AZoomSwitcherOpensItsZoom) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("zoom", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        // A closed zoom as a map file holds one: not visible.
        auto zoom = Add<CZoomContent>(h, scene, "Zoom");
        zoom->SetVisible(false);
        auto marker = Add<CWidget>(h, scene, "Marker");
        marker->Hide();
        auto switcher = Add<CZoomSwitcher>(h, scene, "ZoomSwitcher");
        switcher->m_Target = RefTo<CZoomContent>(zoom);
        Add<CShowAction>(h, switcher, "OnCloseUp_Show")->m_Target.push_back(RefTo<CWidget>(marker));
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CSwitchAction>(h, holder, "OnTest_Act")->m_Target = RefTo<CHierarchyObject>(switcher);
    }));
    auto zoom = world.Find<CZoomContent>("Zoom");
    auto switcher = world.Find<CZoomSwitcher>("ZoomSwitcher");
    ASSERT_TRUE(zoom && switcher);
    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    // The switcher opened its zoom: the zoom was asked to show itself
    // (shown in the zoom scene of a played map; this map is played by no
    // project, so it has none) and "OnCloseUp" ran.
    EXPECT_TRUE(switcher->HasBeenUsed());
    EXPECT_TRUE(world.log.Has('w', "Proba pokazania zooma " + zoom->GetPath()));
    EXPECT_TRUE(world.Find<CWidget>("Marker")->IsVisible());
}

TEST(SwitchActionTest, AnythingButASwitcherIsRefused) {
    ObjectStateWorld world;
    ASSERT_TRUE(world.Load("refused", [](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto plain = Add<CWidget>(h, scene, "Plain");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        Add<CSwitchAction>(h, holder, "OnTest_Plain")->m_Target = RefTo<CHierarchyObject>(plain);
        Add<CSwitchAction>(h, holder, "OnTest_Nothing")->m_Target = RefToNothing<CHierarchyObject>();
    }));
    auto plain = world.Find<CSwitchAction>("OnTest_Plain");
    auto nothing = world.Find<CSwitchAction>("OnTest_Nothing");
    ASSERT_TRUE(plain && nothing);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(plain, {"OnFired"}));
    ASSERT_TRUE(heard.Listen(nothing, {"OnFired"}));
    EXPECT_FALSE(world.Find<CWidget>("Holder")->FireActions("OnTest"));
    EXPECT_TRUE(heard.Heard().empty());
    // A target that resolves counts as progression, whatever it is.
    EXPECT_TRUE(plain->IsGameProgressionAction());
    EXPECT_FALSE(nothing->IsGameProgressionAction());
}

}  // namespace
}  // namespace objectstatetest
