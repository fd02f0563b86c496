// The hint system's question: a use simulated in fake-fire mode reaches a
// show action guarded by a condition; the simulation answers true, nothing
// is shown and no "OnFired" reaches a connected function.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Actions/ShowAction.h"
#include "Core/Source/GameObjects/Conditions/CheckCustomCondition.h"
#include "Core/Source/GameObjects/Conditions/CustomCondition.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateFixtures.h"
#include "Tests/Core/GameObjects/Actions/ObjectState/ObjectStateWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

namespace objectstatetest {
namespace {

using projecttest::TriggerLog;

// Fake-fire mode for one scope, with a clean state on both ends.
class FakeFireScope {
public:
    FakeFireScope() {
        CActionLogic::ResetFakeFireState();
        CActionLogic::SetFakeFireMode(true);
    }
    ~FakeFireScope() {
        CActionLogic::SetFakeFireMode(false);
        CActionLogic::ResetFakeFireState();
    }
};

// "OnUse" of the holder: a show action of "Door", guarded by a check of the
// custom condition "Ready" (fulfilled unless asked to fail).
std::shared_ptr<CHierarchy> LoadGuardedUse(ObjectStateWorld& world, bool conditionHolds) {
    return world.Load("simulated", [&](CHierarchy& h, const HierarchyObjectPtr& scene) {
        auto door = Add<CWidget>(h, scene, "Door");
        door->Hide();
        auto ready = Add<CCustomCondition>(h, scene, "Ready");
        auto holder = Add<CWidget>(h, scene, "COsaFixtureHolder", "Holder");
        auto show = Add<CShowAction>(h, holder, "OnUse_Show");
        show->m_Target.push_back(RefTo<CWidget>(door));
        auto check = Add<CCheckCustomCondition>(h, show, "Conditions_Ready");
        check->m_Target = conditionHolds ? RefTo<CCustomCondition>(ready) : RefToNothing<CCustomCondition>();
    });
}

TEST(SimulatedFiringTest, AGuardedShowIsReachedWithoutShowingAnything) {
    ObjectStateWorld world;
    ASSERT_TRUE(LoadGuardedUse(world, true));
    auto door = world.Find<CWidget>("Door");
    auto show = world.Find<CShowAction>("OnUse_Show");
    ASSERT_TRUE(door && show);
    TriggerLog heard;
    ASSERT_TRUE(heard.Listen(show, {"OnFired"}));
    {
        FakeFireScope simulation;
        EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnUse"));
        EXPECT_TRUE(CActionLogic::WasGameProgressionActionFired());
    }
    EXPECT_FALSE(door->IsVisible());
    EXPECT_TRUE(heard.Heard().empty());

    // The real use then shows the door and fires "OnFired".
    EXPECT_TRUE(world.Find<CWidget>("Holder")->FireActions("OnUse"));
    EXPECT_TRUE(door->IsVisible());
    EXPECT_EQ(heard.Heard(), std::vector<std::string>{"OnUse_Show.OnFired"});
}

TEST(SimulatedFiringTest, AFailingConditionStopsTheSimulation) {
    ObjectStateWorld world;
    ASSERT_TRUE(LoadGuardedUse(world, false));
    {
        FakeFireScope simulation;
        EXPECT_FALSE(world.Find<CWidget>("Holder")->FireActions("OnUse"));
        EXPECT_FALSE(CActionLogic::WasGameProgressionActionFired());
    }
    EXPECT_FALSE(world.Find<CWidget>("Door")->IsVisible());
}

}  // namespace
}  // namespace objectstatetest
